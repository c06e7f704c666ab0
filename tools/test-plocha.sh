#!/bin/bash
# The game as a desktop player meets it: installed into a temporary prefix,
# its menu entry, icons, software centre's page and manuals are there and
# valid, and the menu entry, started as a desktop starts it (gio launch,
# which opens the first terminal emulator it knows on the PATH: given a
# PATH of xterm and the game alone, xterm on any machine) on an Xvfb
# display, shows the intro in its colours. The screenshot stays in build/plocha.png. Installs
# what it needs from Debian's packages when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instalovat.sh hra plocha

[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target truhlovypraskovac ikony >/dev/null
tmp=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
xvfb=
cmake --install build --prefix "$tmp/pfx" >/dev/null

selhani() {
  echo "desktop: FAILED, $1"
  exit 1
}
id=invalid.truhlovypraskovac.truhlovypraskovac
share=$tmp/pfx/share
for soubor in applications/$id.desktop metainfo/$id.metainfo.xml \
  icons/hicolor/scalable/apps/$id.svg man/man6/truhlovypraskovac.6 \
  man/cs/man6/truhlovypraskovac.6; do
  [ -s "$share/$soubor" ] || selhani "$soubor is not installed"
done
for velikost in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${velikost}x$velikost/apps/$id.png
  [ "$(/usr/bin/identify -format %wx%h "$png")" = "${velikost}x$velikost" ] ||
    selhani "no ${velikost}x$velikost icon"
done

[ -z "$(desktop-file-validate "$share/applications/$id.desktop")" ] ||
  selhani "desktop-file-validate has something to say"
appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml" \
  >"$tmp/appstream" 2>&1 || { cat "$tmp/appstream"; selhani "appstreamcli"; }
! grep -E '^[WE]:' "$tmp/appstream" || selhani "appstreamcli warns"
grep -q "release version=\"$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' \
  build/CMakeCache.txt)\"" "$share/metainfo/$id.metainfo.xml" ||
  selhani "the metainfo's release is not the project's version"
LANG=C.UTF-8 MANPATH=$share/man man -L cs 6 truhlovypraskovac >"$tmp/man" 2>/dev/null ||
  selhani "man -L cs fails"
grep -q 'otevírání placených beden' "$tmp/man" || selhani "man -L cs shows no Czech manual"
echo "desktop: files installed and valid"

# A display, an xterm whose own colours are none of the game's (grey on
# black), and the menu entry started as a desktop starts it.
Xvfb -displayfd 3 -screen 0 800x600x24 3>"$tmp/displej" 2>/dev/null &
xvfb=$!
i=0
until [ -s "$tmp/displej" ]; do
  i=$((i + 1))
  [ $i -le 600 ] || selhani "Xvfb did not start"
  sleep 0.1
done
export DISPLAY=:$(cat "$tmp/displej")
printf 'XTerm*background: black\nXTerm*foreground: #808080\n' >"$tmp/xterm"
# The desktop launches the entry with the first terminal it knows of on the
# PATH; this PATH has xterm and the game alone, so xterm it is, whatever
# other terminals the machine has.
mkdir "$tmp/bin"
ln -s "$(command -v xterm)" "$tmp/bin/xterm"
ln -s "$tmp/pfx/bin/truhlovypraskovac" "$tmp/bin/truhlovypraskovac"
XENVIRONMENT=$tmp/xterm PATH=$tmp/bin XDG_DATA_DIRS=$share:/usr/share \
  "$(command -v gio)" launch "$share/applications/$id.desktop" </dev/null >/dev/null 2>&1

# The intro waits for Enter: white text and each tier's word in xterm's
# colour of it (grey90, blue2, magenta3, yellow3).
shot=build/plocha.png
barvy=
i=0
until /usr/bin/import -display "$DISPLAY" -window root "$shot" 2>/dev/null &&
  barvy=$(/usr/bin/convert "$shot" -format %c histogram:info:- 2>/dev/null) &&
  [[ $barvy == *'#FFFFFF'* && $barvy == *'#E5E5E5'* && $barvy == *'#0000EE'* &&
    $barvy == *'#CD00CD'* && $barvy == *'#CDCD00'* ]]; do
  i=$((i + 1))
  [ $i -le 120 ] || selhani "the intro's colours never showed ($shot)"
  sleep 0.5
done
# The game on the screen runs in the xterm the desktop opened for it.
xtermem=
for xterm in $(pgrep -x xterm || true); do
  [[ $(ps -o args= --ppid "$xterm") != *truhlovypraskovac* ]] || xtermem=1
done
[ -n "$xtermem" ] || selhani "no game runs in an xterm"
echo "desktop: the menu entry shows the intro in its colours ($shot)"
