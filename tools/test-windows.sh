#!/bin/bash
# Builds the Windows game, 64-bit and 32-bit, with its unit tests, and runs
# them under Wine: the unit tests, the black-box transcript tests against
# each .exe, a game in Wine's console inside tmux, where the console's
# character attributes show as colours, and games under a parent that reads
# back the console's colours. Checks each .exe (its icon and version, no
# debug sections), and
# each zip and installer: their contents, the same bytes from a second
# build, and the installer installing, playing and uninstalling silently
# in a fresh Wine prefix. Installs the cross compilers, Wine, NSIS and tmux
# from Debian's packages when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# Wine maps Windows' shared user data at a fixed address, and about one
# start in 8000 (3 of 25000 measured) finds it taken by what the kernel
# placed at random ("failed to map the shared user data"): the program
# ends at once with status 1. Everything here runs with the address space
# laid out the same each time (0 of 20000), where the system lets a
# process ask for that.
if [ -z "${TRUHLOVYPRASKOVAC_STALE_ADRESY:-}" ] &&
  setarch "$(uname -m)" -R true 2>/dev/null; then
  TRUHLOVYPRASKOVAC_STALE_ADRESY=1 exec setarch "$(uname -m)" -R tools/test-windows.sh "$@"
fi

tools/instalovat.sh windows

for preset in windows windows32; do
  cmake --preset $preset >/dev/null
  cmake --build --preset $preset
done
EXE=$PWD/build/windows/truhlovypraskovac.exe
EXE32=$PWD/build/windows32/truhlovypraskovac.exe
# Wine as CMake found it, for the unit tests; the black-box tests take it
# from here. It runs 32-bit programs too.
WINE=$(sed -n 's/^WINE:FILEPATH=//p' build/windows/CMakeCache.txt)
export WINE
WINESERVER=$(dirname "$WINE")/wineserver
VERZE=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)

selhani() {
  echo "windows: FAILED, $1"
  exit 1
}

# Each .exe's sections, icon and version. Each tool's output is kept in a
# file first: a tool that fails then fails the script, instead of leaving
# a grep nothing to find.
for exe in "$EXE" "$EXE32"; do
  x86_64-w64-mingw32-objdump -h "$exe" >build/windows/sekce
  grep -q '\.text' build/windows/sekce || selhani "objdump shows no sections of $exe"
  ! grep -q '\.debug' build/windows/sekce || selhani "debug sections in $exe"
  wrestool -l "$exe" >build/windows/zdroje
  grep -q 'type=group_icon' build/windows/zdroje || selhani "no icon in $exe"
  wrestool -x --raw -t 16 "$exe" >build/windows/verze
  iconv -f UTF-16LE -t UTF-8 build/windows/verze 2>/dev/null >build/windows/verze.txt || true
  grep -aq "ProductVersion.*$VERZE" build/windows/verze.txt ||
    selhani "no version in $exe"
done
echo "windows exe: icon, version, no debug sections, no aligned vector move to or from the stack"

# The packages a Windows player downloads: a zip of the .exe, the licence
# and the manuals, and an installer; built twice, the same bytes.
for preset in windows windows32; do
  cmake --build --preset $preset --target package >/dev/null
  nazev=build/$preset/$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' \
    build/$preset/CPackConfig.cmake)
  unzip -l "$nazev.zip" >build/$preset/obsah-zipu
  for soubor in truhlovypraskovac.exe LICENSE MANUAL.txt NAVOD.txt; do
    grep -q " $soubor\$" build/$preset/obsah-zipu ||
      selhani "$soubor missing from $nazev.zip"
  done
  mkdir -p build/$preset/predtim
  cp "$nazev.zip" "$nazev.exe" build/$preset/predtim/
  rm -rf build/$preset/_CPack_Packages build/$preset/truhlovypraskovac.exe \
    build/$preset/truhlovypraskovac.ico build/$preset/MANUAL.txt \
    build/$preset/NAVOD.txt
  sleep 1  # a second later, so that a date of the build would show
  cmake --build --preset $preset --target package >/dev/null
  for balik in "$nazev.zip" "$nazev.exe"; do
    cmp "$balik" "build/$preset/predtim/${balik##*/}" ||
      selhani "two builds of $balik differ"
  done
  echo "windows packages: $nazev.zip and .exe, the same bytes twice"
done

# A Wine prefix of the project's own, made once, and a Wine server with its
# services kept running for all the games: each game then starts at once.
# The server needs the prefix's folder to start in, so the folder comes
# first. "wineserver -p" returns once the server listens, so no game can
# start a server of its own meanwhile (and lose it when the two meet).
# They are started with no file of ours open, or they would hold the
# game's output pipe open after the game has ended.
# A prefix made before Wine's 32-bit half was installed runs no 32-bit
# program: it is made anew. Wine writes no menu files into the home folder.
export WINEPREFIX="$PWD/build/windows/wine" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
[ ! -d "$WINEPREFIX" ] || [ -d "$WINEPREFIX/drive_c/windows/syswow64" ] ||
  rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# tmux runs a server of its own for these games, so that nothing else's
# sessions are touched and all of them go at the end.
tmux() { command tmux -L truhlovypraskovac-wine-$$ "$@"; }
relace=hra1
trap 'tmux kill-server 2>/dev/null || true
      "$WINESERVER" -k 2>/dev/null || true' EXIT
"$WINESERVER" -w  # a server still ending would keep ours from starting
"$WINESERVER" -p </dev/null >/dev/null 2>&1
"$WINE" wineboot --init </dev/null >/dev/null 2>&1

# The unit tests, on the Windows generator and C runtime.
ctest --preset windows
ctest --preset windows32

# The transcript tests and the failing output's tests of the POSIX build,
# on the .exe, built anew so that they are the sources' as they are now.
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target testy_hry
prepisy() { # the .exe to play
  TRUHLOVYPRASKOVAC=$1 build/testy_hry --gtest_brief=1 \
    --gtest_filter='Hra*:NepratelskyVstup*:Vystup*'
}
prepisy "$EXE"
prepisy "$EXE32"

# A game in Wine's console. tmux shows the colours as SGR sequences.
slova=build/windows/slova
tmux new-session -d -s $relace -x 100 -y 50 \
  "$WINE $EXE; echo KONEC-HRY; sleep 600"
tmux set-option -t $relace history-limit 20000 >/dev/null
obrazovka() { tmux capture-pane -t $relace -p "$@"; }
selhani() {
  echo "wine console: FAILED, $1"
  exit 1
}
cekat() { # until the screen shows $1, for at most a minute
  i=0
  until [[ $(obrazovka) == *"$1"* ]]; do
    i=$((i + 1))
    [ $i -le 300 ] || selhani "the screen never showed \"$1\""
    sleep 0.2
  done
}
kVyzve() { # Enter at the intro, then the first count prompt
  cekat "(ENTER)"
  tmux send-keys -t $relace Enter
  cekat "Kolik beden si prejet otevrit?"
}

kVyzve
[[ $(obrazovka) != *"Princip je jednoduchy."* ]] ||
  selhani "cls did not clear the intro"

# Enough crates that every tier comes up but once in about 10^5 games.
tmux send-keys -t $relace 5000 Enter
cekat "5000. bedna -> "
# Each tier word with the colour it was written in: four words, each always
# in one colour, and four colours.
obrazovka -e -S - | grep -a '[0-9]\. bedna -> ' |
  sed 's/^.*\. bedna -> //' | sort -u >$slova
cat -v $slova
[ "$(wc -l <$slova)" -eq 4 ] &&
  [ "$(sed 's/^.*m//' $slova | sort -u | wc -l)" -eq 4 ] &&
  [ "$(sed 's/m[a-z!]*$//' $slova | sort -u | wc -l)" -eq 4 ] ||
  selhani "the four tier words need four colours of their own"

tmux send-keys -t $relace Enter
cekat "To znamena, ze jste dohromady"
[[ $(obrazovka) != *". bedna -> "* ]] || selhani "cls did not clear the crates"
tmux send-keys -t $relace Enter
cekat "Kolik beden si prejet otevrit?"
tmux send-keys -t $relace 0 Enter
cekat "Stisknete cokoliv pro ukonceni"
tmux send-keys -t $relace Enter
cekat "KONEC-HRY"
echo "wine console: passed"

# The console gets its own colours back: a parent sets them to 0x1E, runs
# the game in its console, and writes what the console is left in. The
# keys after the game's name are typed into the console before it starts.
# Each game has a new session, made before the last one goes: a server left
# with no session exits, and a client that reaches it meanwhile fails.
zpetBarvy() { # what the test is, then the parent's keys
  echo "wine console's colours: $1"
  shift
  predtim=$relace
  relace=hra$((${relace#hra} + 1))
  tmux new-session -d -s $relace -x 100 -y 50 \
    "$WINE build/windows/barvy_konzole.exe $EXE $*; sleep 600"
  tmux kill-session -t $predtim
}
zpetBarvy "a normal end"
kVyzve
tmux send-keys -t $relace 0 Enter
cekat "Stisknete cokoliv pro ukonceni"
tmux send-keys -t $relace Enter
cekat "BARVA-PO-HRE 0x1E"

zpetBarvy "Ctrl+C at the count prompt"
kVyzve
tmux send-keys -t $relace C-c
cekat "BARVA-PO-HRE 0x1E"
[[ $(obrazovka) != *"Stisknete cokoliv pro ukonceni"* ]] ||
  selhani "Ctrl+C did not end the game"

# Ctrl+Z then Enter is the end of the console's input. (Wine's console
# takes a Ctrl+Z from its terminal as the terminal's, so the parent types
# it into the console.) The game ends by itself, giving back the colours.
zpetBarvy "Ctrl+Z at the count prompt" Enter Ctrl+Z Enter
cekat "BARVA-PO-HRE 0x1E"
[[ $(obrazovka) == *"Uzasna prace! Neotevreli jste ani jednu bednu"* ]] ||
  selhani "Ctrl+Z and Enter did not end the game"
echo "wine console's colours given back: passed"

# Each installer in a fresh Wine prefix of its own, as a player's Windows:
# installed silently, its files, Start-menu entry and entry among the
# installed programs there, the installed game playing the transcripts, and
# all of it gone after the silent uninstall. (A subshell: the prefix of the
# games above stays the one the trap ends.)
(
  selhani() {
    echo "windows installer: FAILED, $1"
    exit 1
  }
  export WINEPREFIX="$PWD/build/windows/wine-instalace"
  trap '"$WINESERVER" -k 2>/dev/null || true' EXIT  # this prefix's server
  rm -rf "$WINEPREFIX"
  "$WINE" wineboot --init </dev/null >/dev/null 2>&1
  klic='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\truhlovypraskovac'
  nabidka="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/truhlovypraskovac"
  for sirka in 64 32; do
    if [ $sirka = 64 ]; then
      instalator=build/windows/truhlovypraskovac-$VERZE-win64.exe
      slozka="Program Files"
    else
      instalator=build/windows32/truhlovypraskovac-$VERZE-win32.exe
      slozka="Program Files (x86)"
    fi
    cil="$WINEPREFIX/drive_c/$slozka/truhlovypraskovac"
    "$WINE" "$instalator" /S </dev/null >/dev/null 2>&1
    "$WINESERVER" -w
    for soubor in truhlovypraskovac.exe LICENSE MANUAL.txt NAVOD.txt Uninstall.exe; do
      [ -f "$cil/$soubor" ] || selhani "$instalator left no $slozka/$soubor"
    done
    [ -f "$nabidka/truhlovypraskovac.lnk" ] ||
      selhani "$instalator made no Start-menu entry"
    "$WINE" reg query "$klic" /reg:$sirka </dev/null 2>/dev/null \
      >build/windows/registr || selhani "$instalator registered nothing"
    tr -d '\r' <build/windows/registr >build/windows/registr.txt
    for hodnota in "DisplayName    REG_SZ    truhlovypraskovac" \
      "DisplayVersion    REG_SZ    $VERZE" \
      "Publisher    REG_SZ    The truhlovypraskovac authors" \
      "DisplayIcon    REG_SZ    C:\\$slozka\\truhlovypraskovac\\truhlovypraskovac.exe"; do
      grep -qF "$hodnota" build/windows/registr.txt ||
        selhani "$instalator did not register \"$hodnota\""
    done
    echo "windows installer: $instalator installed into $slozka"

    # A lasting server while the games run, up before the first, as above: a
    # game must not come upon the server as it ends after the last.
    "$WINESERVER" -w
    "$WINESERVER" -p </dev/null >/dev/null 2>&1
    prepisy "$cil/truhlovypraskovac.exe"
    "$WINESERVER" -k

    "$WINE" "C:\\$slozka\\truhlovypraskovac\\Uninstall.exe" /S </dev/null >/dev/null 2>&1
    "$WINESERVER" -w
    [ ! -e "$cil" ] || selhani "the uninstaller left $cil"
    [ ! -e "$nabidka" ] || selhani "the uninstaller left the Start-menu entry"
    ! "$WINE" reg query "$klic" /reg:$sirka </dev/null >/dev/null 2>&1 ||
      selhani "the uninstaller left the registry entry"
    echo "windows installer: uninstalled, nothing left"
  done
)
