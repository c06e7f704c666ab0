// What the page gives its terminal of the game's output, the web
// platform's cut (src/vynechani.h, built to WebAssembly on its own) and the
// page's queue (web/vystup.js) together, against the same terminal given
// every byte: after any stream, the whole buffer (scrollback and screen,
// each cell's text, colours and attributes) and the cursor must be the
// same, and each newest screen shown while a turn runs must be the screen
// of the terminal given every byte so far.
//
//   node --test tests/web/vystup_test.mjs    (after cmake --build --preset web --target testy-webu)
import xtermHeadless from "@xterm/headless";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";
import { novyVystup } from "../../web/vystup.js";

const { Terminal } = xtermHeadless;
const rez = await createRequire(import.meta.url)("../../build/web/rez.js")();

const kHistorie = 1000; // xterm.js's scrollback, which the page keeps

// A write handed to the queue as the platform hands the game's: cut, with
// its marks. The echo of keys ({ozvena}) is handed as the line discipline
// hands it, as it is.
function predat(vystup, zapis) {
  if (zapis.ozvena !== undefined) {
    vystup.pridat(kodovat(zapis.ozvena));
    return;
  }
  const bajty = kodovat(zapis);
  const kde = rez._malloc(bajty.length);
  rez.HEAPU8.set(bajty, kde);
  rez._Rezat(kde, bajty.length, vystup.presah, vystup.radku);
  rez._free(kde);
  const od = rez._Vynechano();
  const barvy = (kde, delka) => rez.HEAPU8.slice(kde, kde + delka);
  vystup.pridat(bajty.subarray(od), {
    vynechano: od > 0 ? barvy(rez._Barvy(), rez._DelkaBarev()) : null,
    nahled:
      rez._Nahled() < 0 ? null : { od: rez._Nahled(), barvy: barvy(rez._BarvyNahledu(), rez._DelkaBarevNahledu()) },
  });
}

// The bytes a terminal given every byte is given.
const bajty = (zapis) => kodovat(zapis.ozvena ?? zapis);

function novyTerminal(sloupcu, radku) {
  return new Terminal({ cols: sloupcu, rows: radku, scrollback: kHistorie, convertEol: true, allowProposedApi: true });
}

function zapsat(terminal, data) {
  return new Promise((hotovo) => terminal.write(data, hotovo));
}

// The whole buffer and the cursor, a line of text and of attributes each.
function obsah(terminal) {
  const buffer = terminal.buffer.active;
  const radky = [];
  const bunka = buffer.getNullCell();
  for (let y = 0; y < buffer.length; y++) {
    const radek = buffer.getLine(y);
    const atributy = [];
    for (let x = 0; x < terminal.cols; x++) {
      radek.getCell(x, bunka);
      atributy.push(
        [bunka.getFgColorMode(), bunka.getFgColor(), bunka.getBgColorMode(), bunka.getBgColor(),
         bunka.isBold(), bunka.isDim(), bunka.isItalic(), bunka.isUnderline(), bunka.isInverse(),
         bunka.isStrikethrough()].join(","),
      );
    }
    radky.push(`${radek.isWrapped ? "+" : " "}${radek.translateToString()}|${atributy.join(" ")}`);
  }
  radky.push(`cursor ${buffer.cursorX},${buffer.cursorY} base ${buffer.baseY}`);
  return radky;
}

const kodovat = (text) => new TextEncoder().encode(text);
const kSmazat = "\x1b[H\x1b[2J\x1b[3J";
const kBarvy = ["\x1b[37m", "\x1b[34m", "\x1b[35m", "\x1b[33m"];
const kSlova = ["bezna", "vzacna", "epicka", "legendarni!"];

// Crate lines as the game writes them at a terminal, from `od` to `po`.
function bedny(od, po) {
  let text = "";
  for (let n = od; n <= po; n++) {
    const uroven = (n * 7919) % 4;
    text += `${n === od ? "" : "\x1b[97m"}${n}. bedna -> ${kBarvy[uroven]}${kSlova[uroven]}\n`;
  }
  return text;
}
const kZacatekTahu = kSmazat + "\x1b[97;40m======TRUHLOVYPRASKOVAC!======\n\nJe to tu!\n";
const kKonecTahu = "\x1b[97m\n==============================\n\nStisknete cokoliv pro pokracovani";
const tah = (pocet) => kZacatekTahu + bedny(1, pocet) + kKonecTahu;

// Streams, each as the writes the game makes (the last maybe cut short of
// its line end) and the echo of keys among them, for a terminal of 80 by
// 24 unless they say otherwise. `cele`: the stream holds what is not the
// game's own, so that from there on the terminal is given everything.
const kProudy = [
  ["a long turn", [tah(20000)]],
  ["a turn of as many lines as push a screen out", [tah(2 * 24 + kHistorie - 4)]],
  ["a turn ending at a screen's boundary", [kZacatekTahu + bedny(1, 2 * 24 + kHistorie - 3)]],
  ["a turn one line longer", [kZacatekTahu + bedny(1, 2 * 24 + kHistorie - 2)]],
  ["a turn one line shorter", [kZacatekTahu + bedny(1, 2 * 24 + kHistorie - 4)]],
  ["a short turn", [tah(30)]],
  // The game's output buffer is sent whenever what it writes next would
  // not fit: a write ends before a sequence, maybe inside a line.
  ["the game's writes of 256 KiB", rozdelit([tah(30000)], 262144)],
  ["keys typed during a long turn", [...rozdelit([tah(30000)], 262144).flatMap((zapis) => [zapis, { ozvena: "12\b \b\r\n" }])]],
  ["keys typed at the end of a turn", [tah(20000), { ozvena: "7".repeat(200) + "\r\n" }]],
  ["the background and attributes changed in the part left out",
    [kZacatekTahu + bedny(1, 3000) + "\x1b[44;1;4m" + bedny(3001, 6000) + "\x1b[22;3;7;9m" + bedny(6001, 6100) + "\x1b[38;5;208mx\x1b[48;2;1;2;3my\n" + bedny(6101, 9000)], { cele: true }],
  ["backgrounds and defaults in the part left out",
    [kZacatekTahu + bedny(1, 3000) + "\x1b[44m" + bedny(3001, 6000) + "\x1b[39;101m" + bedny(6001, 6100) + "\x1b[0;93m" + bedny(6101, 9000)]],
  ["a reset in the part left out", [tah(3000) + "\x1b[0m\n\x1b[97m" + bedny(1, 5000)]],
  ["a clearing in the part left out", [tah(5000) + kSmazat + tah(4000)]],
  ["a clearing among the last lines", [tah(5000) + kSmazat + tah(40)]],
  ["a clearing among the newest rows", [tah(5000) + kSmazat + tah(4)]],
  ["cursor moves in the part left out", [tah(3000) + "\x1b[5;10HX\x1b[2K\x1b[1;1H" + bedny(1, 5000)], { cele: true }],
  // Lines after it write over rows from before: where those were left
  // out, the newest screen would show what was never written there.
  ["the cursor's home without the clearing", [tah(3000) + "\x1b[Hx\n" + bedny(1, 2)], { cele: true }],
  ["a sequence that changes modes", [tah(3000) + "\x1b[?25l" + bedny(1, 5000) + "\x1b[?25h"], { cele: true }],
  ["a scroll region", [tah(3000) + "\x1b[3;20r" + bedny(1, 5000) + "\x1b[r" + bedny(1, 100)], { cele: true }],
  ["a scroll region among a write's last lines", [tah(3000), "\x1b[3;20r" + bedny(1, 5), bedny(6, 5000)], { cele: true }],
  ["an SGR parameter not known", [tah(3000) + "\x1b[4:3m" + bedny(1, 5000) + "\x1b[0m" + bedny(1, 3000)], { cele: true }],
  ["a C1 control", [tah(3000) + "\u009b31m" + bedny(1, 5000)], { cele: true }],
  ["text of several bytes", [kZacatekTahu + "žluťoučký kůň 😀\n".repeat(4000) + "konec"]],
  ["backspaces, tabs and carriage returns", [tah(2000) + "12\b \b3\tx\ry\n".repeat(3000) + "4"], { cele: true }],
  ["lines wider than the terminal", [kZacatekTahu + bedny(100000000, 100003000)], { sloupcu: 40, radku: 30 }],
  ["a phone's terminal", [tah(20000)], { sloupcu: 47, radku: 30 }],
];

// The game's writes cut before sequences into pieces of at most `nejvice`
// bytes (what the page's queue takes in while a turn runs).
function rozdelit(zapisy, nejvice) {
  const kusy = [];
  for (const text of zapisy) {
    if (text.ozvena !== undefined) {
      kusy.push(text);
      continue;
    }
    for (let i = 0; i < text.length; ) {
      const dalsi = text.lastIndexOf("\x1b", i + nejvice);
      const konec = i + nejvice >= text.length ? text.length : dalsi > i ? dalsi : i + nejvice;
      kusy.push(text.slice(i, konec));
      i = konec;
    }
  }
  return kusy;
}

// The rows of the screen alone.
function obrazovka(terminal) {
  return obsah(terminal).slice(terminal.buffer.active.baseY, -1);
}

// A queue for a new game's output.
function novaFronta(radku) {
  rez._Zacit();
  return novyVystup(radku, kHistorie);
}

for (const [nazev, zapisy, { sloupcu = 80, radku = 24, cele = false } = {}] of kProudy) {
  test(nazev, async () => {
    const vse = novyTerminal(sloupcu, radku);
    for (const zapis of zapisy) await zapsat(vse, bajty(zapis));

    // All written before the terminal takes any, as when the game is far
    // ahead; and a piece at a time, each write then taken.
    for (const spolu of [true, false]) {
      const terminal = novyTerminal(sloupcu, radku);
      const vystup = novaFronta(radku);
      let dano = 0;
      const vzit = async () => {
        for (let kus; (kus = vystup.vzit(32768)); dano += kus.length) await zapsat(terminal, kus);
      };
      for (const zapis of zapisy) {
        predat(vystup, zapis);
        if (!spolu) await vzit();
      }
      await vzit();
      assert.deepEqual(obsah(terminal), obsah(vse));
      const delka = zapisy.reduce((soucet, zapis) => soucet + bajty(zapis).length, 0);
      if (spolu && delka > 1e6 && !cele) assert.ok(dano < 200000, `the terminal was given ${dano} bytes`);
    }

    // While a long turn runs, in pieces of 64 KiB: after each the screen
    // shown the newest lines (the screen then as that of a terminal given
    // every byte so far), and all that waits taken now and then.
    const proud = [tah(20000), ...rozdelit(zapisy, 65536)];
    const postupne = novyTerminal(sloupcu, radku);
    const terminal = novyTerminal(sloupcu, radku);
    const vystup = novaFronta(radku);
    let nahledu = 0;
    for (const [i, zapis] of proud.entries()) {
      await zapsat(postupne, bajty(zapis));
      predat(vystup, zapis);
      const nahled = vystup.nahled();
      if (nahled) {
        nahledu++;
        await zapsat(terminal, nahled);
        assert.deepEqual(obrazovka(terminal), obrazovka(postupne), `the newest lines after write ${i}`);
      }
      if (i % 3 === 2) for (let kus; (kus = vystup.vzit(32768)); ) await zapsat(terminal, kus);
    }
    for (let kus; (kus = vystup.vzit(32768)); ) await zapsat(terminal, kus);
    assert.deepEqual(obsah(terminal), obsah(postupne), "with the newest lines shown");
    assert.ok(nahledu > 0, "no newest lines were shown");
  });
}

test("a piece never ends inside a sequence or a character", () => {
  const vystup = novaFronta(24);
  predat(vystup, ("\x1b[97mž" + "x".repeat(30) + "\x1b[34m").repeat(3000) + "\n");
  predat(vystup, bedny(1, 300));
  for (let kus; (kus = vystup.vzit(1000)); ) {
    const konec = kus.length - 1;
    assert.ok(kus[konec] === 0x0a || kus.length > 100000, "a piece ends at a line end");
  }
});
