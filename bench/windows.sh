#!/bin/bash
# Measures the Windows build under Wine beside the Linux build: one turn of
# N crates (3 * 10^8 unless given) to /dev/null in each, and each one's
# generator computed in place alone (glibc's, the Windows C runtime's), and
# the Windows rand() calls alone. Whole processes, interleaved in rounds,
# medians kept, as bench/run.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-300000000}
KOL=${KOL:-4}  # rounds of 3 runs each

tools/instalovat.sh hra testy bench windows
cmake --preset default >/dev/null
cmake --build --preset default --target truhlovypraskovac generator_vlastni \
  >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows --target truhlovypraskovac generator_vlastni \
  generator >/dev/null
WINE=$(sed -n 's/^WINE:FILEPATH=//p' build/windows/CMakeCache.txt)
WINESERVER=$(dirname "$WINE")/wineserver
W=build/windows

# The tests' own Wine prefix, and a Wine server kept running for all the
# runs, so that each starts as a player's second game would. Wine writes no
# menu files into the home folder.
export WINEPREFIX="$PWD/$W/wine" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; "$WINESERVER" -k 2>/dev/null || true' EXIT
mkdir -p "$WINEPREFIX"
# Returns once the server is up (it goes on in the background).
"$WINESERVER" -w
"$WINESERVER" -p </dev/null >/dev/null 2>&1
"$WINE" wineboot --init </dev/null >/dev/null 2>&1
printf '\n%s\n\n\n0\n\n' "$N" >"$tmp/vstup"

kolo=1
while [ $kolo -le "$KOL" ]; do
  hyperfine -r 3 --export-json "$tmp/kolo$kolo.json" \
    -n linux "build/truhlovypraskovac <$tmp/vstup >/dev/null" \
    -n windows "$WINE $W/truhlovypraskovac.exe <$tmp/vstup >/dev/null" \
    -n linux-generator "build/bench/generator_vlastni $N >/dev/null" \
    -n windows-generator "$WINE $W/bench/generator_vlastni.exe $N >/dev/null" \
    -n windows-rand "$WINE $W/bench/generator.exe $N >/dev/null" \
    >/dev/null 2>&1 || { echo "bench: hyperfine failed" >&2; exit 1; }
  kolo=$((kolo + 1))
done

echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
python3 - "$tmp" "$N" <<'PY'
import glob, json, statistics, sys
tmp, n = sys.argv[1], int(sys.argv[2])
casy = {}
for soubor in glob.glob(tmp + "/kolo*.json"):
    for vysledek in json.load(open(soubor))["results"]:
        casy.setdefault(vysledek["command"], []).extend(vysledek["times"])
m = {k: statistics.median(v) for k, v in casy.items()}
print(f"{n} crates to /dev/null, {len(casy['linux'])} runs each (median)")
for nazev, popis in [("linux", "Linux game"), ("windows", "Windows game under Wine"),
                     ("linux-generator", "glibc's generator in place"),
                     ("windows-generator", "Windows generator in place, Wine"),
                     ("windows-rand", "Windows rand() calls, Wine")]:
    print(f"  {popis:34} {m[nazev]:7.3f} s  {m[nazev] / n * 1e9:6.2f} ns/crate")
print(f"  Windows game / Linux game                    = {m['windows'] / m['linux']:.3f}")
print(f"  Windows game / its generator in place        = {m['windows'] / m['windows-generator']:.3f}")
print(f"  Linux game / its generator in place          = {m['linux'] / m['linux-generator']:.3f}")
PY
