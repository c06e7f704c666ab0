// The game on a real pseudo-terminal: colours and clearing as escape
// sequences, and the terminal's attributes reset when the game ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "prepis.h"
#include "spusteni.h"

namespace {

// How the game is started on its terminal.
enum class Jako {
  Program,  // as the terminal's own program: the leader of its session
  // As a shell runs a job: in a process group of its own, under a parent
  // in the same session, so that stop signals stop it. The parent continues
  // it whenever it stops, and exits with its status, plus 100 if it
  // stopped. A job runs in the terminal's foreground; one started in the
  // background is brought to the foreground once it has stopped, as `fg`
  // brings it.
  Uloha,
  UlohaNaPozadi,
};

struct Moznosti {
  std::vector<std::string> prostredi;  // NAME=value added to the environment
  Jako jako = Jako::Program;
  std::vector<int> ignorovane;  // signals ignored when the game starts
};

// A game on a pseudo-terminal with echo off, so the screen holds only what
// the game wrote.
struct Terminal {
  pid_t pid = -1;
  int pty = -1;
  std::string obrazovka;
  std::time_t od = SekundaPred(), po = 0;  // the seconds it ran in

  explicit Terminal(std::vector<std::string> prikaz, Moznosti moznosti = {}) {
    termios nastaveni{};
    cfmakeraw(&nastaveni);
    nastaveni.c_iflag = ICRNL;
    nastaveni.c_oflag = OPOST | ONLCR;
    nastaveni.c_lflag = ICANON | ISIG;
    nastaveni.c_cflag = CS8 | CREAD;
    nastaveni.c_cc[VINTR] = 3;   // Ctrl+C
    nastaveni.c_cc[VQUIT] = 28;  // Ctrl+backslash
    nastaveni.c_cc[VSUSP] = 26;  // Ctrl+Z
    nastaveni.c_cc[VEOF] = 4;    // Ctrl+D
    nastaveni.c_cc[VMIN] = 1;
    winsize velikost = {50, 120, 0, 0};
    pid = forkpty(&pty, nullptr, &nastaveni, &velikost);
    if (pid != 0)
      return;
    setenv("TERM", "xterm-256color", 1);
    for (std::string& promenna : moznosti.prostredi)
      putenv(promenna.data());
    for (int signal : moznosti.ignorovane)
      ::signal(signal, SIG_IGN);
    rlimit bezJadra = {0, 0};  // Ctrl+backslash dumps no core here
    setrlimit(RLIMIT_CORE, &bezJadra);
    std::vector<char*> argv;
    for (std::string& slovo : prikaz)
      argv.push_back(slovo.data());
    argv.push_back(nullptr);
    if (moznosti.jako == Jako::Program) {
      execvp(argv[0], argv.data());
      _exit(127);
    }
    int start[2];
    if (pipe(start) != 0)
      _exit(127);
    pid_t hra = fork();
    if (hra == 0) {
      setpgid(0, 0);
      close(start[1]);
      char znak;
      ssize_t precteno = read(start[0], &znak, 1);  // its group is made
      (void)precteno;
      execvp(argv[0], argv.data());
      _exit(127);
    }
    setpgid(hra, hra);
    if (moznosti.jako == Jako::Uloha)
      tcsetpgrp(STDIN_FILENO, hra);
    close(start[1]);
    bool zastavena = false;
    int stav;
    while (waitpid(hra, &stav, WUNTRACED) == hra) {
      if (WIFSTOPPED(stav)) {
        zastavena = true;
        tcsetpgrp(STDIN_FILENO, hra);
        kill(hra, SIGCONT);
      } else {
        _exit((zastavena ? 100 : 0) +
              (WIFEXITED(stav) ? WEXITSTATUS(stav) : 50));
      }
    }
    _exit(127);
  }

  ~Terminal() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (pty >= 0)
      close(pty);
  }

  void Napsat(const std::string& text) {
    ssize_t zapsano = write(pty, text.data(), text.size());
    ASSERT_EQ(zapsano, static_cast<ssize_t>(text.size()));
  }

  // Reads the screen until it holds `hledany`, or until the game has ended
  // when `hledany` is empty.
  bool Cist(const std::string& hledany = "") {
    auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (hledany.empty() || obrazovka.find(hledany) == std::string::npos) {
      pollfd cekani = {pty, POLLIN, 0};
      if (std::chrono::steady_clock::now() > konec ||
          poll(&cekani, 1, 1000) < 0)
        return false;
      if (!(cekani.revents & (POLLIN | POLLHUP)))
        continue;
      char kus[65536];
      ssize_t precteno = read(pty, kus, sizeof kus);
      if (precteno <= 0)
        return hledany.empty();  // the game has ended and closed the terminal
      obrazovka.append(kus, static_cast<size_t>(precteno));
    }
    return true;
  }

  int Konec() {
    int stav = 0;
    waitpid(pid, &stav, 0);
    po = SekundaPo();
    pid = -1;
    return stav;
  }
};

size_t Pocet(const std::string& text, const std::string& hledany) {
  size_t pocet = 0;
  for (size_t i = text.find(hledany); i != std::string::npos;
       i = text.find(hledany, i + 1))
    pocet++;
  return pocet;
}

const char kBila[] = "\x1b[97m";  // 15: bright white
// The first colour the game sets, before it writes anything: bright white,
// with the black background that every later colour keeps.
const char kPrvniBarva[] = "\x1b[97;40m";
const char kSmazat[] = "\x1b[H\x1b[2J\x1b[3J";

// Whether the terminal shows what a pipe gets of a game of one turn of 300
// crates, for one of the seconds it ran in: its line ends as a terminal's,
// each form feed as `smazat`.
bool ObrazovkyRoury(const Terminal& terminal, const std::string& smazat) {
  for (std::time_t sekunda = terminal.od; sekunda <= terminal.po; sekunda++) {
    Prepis prepis(Hody(static_cast<unsigned>(sekunda)));
    prepis.Uvod().Zadani().Otevreni(300).Zadani().Konec();
    std::string ocekavana;
    for (char znak : prepis.Text())
      ocekavana += znak == '\f'   ? smazat
                   : znak == '\n' ? "\r\n"
                                  : std::string(1, znak);
    if (terminal.obrazovka == ocekavana)
      return true;
  }
  return false;
}

}  // namespace

TEST(Terminal, TierWordsInTheirColours) {
  Terminal terminal(Hra());
  ASSERT_GT(terminal.pid, 0);
  terminal.Napsat("\n5000\n\n\n0\n\n");
  ASSERT_TRUE(terminal.Cist());
  EXPECT_EQ(WEXITSTATUS(terminal.Konec()), 0);
  const std::string& obrazovka = terminal.obrazovka;

  // Each crate line: its number in bright white, then its word in the tier's
  // colour. The colour changes twice a line, so both are written each time,
  // but for the first number: bright white is already in force there. The
  // background stays black, so only the foreground is written.
  static const char* const kBarvy[] = {"\x1b[37m", "\x1b[34m", "\x1b[35m",
                                       "\x1b[33m"};
  static const char* const kSlova[] = {"bezna", "vzacna", "epicka",
                                       "legendarni!"};
  // The rolls are those of one of the seconds the game ran in. So many
  // crates show every tier but once in about 10^5 games.
  bool nalezeno = false;
  for (std::time_t sekunda = terminal.od; sekunda <= terminal.po; sekunda++) {
    std::function<int()> hod = Hody(static_cast<unsigned>(sekunda));
    std::string radky;
    int urovni[4] = {};
    for (int n = 1; n <= 5000; n++) {
      int h = hod();
      int u = h < 8000 ? 0 : h < 9575 ? 1 : h < 9975 ? 2 : 3;
      urovni[u]++;
      radky += (n > 1 ? kBila : "") + std::to_string(n) + ". bedna -> " +
               kBarvy[u] + kSlova[u] + "\r\n";
    }
    if (obrazovka.find("Je to tu!\r\n" + radky + kBila + "\r\n=====") ==
        std::string::npos)
      continue;
    nalezeno = true;
    for (int pocet : urovni)
      EXPECT_GT(pocet, 0) << "the crates show every tier";
  }
  EXPECT_TRUE(nalezeno) << "the crate lines in their colours";

  // The intro's tier labels in the same colours.
  EXPECT_NE(
      obrazovka.find(std::string(kBarvy[0]) + "1. Beznou\r\n" + kBarvy[1] +
                     "2. Vzacnou\r\n" + kBarvy[2] + "3. Epickou\r\n" +
                     kBarvy[3] + "4. Legendarni\r\n" + kBila + "Taky"),
      std::string::npos);

  EXPECT_EQ(obrazovka.find(kPrvniBarva), 0u);
  EXPECT_EQ(Pocet(obrazovka, ";40m"), 1u) << "the background is set once";

  // Cleared before each screen but the intro: two count screens, the
  // opening, the summary and the final statement.
  EXPECT_EQ(Pocet(obrazovka, kSmazat), 5u);
  EXPECT_EQ(obrazovka.find('\f'), std::string::npos);
  EXPECT_EQ(obrazovka.rfind("\x1b[0m"), obrazovka.size() - 4)
      << "the terminal is left in its own colours";
}

TEST(Terminal, CtrlCAndCtrlBackslashResetTheColours) {
  for (auto [znak, signal] : {std::pair{"\x03", SIGINT}, {"\x1c", SIGQUIT}}) {
    Terminal terminal(Hra());
    ASSERT_GT(terminal.pid, 0);
    ASSERT_TRUE(terminal.Cist("(ENTER)"));
    terminal.Napsat(znak);
    ASSERT_TRUE(terminal.Cist());
    int stav = terminal.Konec();
    EXPECT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == signal) << signal;
    // Under an emulator (a cross build's tests), the emulator's own report
    // of the signal may follow.
    std::string obrazovka = terminal.obrazovka;
    obrazovka.resize(std::min(obrazovka.size(), obrazovka.find("qemu: ")));
    EXPECT_EQ(obrazovka.rfind("\x1b[0m"), obrazovka.size() - 4);
  }
}

// Stopped at the first prompt, the game writes the reset; continued, it
// writes its colour again, background and all, and plays on.
TEST(Terminal, CtrlZGivesTheShellItsColoursWhileStopped) {
  Moznosti moznosti;
  moznosti.jako = Jako::Uloha;
  Terminal terminal(Hra(), moznosti);
  ASSERT_GT(terminal.pid, 0);
  ASSERT_TRUE(terminal.Cist("(ENTER)"));
  size_t predtim = terminal.obrazovka.size();
  terminal.Napsat("\x1a");
  ASSERT_TRUE(terminal.Cist(std::string("\x1b[0m") + kPrvniBarva));
  EXPECT_EQ(terminal.obrazovka.substr(predtim),
            std::string("\x1b[0m") + kPrvniBarva);
  terminal.Napsat("\n2\n\n\n0\n\n");
  ASSERT_TRUE(terminal.Cist());
  int stav = terminal.Konec();
  EXPECT_EQ(WEXITSTATUS(stav), 100) << "it stopped, then ended with 0";
  EXPECT_NE(terminal.obrazovka.find("2. bedna -> "), std::string::npos);
}

// Without colours where the player or the terminal asks: with NO_COLOR
// set, the very screens of a pipe, each cleared as a terminal is; at a
// terminal that says it is dumb, the screens of a pipe, form feeds and all.
// Not one colour code either way: the screens are compared byte for byte.
TEST(Terminal, WithoutColours) {
  struct {
    const char* promenna;
    const char* smazat;
  } pripady[] = {{"NO_COLOR=1", kSmazat}, {"TERM=dumb", "\f"}};
  for (auto& p : pripady) {
    SCOPED_TRACE(p.promenna);
    Moznosti moznosti;
    moznosti.prostredi = {p.promenna};
    Terminal terminal(Hra(), moznosti);
    ASSERT_GT(terminal.pid, 0);
    terminal.Napsat("\n300\n\n\n0\n\n");
    ASSERT_TRUE(terminal.Cist());
    EXPECT_EQ(WEXITSTATUS(terminal.Konec()), 0);
    EXPECT_TRUE(ObrazovkyRoury(terminal, p.smazat));
  }
}

// NO_COLOR set but empty is as if unset.
TEST(Terminal, EmptyNoColor) {
  Moznosti prazdne;
  prazdne.prostredi = {"NO_COLOR="};
  Terminal terminal(Hra(), prazdne);
  ASSERT_GT(terminal.pid, 0);
  terminal.Napsat("\n0\n\n");
  ASSERT_TRUE(terminal.Cist());
  terminal.Konec();
  EXPECT_EQ(terminal.obrazovka.find(kPrvniBarva), 0u);
}

// One Ctrl+D ends the game wherever it waits: the final statement shows,
// its pause passes, and the game ends by itself with status 0, nothing
// typed after it.
TEST(Terminal, OneCtrlDEndsTheGame) {
  struct {
    const char* nazev;
    const char* predtim;  // typed before Ctrl+D
    const char* cekat;    // what the screen shows when it is pressed
    const char* otevreno;
  } pripady[] = {
      {"at the intro's pause", "", "(ENTER)",
       "Uzasna prace! Neotevreli jste ani jednu bednu"},
      {"at the count prompt", "\n",
       "(0 - 2 miliardy): ", "Uzasna prace! Neotevreli jste ani jednu bednu"},
      {"after a turn", "\n3\n\n\n", "5. bedna",
       "Celkem jste otevreli 3 beden."},
  };
  for (auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Terminal terminal(Hra());
    ASSERT_GT(terminal.pid, 0);
    terminal.Napsat(p.predtim);
    if (std::string(p.cekat) == "5. bedna") {
      // After the turn: the second count prompt.
      ASSERT_TRUE(terminal.Cist("To znamena, ze jste dohromady"));
      ASSERT_TRUE(terminal.Cist("(0 - 2 miliardy): "));
    } else {
      ASSERT_TRUE(terminal.Cist(p.cekat));
    }
    terminal.Napsat("\x04");
    ASSERT_TRUE(terminal.Cist()) << "the game did not end by itself";
    int stav = terminal.Konec();
    EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
    EXPECT_NE(terminal.obrazovka.find(p.otevreno), std::string::npos);
    EXPECT_NE(terminal.obrazovka.find("Stisknete cokoliv pro ukonceni"),
              std::string::npos);
  }
}

// Started with Ctrl+C and Ctrl+\ ignored, as a shell without job control
// starts a job in the background or `trap '' INT` asks, the game leaves
// them ignored and plays on through them.
TEST(Terminal, SignalsIgnoredAtStartStayIgnored) {
  Moznosti moznosti;
  moznosti.ignorovane = {SIGINT, SIGQUIT};
  Terminal terminal(Hra(), moznosti);
  ASSERT_GT(terminal.pid, 0);
  ASSERT_TRUE(terminal.Cist("(ENTER)"));
  terminal.Napsat("\x03");
  terminal.Napsat("\x1c");
  terminal.Napsat("\n2\n\n\n0\n\n");
  ASSERT_TRUE(terminal.Cist());
  int stav = terminal.Konec();
  EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
  EXPECT_NE(terminal.obrazovka.find("Celkem jste otevreli 2 beden."),
            std::string::npos);
}

// Started in the background, the game stops when it reads the terminal:
// the shell gets its colours back meanwhile, and the game takes its own
// again when it is brought to the foreground, and plays on.
TEST(Terminal, StoppedInTheBackgroundGivesTheShellItsColours) {
  Moznosti moznosti;
  moznosti.jako = Jako::UlohaNaPozadi;
  Terminal terminal(Hra(), moznosti);
  ASSERT_GT(terminal.pid, 0);
  ASSERT_TRUE(terminal.Cist(std::string("(ENTER)\x1b[0m") + kPrvniBarva));
  terminal.Napsat("\n2\n\n\n0\n\n");
  ASSERT_TRUE(terminal.Cist());
  int stav = terminal.Konec();
  EXPECT_EQ(WEXITSTATUS(stav), 100) << "it stopped, then ended with 0";
  EXPECT_NE(terminal.obrazovka.find("Celkem jste otevreli 2 beden."),
            std::string::npos);
}
