#!/bin/bash
# Measures how fast the game opens crates: one turn of N crates (10^8 unless
# given), to /dev/null and to a pipe, its coloured lines (standard output
# made to count as a terminal, to /dev/null), and at a pseudo-terminal
# drained as fast as it fills (a tenth of the crates, it is slow), against
# the generator alone (the
# game's own computed in place, glibc's in place a word at a time, and the
# C library's random_r and rand() calls, each with the tiers tallied), the
# same bytes pushed through a pipe, and a plain printf rendition. Every
# command is a whole process; the runs are interleaved in rounds so that a
# slow moment of the machine falls on all of them alike, and medians are
# kept.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-100000000}
KOL=${KOL:-4}  # rounds of 3 runs each

tools/instalovat.sh hra testy bench
cmake --preset default >/dev/null
cmake --build --preset default --target truhlovypraskovac generator_vlastni \
  generator_po_slove generator_r generator roura printf_rendition terminal \
  jako_terminal >/dev/null

B=build/bench
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '\n%s\n\n\n0\n\n' "$N" >"$tmp/vstup"
printf '\n10\n\n\n0\n\n' >"$tmp/vstup10"
printf '\n%s\n\n\n0\n\n' "$((N / 10))" >"$tmp/vstup-pty"
BARVY="env TERM=xterm LD_PRELOAD=$PWD/$B/libjako_terminal.so"
BAJTU=$(build/truhlovypraskovac <"$tmp/vstup" | wc -c)

kolo=1
while [ $kolo -le "$KOL" ]; do
  hyperfine -r 3 --export-json "$tmp/kolo$kolo.json" \
    -n hra-devnull "build/truhlovypraskovac <$tmp/vstup >/dev/null" \
    -n hra-roura "build/truhlovypraskovac <$tmp/vstup | cat >/dev/null" \
    -n hra-barvy "$BARVY build/truhlovypraskovac <$tmp/vstup >/dev/null" \
    -n vlastni "$B/generator_vlastni $N >/dev/null" \
    -n po_slove "$B/generator_po_slove $N >/dev/null" \
    -n generator_r "$B/generator_r $N >/dev/null" \
    -n generator "$B/generator $N >/dev/null" \
    -n roura "$B/roura $BAJTU | cat >/dev/null" \
    -n printf "$B/printf_rendition $N >/dev/null" >/dev/null 2>&1 ||
    { echo "bench: hyperfine failed" >&2; exit 1; }
  kolo=$((kolo + 1))
done
hyperfine -r 3 --export-json "$tmp/terminal.json" \
  -n hra-terminal "$B/terminal build/truhlovypraskovac <$tmp/vstup-pty" >/dev/null 2>&1 ||
  { echo "bench: hyperfine failed at the terminal" >&2; exit 1; }

pamet() {  # peak resident memory in KiB
  /usr/bin/time -f %M build/truhlovypraskovac <"$1" 2>&1 >/dev/null | tail -1
}
PAMET10=$(pamet "$tmp/vstup10")
PAMETN=$(pamet "$tmp/vstup")

echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
python3 - "$tmp" "$N" "$BAJTU" "$PAMET10" "$PAMETN" <<'PY'
import glob, json, statistics, sys
tmp, n, bajtu, pamet10, pametn = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
casy = {}
for soubor in glob.glob(tmp + "/kolo*.json") + [tmp + "/terminal.json"]:
    for vysledek in json.load(open(soubor))["results"]:
        casy.setdefault(vysledek["command"], []).extend(vysledek["times"])
m = {k: statistics.median(v) for k, v in casy.items()}
ns = lambda s: s / n * 1e9
m["hra-terminal"] *= 10  # it opened a tenth of the crates
print(f"{n} crates, {bajtu} bytes of transcript, {len(casy['vlastni'])} runs each (median)")
for nazev, popis in [("hra-devnull", "game to /dev/null"), ("hra-roura", "game to a pipe"),
                     ("vlastni", "game's generator alone"), ("po_slove", "in place, a word a step"),
                     ("generator_r", "random_r calls alone"), ("generator", "rand() calls alone"),
                     ("roura", "same bytes through a pipe"), ("printf", "printf rendition")]:
    print(f"  {popis:28} {m[nazev]:7.3f} s  {ns(m[nazev]):6.2f} ns/crate")
for nazev, popis in [("hra-barvy", "game's coloured lines"), ("hra-terminal", "game at a pseudo-terminal")]:
    print(f"  {popis:28} {m[nazev]:7.3f} s  {ns(m[nazev]):6.2f} ns/crate")
print(f"  coloured / plain, to /dev/null                          = {m['hra-barvy'] / m['hra-devnull']:.3f}")
for nazev, popis in [("vlastni", "the game's generator alone"), ("po_slove", "in place, a word a step"),
                     ("generator_r", "random_r calls alone"), ("generator", "rand() calls alone")]:
    print(f"  to /dev/null: game / {popis:28}          = {m['hra-devnull'] / m[nazev]:.3f}")
print(f"  to a pipe:    game / (the game's generator + pipe alone) = {m['hra-roura'] / (m['vlastni'] + m['roura']):.3f}")
print(f"  printf rendition / rand() calls alone                   = {m['printf'] / m['generator']:.3f}")
print(f"  peak memory: {pamet10} KiB for 10 crates, {pametn} KiB for {n}: {pametn - pamet10:+d} KiB")
PY
