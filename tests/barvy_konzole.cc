// For the tests of the game in the Windows console, a program of its own:
// it sets the console's colours to 0x1E (yellow on blue), types the keys
// named after the game (Enter, Ctrl+Z) into the console, runs the game
// named on its command line in the same console, and once the game has
// ended writes the colours the console is left in. It lives through
// Ctrl+C itself: its handler, which the game does not inherit, takes it.
//
//   barvy_konzole.exe truhlovypraskovac.exe [Enter|Ctrl+Z]...
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

static BOOL WINAPI Prezit(DWORD) { return TRUE; }

// A key pressed and let go, as the console gets it from the keyboard.
static void Stisknout(HANDLE vstup, char znak, WORD klavesa, DWORD ctrl) {
  INPUT_RECORD udalosti[2] = {};
  for (int i = 0; i < 2; i++) {
    KEY_EVENT_RECORD& udalost = udalosti[i].Event.KeyEvent;
    udalosti[i].EventType = KEY_EVENT;
    udalost.bKeyDown = i == 0;
    udalost.wRepeatCount = 1;
    udalost.wVirtualKeyCode = klavesa;
    udalost.uChar.AsciiChar = znak;
    udalost.dwControlKeyState = ctrl;
  }
  DWORD zapsano;
  WriteConsoleInputA(vstup, udalosti, 2, &zapsano);
}

int main(int argc, char** argv) {
  if (argc < 2)
    return 2;
  HANDLE vystup = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE vstup = GetStdHandle(STD_INPUT_HANDLE);
  SetConsoleCtrlHandler(Prezit, TRUE);
  SetConsoleTextAttribute(vystup, 0x1E);
  for (int i = 2; i < argc; i++) {
    if (std::strcmp(argv[i], "Enter") == 0)
      Stisknout(vstup, '\r', VK_RETURN, 0);
    else if (std::strcmp(argv[i], "Ctrl+Z") == 0)
      Stisknout(vstup, 0x1a, 'Z', LEFT_CTRL_PRESSED);
    else
      return 2;
  }

  std::string prikaz = std::string("\"") + argv[1] + "\"";
  STARTUPINFOA start = {};
  start.cb = sizeof start;
  PROCESS_INFORMATION proces = {};
  if (!CreateProcessA(nullptr, prikaz.data(), nullptr, nullptr, TRUE, 0,
                      nullptr, nullptr, &start, &proces))
    return 3;
  WaitForSingleObject(proces.hProcess, INFINITE);

  CONSOLE_SCREEN_BUFFER_INFO konzole = {};
  GetConsoleScreenBufferInfo(vystup, &konzole);
  SetConsoleTextAttribute(vystup, 0x07);
  std::printf("\nBARVA-PO-HRE 0x%02X\n",
              static_cast<unsigned>(konzole.wAttributes));
  return 0;
}
