#!/bin/sh
# Builds the Windows .exe and its unit tests and runs them under Wine: the
# unit tests, the black-box transcript tests against the .exe, and a game in
# Wine's console inside tmux, where the console's character attributes show
# as colours. Checks the zip, and that the .exe keeps no 32-byte vector in
# the stack with an aligned move. Installs the cross compiler, Wine and tmux
# from Debian's packages when they are missing.
set -eu
cd "$(dirname "$0")/.."

tools/instalovat.sh windows

cmake --preset windows
cmake --build --preset windows
EXE=$PWD/build/windows/truhlovypraskovac.exe
# Wine as CMake found it, for the unit tests; the black-box tests take it
# from here.
WINE=$(sed -n 's/^WINE:FILEPATH=//p' build/windows/CMakeCache.txt)
export WINE
WINESERVER=$(dirname "$WINE")/wineserver

# GCC for Windows may put a 32-byte vector in a stack slot aligned to 16
# bytes; an aligned move there faults on a real Windows (never under Wine).
# The build makes the assembler encode every such move as an unaligned one.
if x86_64-w64-mingw32-objdump -d "$EXE" |
  grep -E 'vmov(dqa|dqa32|dqa64|aps|apd)[[:space:]]' |
  grep -E '%[yz]mm' | grep -E '\(%r[sb]p\)'; then
  echo "windows exe: FAILED, an aligned 32-byte move to or from the stack"
  exit 1
fi
echo "windows exe: no aligned vector move to or from the stack"

# The zip a Windows player downloads: the .exe, the README and the licence.
cmake --build --preset windows --target package >/dev/null
ZIP=build/windows/$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' \
  build/windows/CPackConfig.cmake).zip
for soubor in truhlovypraskovac.exe README.md LICENSE; do
  unzip -l "$ZIP" | grep -q " $soubor\$" || {
    echo "windows zip: FAILED, $soubor missing"; exit 1; }
done
echo "windows zip: $ZIP"

# A Wine prefix of the project's own, made once, and a Wine server with its
# services kept running for all the games: each game then starts at once.
# The server needs the prefix's folder to start in, so the folder comes
# first. They are started with no file of ours open, or they would hold the
# game's output pipe open after the game has ended.
export WINEPREFIX="$PWD/build/windows/wine" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# tmux runs a server of its own for these games, so that nothing else's
# sessions are touched and all of them go at the end.
tmux() { command tmux -L truhlovypraskovac-wine-$$ "$@"; }
relace=hra1
trap 'tmux kill-server 2>/dev/null || true
      "$WINESERVER" -k 2>/dev/null || true' EXIT
("$WINESERVER" -f -p </dev/null >/dev/null 2>&1 &)
"$WINE" wineboot --init </dev/null >/dev/null 2>&1

# The unit tests, on the Windows generator and C runtime.
ctest --preset windows

# The transcript tests and the failing output's tests of the POSIX build,
# on the .exe, built anew so that they are the sources' as they are now.
cmake --preset default >/dev/null
cmake --build --preset default --target testy_hry
TRUHLOVYPRASKOVAC=$EXE build/testy_hry --gtest_brief=1 \
  --gtest_filter='Hra*:NepratelskyVstup*:Vystup*'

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
  until obrazovka | grep -qF -- "$1"; do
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
! obrazovka | grep -qF "Princip je jednoduchy." ||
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
! obrazovka | grep -qF ". bedna -> " || selhani "cls did not clear the crates"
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
! obrazovka | grep -qF "Stisknete cokoliv pro ukonceni" ||
  selhani "Ctrl+C did not end the game"

# Ctrl+Z then Enter is the end of the console's input. (Wine's console
# takes a Ctrl+Z from its terminal as the terminal's, so the parent types
# it into the console.) The game ends by itself, giving back the colours.
zpetBarvy "Ctrl+Z at the count prompt" Enter Ctrl+Z Enter
cekat "BARVA-PO-HRE 0x1E"
obrazovka | grep -qF "Uzasna prace! Neotevreli jste ani jednu bednu" ||
  selhani "Ctrl+Z and Enter did not end the game"
echo "wine console's colours given back: passed"
