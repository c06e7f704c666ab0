// How fast the page shows a turn of N crates (100000 unless given), beside
// how fast xterm.js alone, a terminal made as the page makes its own, shows
// the same bytes written to it at once: the floor the page stands on. In Debian's Chromium, the site served by a
// plain static server; rounds interleaved, medians kept.
//
//   node bench/web.mjs [N] [ROUNDS]
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

const koren = resolve(new URL("..", import.meta.url).pathname);
const web = join(koren, "build/web");
const { chromium } = createRequire(join(web, "npm/node_modules/"))("playwright-core");
const N = Number(process.argv[2] ?? 100000);
const KOL = Number(process.argv[3] ?? 7);

const server = await new Promise((hotovo) => {
  const proces = spawn(
    "python3",
    ["-u", "-m", "http.server", "--bind", "127.0.0.1", "-d", join(web, "stranka"), "0"],
    { stdio: ["ignore", "pipe", "ignore"] },
  );
  proces.stdout.on("data", (data) => {
    const port = /port (\d+)/.exec(data.toString());
    if (port) hotovo({ proces, adresa: `http://127.0.0.1:${port[1]}/` });
  });
});
const prohlizec = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });

// The page's second turn: from the Enter after the count until the
// terminal has parsed the turn's last line and its pause. What the terminal was given
// meanwhile is kept, for xterm.js alone.
async function hra(page) {
  await page.goto(server.adresa);
  await page.waitForFunction(() => window.terminal);
  const obrazovka = (text) =>
    page.waitForFunction(
      (text) => {
        const b = window.terminal.buffer.active;
        for (let y = 0; y < window.terminal.rows; y++)
          if (b.getLine(b.viewportY + y).translateToString(true).includes(text)) return true;
        return false;
      },
      text,
      { timeout: 120000 },
    );
  await obrazovka("(ENTER)");
  await page.keyboard.press("Enter");
  // A first turn of as many crates, not timed: the browser has compiled
  // what it runs by the second, as in any game that goes on.
  await obrazovka("(0 - 2 miliardy): ");
  await page.keyboard.type(String(N));
  await page.keyboard.press("Enter");
  await obrazovka(`${N}. bedna -> `);
  await obrazovka("Stisknete cokoliv pro pokracovani");
  await page.keyboard.press("Enter");
  await obrazovka("To znamena");
  await page.keyboard.press("Enter");
  await obrazovka("(0 - 2 miliardy): ");
  await page.keyboard.type(String(N));
  const konec = `${N}. bedna -> `;
  await page.evaluate((konec) => {
    const t = window.terminal;
    window.zapsano = [];
    const zapsat = t.write.bind(t);
    t.write = (data, hotovo) => {
      if (window.zacatek !== undefined) window.zapsano.push(typeof data === "string" ? new TextEncoder().encode(data) : data.slice());
      zapsat(data, hotovo);
    };
    t.onData((d) => {
      if (d === "\r") window.zacatek = performance.now();
    });
    window.hotovo = new Promise((splnit) => {
      t.onWriteParsed(() => {
        const b = t.buffer.active;
        let s = "";
        for (let y = 0; y < t.rows; y++) s += b.getLine(b.viewportY + y).translateToString(true) + "\n";
        if (s.includes(konec) && s.includes("Stisknete cokoliv pro pokracovani")) splnit(performance.now());
      });
    });
  }, konec);
  await page.keyboard.press("Enter");
  return page.evaluate(async () => (await window.hotovo) - window.zacatek);
}

// The same bytes written at once to a new terminal of the same size.
async function samotnyXterm(page) {
  return page.evaluate(async () => {
    const kusy = window.zapsano;
    const vse = new Uint8Array(kusy.reduce((n, k) => n + k.length, 0));
    let i = 0;
    for (const k of kusy) {
      vse.set(k, i);
      i += k.length;
    }
    const misto = document.getElementById("terminal");
    misto.replaceChildren();
    // The page's terminal as the page makes it (screen-reader mode too).
    const t = new window.terminal.constructor({ ...window.terminal.options });
    t.open(misto);
    const zacatek = performance.now();
    await new Promise((hotovo) => t.write(vse, hotovo));
    return performance.now() - zacatek;
  });
}

const casy = { stranka: [], xterm: [] };
for (let kolo = 0; kolo < KOL; kolo++) {
  const page = await prohlizec.newPage({ viewport: { width: 1000, height: 700 } });
  casy.stranka.push(await hra(page));
  casy.xterm.push(await samotnyXterm(page));
  await page.close();
}
await prohlizec.close();
server.proces.kill();

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const s = median(casy.stranka);
const x = median(casy.xterm);
console.log(`${N} crates, ${KOL} rounds, medians:`);
console.log(`  the page's turn:  ${s.toFixed(0)} ms`);
console.log(`  xterm.js alone:   ${x.toFixed(0)} ms`);
console.log(`  ratio:            ${(s / x).toFixed(2)}`);
