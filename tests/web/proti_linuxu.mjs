// For the page's browser tests: games played on the page and, for the same
// second and keys, by the Linux game on a pseudo-terminal of the page's
// columns and rows (hra_v_terminalu.py), shown by xterm.js without a
// screen; and the page's screen read as rows of text and colour.
import xtermHeadless from "@xterm/headless";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { koren } from "./prohlizece.mjs";

const { Terminal } = xtermHeadless;

// The second every game here is seeded with: 2026-12-12 16:30:00 UTC.
export const kSekunda = 1797093000;

// A screen as rows of text and of each cell's foreground colour; with
// `cely`, every line of the buffer, its background too, and the cursor.
// Runs in the page as well: it must stand alone.
export function obrazovka({ terminal = window.terminal, cely }) {
  const buffer = terminal.buffer.active;
  const radky = [];
  const od = cely ? 0 : buffer.viewportY;
  const po = cely ? buffer.length : buffer.viewportY + terminal.rows;
  for (let y = od; y < po; y++) {
    const radek = buffer.getLine(y);
    let text = "";
    const barvy = [];
    for (let x = 0; x < terminal.cols; x++) {
      const bunka = radek.getCell(x);
      text += bunka.getChars() || " ";
      let barva = `${bunka.getFgColorMode()}.${bunka.getFgColor()}`;
      if (cely) barva += `/${bunka.getBgColorMode()}.${bunka.getBgColor()}`;
      barvy.push(barva);
    }
    radky.push(`${text} | ${barvy.join(" ")}`);
  }
  if (cely) radky.push(`cursor ${buffer.cursorX},${buffer.cursorY}`);
  return radky;
}
export const obrazovkaStranky = (s, cely = false) => s.vyhodnotit(obrazovka, { cely });

// The Linux game on a pseudo-terminal for `kroky`, its clock at `sekunda`,
// shown by xterm.js of the page's size: the screen and the whole buffer at
// the end of each step.
export async function linux(kroky, sekunda, sloupcu, radku) {
  const slozka = mkdtempSync(join(tmpdir(), "truhly-"));
  const soubor = join(slozka, "kroky.json");
  writeFileSync(soubor, JSON.stringify(kroky));
  const beh = spawnSync(
    "python3",
    [join(koren, "tests/web/hra_v_terminalu.py"), soubor, String(sloupcu), String(radku), join(koren, "build/truhlovypraskovac")],
    {
      env: { ...process.env, LD_PRELOAD: join(koren, "build/libpevna_sekunda.so"), PEVNA_SEKUNDA: String(sekunda) },
      maxBuffer: 1 << 30,
    },
  );
  rmSync(slozka, { recursive: true });
  if (beh.status !== 0) throw new Error(`the Linux game: ${beh.stderr}`);
  const konce = beh.stderr.toString().trim().split("\n").map(Number);
  const terminal = new Terminal({ cols: sloupcu, rows: radku, scrollback: 1000, allowProposedApi: true });
  const kroku = [];
  let od = 0;
  for (const konec of konce) {
    await new Promise((hotovo) => terminal.write(beh.stdout.subarray(od, konec), hotovo));
    od = konec;
    kroku.push({ obrazovka: obrazovka({ terminal }), buffer: obrazovka({ terminal, cely: true }) });
  }
  return kroku;
}

// The Linux game through a pipe for the keys `klavesy` (Enter as \r), its
// clock at `sekunda`: all it wrote, as text.
export function linuxPresRouru(klavesy, sekunda) {
  const beh = spawnSync(join(koren, "build/truhlovypraskovac"), {
    input: klavesy.replaceAll("\r", "\n"),
    env: { ...process.env, LD_PRELOAD: join(koren, "build/libpevna_sekunda.so"), PEVNA_SEKUNDA: String(sekunda) },
  });
  if (beh.status !== 0) throw new Error(`the Linux game: ${beh.stderr}`);
  return beh.stdout.toString();
}

// Waits until the page's screen shows every one of `texty`, or, for none,
// until the game has ended.
export function dockat(s, texty, limit = 60000) {
  if (texty.length === 0) return s.cekat(() => document.querySelector("main").dataset.hra === "skoncila", null, limit);
  return s.cekat(
    (texty) => {
      // The screen as text, a line the terminal wrapped joined to the
      // row before it.
      const t = window.terminal;
      if (!t?.buffer) return false; // the page's scripts not yet there
      const b = t.buffer.active;
      let obsah = "";
      for (let y = 0; y < t.rows; y++) {
        const radek = b.getLine(b.viewportY + y);
        const dalsi = b.getLine(b.viewportY + y + 1);
        obsah += dalsi?.isWrapped ? radek.translateToString(false) : radek.translateToString(true) + "\n";
      }
      return texty.every((text) => obsah.includes(text));
    },
    texty,
    limit,
  );
}

// The steps on the page: the screen and the whole buffer at the end of each.
async function strankou(s, kroky, psat) {
  const kroku = [];
  for (const [texty, klavesy] of kroky) {
    await dockat(s, texty);
    kroku.push({ obrazovka: await obrazovkaStranky(s), buffer: await obrazovkaStranky(s, true) });
    if (klavesy) await psat(klavesy);
  }
  return kroku;
}

export const velikostTerminalu = (s) => s.vyhodnotit(() => [window.terminal.cols, window.terminal.rows]);

// Where two screens differ, or null.
export function rozdil(a, b) {
  if (a.length !== b.length) return `${a.length} lines against ${b.length}`;
  const i = a.findIndex((radek, j) => radek !== b[j]);
  return i < 0 ? null : `line ${i}:\n  linux: ${b[i]}\n  page:  ${a[i]}`;
}

// Plays `kroky` on the page (keys typed by `psat`, a player's keyboard
// unless given) and holds every screen and buffer to the Linux game's.
export async function porovnat(s, kroky, sekunda = kSekunda, psat = (klavesy) => s.psat(klavesy)) {
  const kroku = await strankou(s, kroky, psat);
  const [sloupcu, radku] = await velikostTerminalu(s);
  const ocekavane = await linux(kroky, sekunda, sloupcu, radku);
  assert.equal(kroku.length, ocekavane.length, "steps");
  for (let i = 0; i < kroku.length; i++) {
    const r = rozdil(kroku[i].obrazovka, ocekavane[i].obrazovka) ?? rozdil(kroku[i].buffer, ocekavane[i].buffer);
    assert.equal(r, null, `at ${sloupcu}x${radku}, step ${i}: ${r}`);
  }
}

// Games: the texts each step waits for, then the keys it types.
export const kZadani = ["(0 - 2 miliardy): "];
export const kBedny = (n) => [`${n}. bedna -> `, "Stisknete cokoliv pro pokracovani"];
export const kSouhrn = ["To znamena", "Stisknete cokoliv pro pokracovani"];
export const kKonec = ["Stisknete cokoliv pro ukonceni"];
