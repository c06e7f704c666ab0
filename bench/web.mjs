// How fast the page shows a turn, in Chromium, Firefox ESR and WebKitGTK:
// a turn of N crates (10^6 unless given), the game's first (cold) and its
// second (warm), from the Enter to the turn's pause line on the screen,
// beside xterm.js alone, a terminal made as the page makes its own,
// parsing the same bytes written at once. After each turn the page's
// whole buffer must be that of @xterm/headless given every byte the Linux
// game wrote for the same second and keys. Then, in Chromium, a turn of
// 10^8 crates beside the web build's game under Node writing it to
// /dev/null, with the longest gap in the page's event loop through it,
// the time Ctrl+C takes to end such a turn, and the longest gap a pasted
// megabyte makes; and the web build's coloured lines (standard output
// made to count as a terminal) beside its plain ones. Rounds interleaved,
// medians.
//
//   node bench/web.mjs [N] [ROUNDS]
import { spawnSync } from "node:child_process";
import { mkdtempSync, openSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { join } from "node:path";
import { koren, server, spustit, web } from "../tests/web/prohlizece.mjs";

const N = Number(process.argv[2] ?? 1000000);
const KOL = Number(process.argv[3] ?? 3);
const sekunda = 1797093000;
// The tests' packages, where tests/web's own imports find them.
const { Terminal } = createRequire(join(koren, "tests/web/package.json"))("@xterm/headless");
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const tmp = mkdtempSync(join(tmpdir(), "truhly-"));

// The bytes the Linux game writes at a terminal, the echo of its keys
// among them, for two turns of `pocet` crates at `sekunda`, and where the
// first turn's and the second's begin and end (each from its clearing to
// its pause line).
function bajtyLinuxu(pocet) {
  const soubor = join(tmp, "terminal");
  const beh = spawnSync(join(koren, "build/bench/terminal"), ["-o", soubor, join(koren, "build/truhlovypraskovac")], {
    input: `\n${pocet}\n\n\n${pocet}\n\n\n0\n\n`,
    env: { ...process.env, TERM: "xterm", PEVNA_SEKUNDA: String(sekunda), LD_PRELOAD: join(koren, "build/libpevna_sekunda.so") },
  });
  if (beh.status !== 0) throw new Error(`the Linux game at a terminal: ${beh.stderr}`);
  const bajty = readFileSync(soubor);
  const pauza = Buffer.from("Stisknete cokoliv pro pokracovani");
  const smazani = Buffer.from("\x1b[H\x1b[2J\x1b[3J");
  const tahy = [];
  let od = 0;
  for (let i = 0; i < 2; i++) {
    const zacatek = bajty.indexOf(Buffer.from("Je to tu!"), od);
    const konec = bajty.indexOf(pauza, zacatek) + pauza.length;
    tahy.push([bajty.lastIndexOf(smazani, zacatek), konec]);
    od = bajty.indexOf(pauza, konec) + pauza.length; // past the summary
  }
  return { bajty, tahy };
}

// The whole buffer of a terminal, as in the page's test.
function buffer(jiny) {
  const terminal = jiny ?? window.terminal;
  const b = terminal.buffer.active;
  const radky = [];
  for (let y = 0; y < b.length; y++) {
    const radek = b.getLine(y);
    let text = "";
    for (let x = 0; x < terminal.cols; x++) {
      const c = radek.getCell(x);
      text += `${c.getChars() || " "}${c.getFgColorMode()}.${c.getFgColor()}/${c.getBgColor()}`;
    }
    radky.push(text);
  }
  return radky.join("\n") + `\ncursor ${b.cursorX},${b.cursorY}`;
}

async function ocekavanyBuffer(bajty, konec, sloupcu, radku) {
  const t = new Terminal({ cols: sloupcu, rows: radku, scrollback: 1000, allowProposedApi: true });
  for (let i = 0; i < konec; i += 1 << 20)
    await new Promise((hotovo) => t.write(bajty.subarray(i, Math.min(konec, i + (1 << 20))), hotovo));
  return buffer(t);
}

// Times the page's turn from the Enter after the count to its pause line.
async function tah(s, pocet) {
  await s.cekat(() => {
    const b = window.terminal.buffer.active;
    return b.getLine(b.baseY + b.cursorY).translateToString(true).endsWith("(0 - 2 miliardy): ");
  });
  await s.psat(String(pocet));
  await s.vyhodnotit((pocet) => {
    const t = window.terminal;
    window.konecTahu = undefined;
    const hlidka = t.onWriteParsed(() => {
      const b = t.buffer.active;
      const radek = (y) => b.getLine(b.baseY + y)?.translateToString(true) ?? "";
      if (radek(b.cursorY) === "Stisknete cokoliv pro pokracovani" && radek(b.cursorY - 4).startsWith(`${pocet}. bedna -> `)) {
        window.konecTahu = performance.now();
        hlidka.dispose();
      }
    });
    t.textarea.addEventListener("keydown", (u) => u.key === "Enter" && (window.zacatekTahu = performance.now()), {
      once: true,
      capture: true,
    });
  }, pocet);
  await s.psat("\r");
  await s.cekat(() => window.konecTahu !== undefined, null, 600000);
  return s.vyhodnotit(() => window.konecTahu - window.zacatekTahu);
}

// xterm.js alone in the same page: a new terminal with the page's options,
// over the page's, given the bytes at once.
async function samotnyXterm(s, bajty) {
  // Handed over in pieces of base64: a driver's messages have their limits.
  await s.vyhodnotit(() => (window.bajtyTahu = []));
  const b64 = Buffer.from(bajty).toString("base64");
  for (let i = 0; i < b64.length; i += 1 << 22)
    await s.vyhodnotit((kus) => window.bajtyTahu.push(kus), b64.slice(i, i + (1 << 22)));
  await s.vyhodnotit(() => {
    const text = atob(window.bajtyTahu.join(""));
    window.bajtyTahu = Uint8Array.from(text, (c) => c.charCodeAt(0));
    window.casXtermu = undefined;
    const misto = document.createElement("div");
    const puvodni = document.getElementById("terminal").getBoundingClientRect();
    Object.assign(misto.style, { position: "fixed", left: `${puvodni.left}px`, top: `${puvodni.top}px`,
      width: `${puvodni.width}px`, height: `${puvodni.height}px`, background: "#000" });
    document.body.append(misto);
    const t = new window.terminal.constructor({ ...window.terminal.options });
    t.open(misto);
    const zacatek = performance.now();
    t.write(window.bajtyTahu, () => requestAnimationFrame(() => (window.casXtermu = performance.now() - zacatek)));
  });
  await s.cekat(() => window.casXtermu !== undefined, null, 600000);
  const cas = await s.vyhodnotit(() => window.casXtermu);
  await s.vyhodnotit(() => document.body.lastElementChild.remove());
  return cas;
}

const sit = await server();
const linux = bajtyLinuxu(N);
console.log(`${N} crates a turn, ${KOL} rounds; the turn is ${linux.tahy[1][1] - linux.tahy[1][0]} bytes`);
let shoda = true;
for (const nazev of (process.env.ENGINY ?? "chromium firefox webkit").split(" ").filter(Boolean)) {
  const prohlizec = await spustit(nazev);
  const verze = await prohlizec.verze();
  const casy = { studeny: [], teply: [], xtermStudeny: [], xtermTeply: [] };
  for (let kolo = 0; kolo < KOL; kolo++) {
    const s = await prohlizec.novaStranka({ width: 1000, height: 700 });
    await s.jit(`${sit.adresa}?sekunda=${sekunda}`);
    await s.cekat(() => Boolean(window.terminal?.buffer));
    await s.cekat(() => Boolean(document.querySelector(".xterm-rows")?.textContent.includes("(ENTER)")));
    await s.psat("\r");
    casy.studeny.push(await tah(s, N));
    const [sloupcu, radku] = await s.vyhodnotit(() => [window.terminal.cols, window.terminal.rows]);
    if (kolo === 0) {
      const ocekavany = await ocekavanyBuffer(linux.bajty, linux.tahy[0][1], sloupcu, radku);
      const stranky = await s.vyhodnotit(buffer);
      if (stranky !== ocekavany) {
        shoda = false;
        console.log(`  ${prohlizec.nazev}: after the first turn, the buffer is not xterm.js's given every byte`);
      }
    }
    await s.psat("\r");
    await s.cekat(() => document.querySelector(".xterm-rows").textContent.includes("To znamena"));
    await s.psat("\r");
    casy.teply.push(await tah(s, N));
    casy.xtermStudeny.push(await samotnyXterm(s, linux.bajty.subarray(...linux.tahy[0])));
    casy.xtermTeply.push(await samotnyXterm(s, linux.bajty.subarray(...linux.tahy[1])));
    await s.zavrit();
  }
  await prohlizec.zavrit();
  const [a, b, c, d] = ["studeny", "teply", "xtermStudeny", "xtermTeply"].map((k) => median(casy[k]));
  console.log(`${prohlizec.nazev} ${verze}`);
  console.log(`  cold: the page ${a.toFixed(0)} ms, xterm.js alone ${c.toFixed(0)} ms: ${(a / c).toFixed(3)}`);
  console.log(`  warm: the page ${b.toFixed(0)} ms, xterm.js alone ${d.toFixed(0)} ms: ${(b / d).toFixed(3)}`);
}
console.log(shoda ? "every buffer as xterm.js's given every byte" : "BUFFERS DIFFER");

// The web build's game under Node, standard output /dev/null: the whole
// process's time, in ms; with `barvy`, standard output counts as a
// terminal, so that it writes its coloured lines.
function podNode(pocet, barvy) {
  const uzel = join(web, "uzel.mjs");
  const argumenty = barvy ? ["-e", "process.stdout.isTTY = true; import(process.argv[1])", uzel] : [uzel];
  const zacatek = performance.now();
  const beh = spawnSync("node", argumenty, {
    input: `\n${pocet}\n\n\n0\n\n`,
    stdio: ["pipe", openSync("/dev/null", "w"), "inherit"],
  });
  if (beh.status !== 0) throw new Error("the web build's game under Node failed");
  return performance.now() - zacatek;
}

// The page's event loop measured by its own timer: the longest gap since.
const meritMezery = (s) =>
  s.vyhodnotit(() => {
    window.mereni = { nejdelsi: 0, posledni: performance.now() };
    window.hodiny = setInterval(() => {
      const ted = performance.now();
      window.mereni.nejdelsi = Math.max(window.mereni.nejdelsi, ted - window.mereni.posledni);
      window.mereni.posledni = ted;
    }, 10);
  });
const nejdelsiMezera = (s) => s.vyhodnotit(() => (clearInterval(window.hodiny), window.mereni.nejdelsi));

// A fresh page of Chromium at the intro.
async function naUvodu(prohlizec) {
  const s = await prohlizec.novaStranka({ width: 1000, height: 700 });
  await s.jit(sit.adresa);
  await s.cekat(() => Boolean(window.terminal?.buffer));
  await s.cekat(() => Boolean(document.querySelector(".xterm-rows")?.textContent.includes("(ENTER)")));
  return s;
}

// 10^8 crates on the page in Chromium, and under Node; the longest gap in
// the page's event loop through the turn; how long Ctrl+C takes to end
// such a turn once crates go by; and how long a pasted megabyte holds the
// page up.
const kVelky = 100000000;
const velky = { stranka: [], node: [], mezera: [], ctrlC: [], vlozeni: [] };
const chromium = await spustit("chromium");
for (let kolo = 0; kolo < KOL; kolo++) {
  let s = await naUvodu(chromium);
  await s.psat("\r");
  await meritMezery(s);
  velky.stranka.push(await tah(s, kVelky));
  velky.mezera.push(await nejdelsiMezera(s));
  await s.zavrit();
  velky.node.push(podNode(kVelky, false));

  s = await naUvodu(chromium);
  await s.psat("\r");
  await s.cekat(() => document.querySelector(".xterm-rows").textContent.includes("(0 - 2 miliardy): "));
  await s.psat(`${kVelky}\r`);
  await s.cekat(() => / \d{6,}\. bedna -> /.test(" " + document.querySelector(".xterm-rows").textContent));
  const stisk = performance.now();
  await s.psat("\x03");
  await s.cekat(() => document.querySelector("main").dataset.hra === "skoncila", null, 60000);
  velky.ctrlC.push(performance.now() - stisk);
  await s.zavrit();

  s = await naUvodu(chromium);
  await s.psat("\r");
  await s.cekat(() => document.querySelector(".xterm-rows").textContent.includes("(0 - 2 miliardy): "));
  await meritMezery(s);
  await s.vyhodnotit(() => window.terminal.paste("7".repeat(1 << 20)));
  await s.cekat(() => {
    const b = window.terminal.buffer.active;
    return /^7{40}/.test(b.getLine(b.baseY + b.cursorY).translateToString(true));
  });
  velky.vlozeni.push(await nejdelsiMezera(s));
  await s.zavrit();
}
await chromium.zavrit();
const [vs, vn] = [median(velky.stranka), median(velky.node)];
console.log(`${kVelky} crates in Chromium: the page ${vs.toFixed(0)} ms, the game under Node to /dev/null ${vn.toFixed(0)} ms: ${(vs / vn).toFixed(2)}`);
console.log(`  the longest gap in the page's event loop through that turn: ${median(velky.mezera).toFixed(0)} ms`);
console.log(`  Ctrl+C during it (seen from the driver): ${median(velky.ctrlC).toFixed(0)} ms`);
console.log(`  a pasted megabyte held the page up for ${median(velky.vlozeni).toFixed(0)} ms at most`);

// The web build's coloured lines against its plain ones.
const kBarevne = 10000000;
const barevne = { barvy: [], bez: [] };
for (let kolo = 0; kolo < 2 * KOL + 1; kolo++) {
  barevne.barvy.push(podNode(kBarevne, true));
  barevne.bez.push(podNode(kBarevne, false));
}
const [b1, b2] = [median(barevne.barvy), median(barevne.bez)];
console.log(`${kBarevne} crates under Node: coloured ${b1.toFixed(0)} ms, plain ${b2.toFixed(0)} ms: ${(b1 / b2).toFixed(2)}`);
sit.zavrit();
