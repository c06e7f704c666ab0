#include "spusteni.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "prepis.h"

static std::string CestaKeHre() {
  const char* jina = std::getenv("TRUHLOVYPRASKOVAC");
  return jina && *jina ? jina : HRA;
}

static bool KonciNa(const std::string& text, const std::string& konec) {
  return text.size() > konec.size() &&
         text.compare(text.size() - konec.size(), konec.size(), konec) == 0;
}

bool HraProWindows() { return KonciNa(CestaKeHre(), ".exe"); }

bool HraProWeb() { return KonciNa(CestaKeHre(), ".mjs"); }

std::vector<std::string> Hra() {
  // Wine as the Windows tests' script found it, else the one on the PATH.
  if (HraProWindows()) {
    const char* wine = std::getenv("WINE");
    return {wine && *wine ? wine : "wine", CestaKeHre()};
  }
  if (HraProWeb())
    return {"node", CestaKeHre()};
  // A cross build's game runs under its emulator: the words of EMULATOR
  // come first.
  std::vector<std::string> prikaz;
  std::string emulator = EMULATOR;
  for (size_t zacatek = 0; zacatek < emulator.size();) {
    size_t konec = std::min(emulator.find(' ', zacatek), emulator.size());
    prikaz.push_back(emulator.substr(zacatek, konec - zacatek));
    zacatek = konec + 1;
  }
  prikaz.push_back(CestaKeHre());
  return prikaz;
}

std::time_t SekundaPred() {
  timespec ted;
  clock_gettime(CLOCK_REALTIME_COARSE, &ted);
  return ted.tv_sec;
}

std::time_t SekundaPo() {
  timespec ted;
  clock_gettime(CLOCK_REALTIME, &ted);
  return ted.tv_sec;
}

std::function<int()> Hody(unsigned seminko) {
  if (HraProWindows()) {
    // The Windows C library's generator: 15-bit values of a linear
    // congruential sequence.
    return [stav = seminko]() mutable {
      stav = stav * 214013u + 2531011u;
      return static_cast<int>((stav >> 16) & 0x7fff) % 10000;
    };
  }
  std::srand(seminko);
  return [] { return std::rand() % 10000; };
}

std::string Ocekavany(
    const Beh& beh, const std::function<void(Prepis&)>& obrazovky,
    const std::function<std::function<int()>(unsigned)>& hody) {
  std::string prvni;
  for (std::time_t sekunda = beh.od; sekunda <= beh.po; sekunda++) {
    Prepis prepis(hody(static_cast<unsigned>(sekunda)));
    prepis.Uvod();
    obrazovky(prepis);
    if (prepis.Text() == beh.vystup)
      return prepis.Text();
    if (sekunda == beh.od)
      prvni = prepis.Text();
  }
  return prvni;
}

// Windows ends its lines with CR LF; the transcript is compared with plain
// ones. An LF without its CR stays marked, so that it fails the comparison.
static void NaUnixoveKonceRadku(std::string& text) {
  std::string unixovy;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      continue;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
      unixovy += "<LF without CR>";
    unixovy += text[i];
  }
  text = std::move(unixovy);
}

// Everything the child does between fork and exec, with plain system calls.
[[noreturn]] static void Dite(const Spusteni& s, int vstup, int vystup,
                              int chyby, char** argv) {
  if (s.bezVstupu)
    close(STDIN_FILENO);
  else
    dup2(vstup, STDIN_FILENO);
  dup2(vystup, STDOUT_FILENO);
  dup2(chyby, STDERR_FILENO);
  if (s.ignorovatSigpipe)
    signal(SIGPIPE, SIG_IGN);
  for (const std::string& promenna : s.prostredi)
    putenv(const_cast<char*>(promenna.c_str()));
  execvp(argv[0], argv);
  _exit(127);
}

Beh Spustit(std::string vstup) {
  Spusteni s;
  s.vstup = std::move(vstup);
  return Spustit(s);
}

Beh Spustit(const Spusteni& s) {
  Beh beh;
  std::FILE* soubor = std::tmpfile();
  std::fwrite(s.vstup.data(), 1, s.vstup.size(), soubor);
  std::fflush(soubor);
  int vstup = s.vstupZ ? open(s.vstupZ, O_RDONLY) : dup(fileno(soubor));
  lseek(vstup, 0, SEEK_SET);
  std::fclose(soubor);

  int roura[2];
  // Close-on-exec: the game must not hold the reading end itself.
  if (pipe2(roura, O_CLOEXEC) != 0)
    return beh;
  if (s.velikostRoury > 0 &&
      fcntl(roura[0], F_SETPIPE_SZ, s.velikostRoury) != s.velikostRoury)
    return beh;
  int vystup = s.vystupDo ? open(s.vystupDo, O_WRONLY) : roura[1];
  if (s.zavrenaRoura) {
    close(roura[0]);
    roura[0] = -1;
  }

  std::vector<std::string> prikaz = s.prikaz.empty() ? Hra() : s.prikaz;
  std::vector<char*> argv;
  for (const std::string& slovo : prikaz)
    argv.push_back(const_cast<char*>(slovo.c_str()));
  argv.push_back(nullptr);

  std::FILE* chyby = std::tmpfile();
  beh.od = SekundaPred();
  pid_t pid = fork();
  if (pid == 0)
    Dite(s, vstup, vystup, fileno(chyby), argv.data());
  close(vstup);
  if (vystup != roura[1])
    close(vystup);
  close(roura[1]);

  // Reads the output until the game closes it or the time is up.
  auto konec =
      std::chrono::steady_clock::now() + std::chrono::seconds(s.limitSekund);
  beh.vcas = true;
  while (roura[0] >= 0) {
    int zbyva =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                             konec - std::chrono::steady_clock::now())
                             .count());
    pollfd cekani = {roura[0], POLLIN, 0};
    if (zbyva <= 0 || poll(&cekani, 1, zbyva) == 0) {
      beh.vcas = false;
      break;
    }
    char kus[65536];
    ssize_t precteno = read(roura[0], kus, sizeof kus);
    if (precteno <= 0)
      break;
    beh.vystup.append(kus, static_cast<size_t>(precteno));
    if (s.precistJen > 0 && beh.vystup.size() >= s.precistJen) {
      close(roura[0]);
      roura[0] = -1;
    }
  }
  if (roura[0] >= 0) {
    beh.velikostRoury = fcntl(roura[0], F_GETPIPE_SZ);
    close(roura[0]);
  }

  // The pipe may close before the game ends (a closed pipe, a file).
  int stav = 0;
  while (waitpid(pid, &stav, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > konec) {
      beh.vcas = false;
      kill(pid, SIGKILL);
    }
    usleep(1000);
  }
  beh.po = SekundaPo();
  std::rewind(chyby);
  char kus[4096];
  for (size_t precteno; (precteno = std::fread(kus, 1, sizeof kus, chyby));)
    beh.chyby.append(kus, precteno);
  std::fclose(chyby);
  if (HraProWindows()) {
    NaUnixoveKonceRadku(beh.vystup);
    NaUnixoveKonceRadku(beh.chyby);
  }
  if (!beh.vcas)
    return beh;
  if (WIFEXITED(stav))
    beh.stav = WEXITSTATUS(stav);
  if (WIFSIGNALED(stav))
    beh.signal = WTERMSIG(stav);
  return beh;
}
