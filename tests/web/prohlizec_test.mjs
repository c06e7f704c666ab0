// The web page played in Debian's Chromium, Firefox ESR and WebKitGTK, as a
// player plays it, against the Linux game played on a pseudo-terminal of
// the page's columns and rows for the same second and keys: every screen
// the same, cell for cell, text and colour, and after each step the whole
// buffer (scrollback too) as xterm.js given every byte the Linux game
// wrote. In Chromium also: a new game and Ctrl+C during the longest turns,
// phones held either way, a game host's frame, the keys the page takes
// for itself (Tab, Ctrl+V, pasting), a strict content policy, a page that
// cannot start, axe-core's checks, and a screenshot (build/web.png).
//
//   node web/prohlizec_test.mjs [ENGINE...]    (chromium firefox webkit)
//
// From the source tree, after tools/test-web.sh has built build/web and
// the Linux game with build/libpevna_sekunda.so.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { koren, server, spustit, stranka, vyzadat, vyzadatKontroly } from "./prohlizece.mjs";

const { Terminal } = vyzadat("@xterm/headless");

let selhani = 0;
function overit(podminka, co) {
  console.log(`${podminka ? "ok" : "FAILED"}: ${co}`);
  if (!podminka) selhani++;
}

// A screen as rows of text and of each cell's foreground colour; with
// `cely`, every line of the buffer, its background too, and the cursor.
// Runs in the page as well: it must stand alone.
function obrazovka({ terminal = window.terminal, cely }) {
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
const obrazovkaStranky = (s, cely = false) => s.vyhodnotit(obrazovka, { cely });

// The Linux game on a pseudo-terminal for `kroky` (see hra_v_terminalu.py),
// its clock at `sekunda`, shown by xterm.js of the page's size: the screen
// and the whole buffer at the end of each step.
async function linux(kroky, sekunda, sloupcu, radku) {
  const soubor = join(mkdtempSync(join(tmpdir(), "truhly-")), "kroky.json");
  writeFileSync(soubor, JSON.stringify(kroky));
  const beh = spawnSync(
    "python3",
    [join(koren, "tests/web/hra_v_terminalu.py"), soubor, String(sloupcu), String(radku), join(koren, "build/truhlovypraskovac")],
    {
      env: { ...process.env, LD_PRELOAD: join(koren, "build/libpevna_sekunda.so"), PEVNA_SEKUNDA: String(sekunda) },
      maxBuffer: 1 << 30,
    },
  );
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

// Waits until the page's screen shows every one of `texty`, or, for none,
// until the game has ended.
function dockat(s, texty, limit = 60000) {
  if (texty.length === 0)
    return s.cekat(() => document.querySelector("main").dataset.hra === "skoncila", null, limit);
  return s.cekat(
    (texty) => {
      const t = window.terminal;
      const b = t.buffer.active;
      let obsah = "";
      for (let y = 0; y < t.rows; y++) {
        const radek = b.getLine(b.viewportY + y);
        const dalsi = b.getLine(b.viewportY + y + 1);
        // A line the terminal wrapped goes on in the next row.
        obsah += dalsi?.isWrapped ? radek.translateToString(false) : radek.translateToString(true) + "\n";
      }
      return texty.every((text) => obsah.includes(text));
    },
    texty,
    limit,
  );
}

// The steps on the page: the screen and the whole buffer at the end of each.
async function strankou(s, kroky, psat = (klavesy) => s.psat(klavesy)) {
  const kroku = [];
  for (const [texty, klavesy] of kroky) {
    await dockat(s, texty);
    kroku.push({ obrazovka: await obrazovkaStranky(s), buffer: await obrazovkaStranky(s, true) });
    if (klavesy) await psat(klavesy);
  }
  return kroku;
}

const velikostTerminalu = (s) => s.vyhodnotit(() => [window.terminal.cols, window.terminal.rows]);

function rozdil(a, b) {
  if (a.length !== b.length) return `${a.length} lines against ${b.length}`;
  const i = a.findIndex((radek, j) => radek !== b[j]);
  return i < 0 ? null : `line ${i}:\n  linux: ${b[i]}\n  page:  ${a[i]}`;
}

async function porovnat(s, nazev, kroky, sekunda, psat) {
  const kroku = await strankou(s, kroky, psat);
  const [sloupcu, radku] = await velikostTerminalu(s);
  const ocekavane = await linux(kroky, sekunda, sloupcu, radku);
  let chyba = kroku.length === ocekavane.length ? null : `${kroku.length} steps`;
  for (let i = 0; !chyba && i < kroku.length; i++) {
    const r = rozdil(kroku[i].obrazovka, ocekavane[i].obrazovka) ?? rozdil(kroku[i].buffer, ocekavane[i].buffer);
    if (r) chyba = `step ${i}, ${r}`;
  }
  if (chyba) console.log(`  ${chyba}`);
  overit(!chyba, `${nazev}: every screen and buffer as the Linux game's at ${sloupcu}x${radku} (${kroky.length} steps)`);
}

// Games: the texts each step waits for, then the keys it types.
const kZadani = ["(0 - 2 miliardy): "];
const kBedny = (n) => [`${n}. bedna -> `, "Stisknete cokoliv pro pokracovani"];
const kSouhrn = ["To znamena", "Stisknete cokoliv pro pokracovani"];
const kKonec = ["Stisknete cokoliv pro ukonceni"];
const dvaTahy = [
  [["(ENTER)"], "\r"],
  [kZadani, "37\r"],
  [kBedny(37), "\r"],
  [kSouhrn, "\r"],
  [kZadani, "5x\x7f\r"], // a key taken back
  [kBedny(5), "\r"],
  [kSouhrn, "\r"],
  [kZadani, "0\r"],
  [kKonec, "\r"],
  [[], ""],
];
// Line editing: Ctrl+U kills the line, Ctrl+W erases a word.
const upravy = [
  [["(ENTER)"], "\r"],
  [kZadani, "123\x154\r"],
  [kBedny(4), "\r"],
  [kSouhrn, "\r"],
  [kZadani, "777\x172\r"],
  [kBedny(2), "\r"],
];
// A turn long enough that the page leaves most of it out.
const dlouhyTah = [
  [["(ENTER)"], "\r"],
  [kZadani, "20000\r"],
  [kBedny(20000), "\r"],
  [kSouhrn, "\r"],
  [kZadani, "0\r"],
  [kKonec, ""],
];
const ctrlD = [[["(ENTER)"], "\r"], [kZadani, "\x04"], [kKonec, ""], [[], ""]];
// Ctrl+C once the digits are echoed: typed at once with them, it would
// throw away their echo, which the terminal had not written yet.
const ctrlC = [[["(ENTER)"], "\r"], [kZadani, "12"], [["(0 - 2 miliardy): 12"], "\x03"], [[], ""]];
const prvniTah = [[["(ENTER)"], "\r"], [kZadani, "300\r"], [kBedny(300), ""]];

const sekunda = 1797093000; // 2026-12-12 16:30:00 UTC
const web = await server();
const adresa = `${web.adresa}?sekunda=${sekunda}`;

const otevrit = async (prohlizec, viewport = { width: 1000, height: 700 }, url = adresa, moznosti) => {
  const s = await prohlizec.novaStranka(viewport, moznosti);
  await s.jit(url);
  await s.cekat(() => Boolean(window.terminal?.buffer));
  return s;
};

// The number of the highest crate on the screen.
const nejvyssiBedna = (s) =>
  s.vyhodnotit(() => {
    const b = window.terminal.buffer.active;
    let nejvyssi = 0;
    for (let y = 0; y < window.terminal.rows; y++) {
      const m = /^(\d+)\. bedna/.exec(b.getLine(b.viewportY + y).translateToString(true));
      if (m) nejvyssi = Math.max(nejvyssi, Number(m[1]));
    }
    return nejvyssi;
  });

// A turn of 100000000 crates begun, and crates going by.
async function dlouhyTahBezi(s) {
  await dockat(s, kZadani);
  await s.psat("100000000\r");
  await s.cekat(() => / \d{5,}\. bedna -> /.test(" " + document.querySelector(".xterm-rows").textContent));
}

async function jenChromium(prohlizec) {
  // The site's size, and nothing loaded from elsewhere.
  const velikost = readdirSync(stranka).reduce((soucet, s) => soucet + statSync(join(stranka, s)).size, 0);
  overit(velikost <= 2 * 1024 * 1024, `the site is ${velikost} bytes, at most 2 MB`);

  let s = await otevrit(prohlizec);
  let page = s.page;
  const chyby = [];
  page.on("console", (zprava) => zprava.type() === "error" && chyby.push(zprava.text()));
  page.on("pageerror", (chyba) => chyby.push(chyba.message));
  const cizi = [];
  page.on("request", (p) => !p.url().startsWith(web.adresa) && cizi.push(p.url()));
  await dockat(s, ["(ENTER)"]);
  overit((await page.evaluate(() => document.documentElement.lang)) === "cs", "the page's language");
  overit((await page.title()) === "truhlovypraskovac", "the page's title");
  const politika = await page.evaluate(
    () => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? "",
  );
  const skripty = /script-src ([^;]*)/.exec(politika)?.[1] ?? "";
  overit(
    /default-src 'self'/.test(politika) &&
      /object-src 'none'/.test(politika) &&
      /'wasm-unsafe-eval'/.test(skripty) &&
      !/unsafe-inline|unsafe-eval'/.test(skripty.replace("'wasm-unsafe-eval'", "")),
    `a strict content policy (${politika})`,
  );
  await page.screenshot({ path: join(koren, "build/web.png") });
  const barvy = await page.evaluate(() =>
    [...document.querySelectorAll(".xterm-rows span")]
      .filter((s) => /^[1-4]\. /.test(s.textContent))
      .map((s) => [...s.classList].find((c) => c.startsWith("xterm-fg-"))),
  );
  overit(barvy.join(" ") === "xterm-fg-7 xterm-fg-4 xterm-fg-5 xterm-fg-3", `the intro's tiers in their colours (${barvy})`);
  const cteni = await page
    .waitForFunction(() => document.querySelector(".xterm-accessibility-tree")?.textContent.includes("Princip je jednoduchy."))
    .then(() => true, () => false);
  overit(cteni, "the text in the accessibility tree");
  overit(await axe(page), "axe-core finds nothing at the intro");
  // Contrast: every colour the game uses against the black background.
  const kontrast = await page.evaluate(() => {
    const t = window.terminal.options.theme;
    const svetlost = (barva) => {
      const [r, g, b] = [1, 3, 5].map((i) => parseInt(barva.substr(i, 2), 16) / 255).map((v) =>
        v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4,
      );
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    return Math.min(...["white", "blue", "magenta", "yellow", "brightWhite"].map((n) => (svetlost(t[n]) + 0.05) / 0.05));
  });
  overit(kontrast >= 4.5, `the game's colours at least 4.5:1 against black (${kontrast.toFixed(2)})`);

  // A turn under the policy: coloured, and nothing refused.
  await s.psat("\r");
  await dockat(s, kZadani);
  await s.psat("40\r");
  await dockat(s, kBedny(40));
  // The rows are drawn at the frame after the terminal has the text.
  const barevne = await page
    .waitForFunction(() => {
      const tridy = [...document.querySelectorAll(".xterm-rows span")]
        .filter((s) => / bedna -> /.test(s.parentNode.textContent))
        .flatMap((s) => [...s.classList]);
      return tridy.includes("xterm-fg-7") && tridy.includes("xterm-fg-15");
    }, null, { timeout: 5000 })
    .then(() => true, () => false);
  overit(barevne, "the crate lines in their colours");
  for (const klavesy of ["\r", "\r", "0\r"]) await s.psat(klavesy);
  await dockat(s, kKonec);
  overit(await axe(page), "axe-core finds nothing at the final statement");
  overit(chyby.length === 0, `no console error, no refusal by the policy (${chyby.join("; ")})`);
  overit(cizi.length === 0, `nothing loaded from elsewhere (${cizi.join(" ")})`);

  // The end of the game is shown, and Enter starts a new one.
  await s.psat("\r");
  await dockat(s, []);
  const konec = await page.evaluate(() => document.getElementById("stav").textContent);
  overit(/Hra skoncila/.test(konec) && (await page.isVisible("#stav")), `the page says the game has ended ("${konec}")`);
  await s.psat("\r");
  await dockat(s, ["(ENTER)"]);
  overit((await page.evaluate(() => document.querySelector("main").dataset.hra)) === "bezi", "Enter after the end starts a new game");

  // Nova hra during the longest turns: the new game's first screen and
  // buffer as a fresh page's.
  const cerstva = await obrazovkaStranky(s, true);
  await s.psat("\r");
  await dlouhyTahBezi(s);
  await page.click("#nova-hra");
  await dockat(s, ["(ENTER)"]);
  overit(!rozdil(await obrazovkaStranky(s, true), cerstva), "Nova hra during a long turn: a first screen as a fresh page's");

  // Ctrl+C during the longest turn: ^C shown whole, and the turn stopped.
  let cele = 0;
  for (let i = 0; i < 8; i++) {
    await s.psat("\r");
    await dlouhyTahBezi(s);
    await page.keyboard.press("Control+c");
    await dockat(s, []);
    const text = (await obrazovkaStranky(s)).map((radek) => radek.split(" | ")[0].trimEnd()).join("\n");
    if (text.includes("^C") && !/\d+m|\[\d/.test(text)) cele++;
    else console.log(`  after Ctrl+C: ${text}`);
    await page.click("#nova-hra");
    await dockat(s, ["(ENTER)"]);
  }
  overit(cele === 8, `Ctrl+C during a long turn showed ^C whole in ${cele} of 8`);
  await s.zavrit();

  s = await otevrit(prohlizec);
  await porovnat(s, "Ctrl+D at the count prompt", ctrlD, sekunda);
  await s.zavrit();
  s = await otevrit(prohlizec);
  await porovnat(s, "Ctrl+C at the count prompt", ctrlC, sekunda);
  await s.zavrit();
  s = await otevrit(prohlizec, undefined, pathToFileURL(join(stranka, "index.html")).href);
  overit((await s.vyhodnotit(() => document.querySelector("main").dataset.hra)) === "bezi", "opened from disk, the game runs");
  await s.zavrit();

  // A long turn: the page's event loop measured by its own timer.
  s = await otevrit(prohlizec, undefined, web.adresa);
  page = s.page;
  await dockat(s, ["(ENTER)"]);
  await page.evaluate(() => {
    window.mereni = { nejdelsi: 0, posledni: performance.now() };
    setInterval(() => {
      const ted = performance.now();
      window.mereni.nejdelsi = Math.max(window.mereni.nejdelsi, ted - window.mereni.posledni);
      window.mereni.posledni = ted;
    }, 10);
  });
  await s.psat("\r");
  await dlouhyTahBezi(s);
  const a = await nejvyssiBedna(s);
  await s.cekat((a) => {
    const b = window.terminal.buffer.active;
    for (let y = 0; y < window.terminal.rows; y++) {
      const m = /^(\d+)\. bedna/.exec(b.getLine(b.viewportY + y).translateToString(true));
      if (m && Number(m[1]) > a + 1000000) return true;
    }
    return false;
  }, a);
  overit((await nejvyssiBedna(s)) > a, `crates go by (${a}, then ${await nejvyssiBedna(s)})`);
  const stisk = Date.now();
  await page.keyboard.press("Control+c");
  await dockat(s, []);
  const zastaveni = Date.now() - stisk;
  overit(zastaveni <= 1000, `Ctrl+C ended the long turn in ${zastaveni} ms`);
  const mezera = await page.evaluate(() => window.mereni.nejdelsi);
  overit(mezera <= 250, `the longest gap in the page's event loop: ${Math.round(mezera)} ms`);
  await s.zavrit();

  await klavesyStranky(prohlizec);
  await telefony(prohlizec);
  await stolni(prohlizec);
  await hostitel(prohlizec);
  await nespusti(prohlizec);
}

// axe-core's checks on the page as it is: true where it finds nothing.
async function axe(page) {
  const zdroj = readFileSync(vyzadatKontroly.resolve("axe-core/axe.min.js"), "utf8");
  const vysledek = await page.evaluate(async (zdroj) => {
    if (!window.axe) (0, eval)(zdroj);
    const { violations } = await window.axe.run(document);
    return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  }, zdroj);
  if (vysledek.length) console.log(`  axe: ${vysledek.join("; ")}`);
  return vysledek.length === 0;
}

// Tab, Ctrl+V and pasting.
async function klavesyStranky(prohlizec) {
  const s = await otevrit(prohlizec, undefined, adresa, { permissions: ["clipboard-read", "clipboard-write"] });
  const page = s.page;
  await dockat(s, ["(ENTER)"]);
  await s.psat("\r");
  await dockat(s, kZadani);
  const radekVyzvy = () =>
    page.evaluate(() => {
      const b = window.terminal.buffer.active;
      return b.getLine(b.baseY + b.cursorY).translateToString(true);
    });
  const vyzva = await radekVyzvy();
  for (const [klavesa, nazev] of [["Tab", "Tab"], ["Shift+Tab", "Shift+Tab"]]) {
    await page.evaluate(() => window.terminal.focus());
    await page.keyboard.press(klavesa);
    const fokus = await page.evaluate(() => document.activeElement?.tagName);
    overit(fokus === "BUTTON" && (await radekVyzvy()) === vyzva, `${nazev} moves the focus to a button (${fokus}) and types nothing`);
  }
  // Focus elsewhere is shown, and a click on the margin brings it back.
  const ztlumeny = await s
    .cekat(() => Number(getComputedStyle(document.getElementById("terminal")).opacity) < 1, null, 5000)
    .then(() => true, () => false);
  const napoveda = await page.evaluate(() => getComputedStyle(document.getElementById("hra"), "::after").content);
  overit(ztlumeny && /Klepnete/.test(napoveda), `without the focus the terminal is dimmed, with a hint (${napoveda})`);
  await page.mouse.click(2, 300);
  overit((await page.evaluate(() => document.activeElement === window.terminal.textarea)), "a click on the margin gives the terminal the focus");

  // Ctrl+V pastes.
  await page.evaluate(() => navigator.clipboard.writeText("3"));
  await page.keyboard.press("Control+v");
  await s.psat("\r");
  await dockat(s, kBedny(3));
  overit(!(await page.evaluate(() => document.querySelector(".xterm-rows").textContent.includes("4. bedna"))), "Ctrl+V pasted 3, and 3 crates opened");
  await s.psat("\r");
  await dockat(s, kSouhrn);
  await s.psat("\r");
  await dockat(s, kZadani);

  // Control sequences pasted are shown, not obeyed.
  const pred = await obrazovkaStranky(s);
  await page.evaluate(() => navigator.clipboard.writeText("\u009b2J\u009bH\x1b[2J\x1b[H\x1b[31m"));
  await page.keyboard.press("Control+v");
  await dockat(s, ["^[[2J^[[H^[[2J^[[H^[[31m"]);
  const po = await obrazovkaStranky(s);
  const jine = po.filter((radek, i) => radek !== pred[i] && !radek.includes("(0 - 2 miliardy): ^[["));
  overit(jine.length === 0, "pasted C1 and escape sequences leave the screen as it was");
  await page.keyboard.press("Control+u");

  // A pasted megabyte: the page stays alive, the screen settles, and the
  // game asks again.
  await page.evaluate(() => navigator.clipboard.writeText("7".repeat(1 << 20)));
  await page.evaluate(() => {
    window.mereni = { nejdelsi: 0, posledni: performance.now() };
    window.hodiny = setInterval(() => {
      const ted = performance.now();
      window.mereni.nejdelsi = Math.max(window.mereni.nejdelsi, ted - window.mereni.posledni);
      window.mereni.posledni = ted;
    }, 10);
  });
  const zacatek = Date.now();
  await page.keyboard.press("Control+v");
  await s.cekat(() => {
    const b = window.terminal.buffer.active;
    const radek = b.getLine(b.baseY + b.cursorY).translateToString(true);
    return b.cursorX > 0 && /^7+$/.test(radek);
  }, null, 10000);
  // Settled once the cursor stays where it is.
  let misto = "";
  for (;;) {
    const ted = await page.evaluate(() => `${window.terminal.buffer.active.baseY},${window.terminal.buffer.active.cursorX}`);
    if (ted === misto) break;
    misto = ted;
    await page.waitForTimeout(100);
  }
  const usazeno = Date.now() - zacatek - 100;
  const mezera = await page.evaluate(() => (clearInterval(window.hodiny), window.mereni.nejdelsi));
  overit(mezera <= 100, `a pasted megabyte held the page up for ${Math.round(mezera)} ms at most`);
  overit(usazeno <= 2000, `the screen settled ${usazeno} ms after a megabyte was pasted`);
  await s.psat("\r");
  const znovu = await s
    .cekat(() => {
      const b = window.terminal.buffer.active;
      return b.getLine(b.baseY + b.cursorY).translateToString(true).endsWith("(0 - 2 miliardy): ") && !/7777/.test(document.querySelector(".xterm-rows").textContent);
    }, null, 10000)
    .then(() => true, () => false);
  overit(znovu, "after the megabyte and Enter, the game asks again");
  await s.zavrit();
}

// Phones held upright and sideways: a readable font, every row seen, the
// touch keys beside or below, a turn by them alone as the Linux game's,
// and text from the phone's own keyboard.
async function telefony(prohlizec) {
  for (const [sirka, vyska] of [[360, 740], [390, 844], [740, 360], [844, 390]]) {
    const s = await otevrit(prohlizec, { width: sirka, height: vyska }, adresa, { hasTouch: true, isMobile: true });
    const page = s.page;
    const rozmery = await page.evaluate(() => {
      const obrazovka = document.querySelector(".xterm-screen").getBoundingClientRect();
      const tlacitka = [...document.querySelectorAll("button")].map((b) => b.getBoundingClientRect());
      const prekryti = tlacitka.some(
        (b) => b.width > 0 && b.left < obrazovka.right && b.right > obrazovka.left && b.top < obrazovka.bottom && b.bottom > obrazovka.top,
      );
      return {
        pismo: window.terminal.options.fontSize,
        sloupcu: window.terminal.cols,
        radku: window.terminal.rows,
        uvnitr: obrazovka.bottom <= innerHeight && obrazovka.right <= innerWidth && obrazovka.top >= 0,
        prekryti,
        bokem: document.documentElement.scrollWidth > innerWidth,
        klavesy: getComputedStyle(document.getElementById("klavesy")).display,
      };
    });
    const nazev = `${sirka}x${vyska}`;
    console.log(`  ${nazev}: font ${rozmery.pismo} px, ${rozmery.sloupcu} columns, ${rozmery.radku} rows`);
    overit(rozmery.pismo >= 12, `${nazev}: font of ${rozmery.pismo} px`);
    overit(rozmery.uvnitr && !rozmery.prekryti && !rozmery.bokem, `${nazev}: every row in view, under no button, nothing to scroll sideways`);
    overit(rozmery.klavesy === "grid", `${nazev}: the touch keys`);
    const klepnout = async (text) => {
      for (const znak of text)
        await page.getByRole("button", { name: { "\r": "Enter", "\x7f": "Smazat" }[znak] ?? znak, exact: true }).tap();
    };
    const tahem = [[["(ENTER)"], "\r"], [kZadani, "49\x7f\r"], [kBedny(4), "\r"], [kSouhrn, "\r"], [kZadani, ""]];
    await porovnat(s, `${nazev}, a turn by the touch keys`, tahem, sekunda, klepnout);
    const fokus = await page.evaluate(() => document.querySelector("main").dataset.fokus);
    overit(fokus !== "ne", `${nazev}: playing by the touch keys, no sign of lost focus (${fokus})`);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.insertText", { text: "2" });
    await dockat(s, ["(0 - 2 miliardy): 2"], 10000).then(
      () => overit(true, `${nazev}: text inserted as a phone's keyboard does reaches the game`),
      () => overit(false, `${nazev}: text inserted as a phone's keyboard does reaches the game`),
    );
    await s.zavrit();
  }
}

// A desktop: 80 columns, at least 24 rows.
async function stolni(prohlizec) {
  const s = await otevrit(prohlizec, { width: 1280, height: 800 });
  const [sloupcu, radku] = await velikostTerminalu(s);
  overit(sloupcu === 80 && radku >= 24, `1280x800: ${sloupcu} columns and ${radku} rows`);
  await s.zavrit();
}

// The zip's page in a game host's frame, on another origin: one click into
// it, and the keys reach the game.
async function hostitel(prohlizec) {
  const { page } = await prohlizec.novaStranka({ width: 1000, height: 700 });
  await page.goto(`${web.jinyPuvod}ramec.html?src=${encodeURIComponent(adresa)}`);
  const ramec = page.frameLocator("iframe");
  await ramec.locator(".xterm-screen").waitFor();
  const okno = page.frames()[1];
  await okno.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent.includes("TRUHLOVYPRASKOVAC"));
  await page.mouse.click(400, 300);
  await page.keyboard.press("Enter");
  await page.keyboard.type("3");
  await page.keyboard.press("Enter");
  const hraje = await okno
    .waitForFunction(() => document.querySelector(".xterm-rows").textContent.includes("3. bedna -> "), null, { timeout: 30000 })
    .then(() => true, () => false);
  overit(hraje, "in a game host's frame, a turn plays after one click");
  const vejde = await okno.evaluate(() => {
    const r = document.querySelector(".xterm-screen").getBoundingClientRect();
    return r.right <= innerWidth && r.bottom <= innerHeight && window.terminal.cols === 80;
  });
  overit(vejde, "the terminal fits the frame");
  await page.context().close();
}

// Where the page cannot start: a message, no uncaught error, and the page
// does not say the game runs.
async function nespusti(prohlizec) {
  const pripady = [
    ["the game's script not loaded", {}, (page) => page.route("**/truhlovypraskovac.js", (r) => r.abort())],
    ["no WebAssembly", {}, (page) => page.addInitScript(() => delete window.WebAssembly)],
    ["JavaScript off", { javaScriptEnabled: false }, () => {}],
  ];
  for (const [nazev, moznosti, pripravit] of pripady) {
    const kontext = await prohlizec.prohlizec.newContext({ viewport: { width: 1000, height: 700 }, ...moznosti });
    const page = await kontext.newPage();
    const chyby = [];
    page.on("pageerror", (chyba) => chyby.push(chyba.message));
    await pripravit(page);
    await page.goto(adresa);
    await page.waitForLoadState("load");
    const zprava = await page.locator("#zprava:visible, noscript .zprava").first().textContent({ timeout: 10000 }).catch(() => "");
    const stav = await page.evaluate(() => document.querySelector("main").dataset.hra).catch(() => "?");
    overit(
      zprava.trim().length > 0 && chyby.length === 0 && stav !== "bezi",
      `${nazev}: the page says so ("${zprava.trim().slice(0, 60)}"), state ${stav}, ${chyby.length} uncaught errors`,
    );
    await kontext.close();
  }
}

const enginy = process.argv.slice(2);
for (const nazev of enginy.length ? enginy : ["chromium", "firefox", "webkit"]) {
  const prohlizec = await spustit(nazev);
  try {
    console.log(`${prohlizec.nazev} ${await prohlizec.verze()}`);
    let s = await otevrit(prohlizec);
    await porovnat(s, `${prohlizec.nazev}, two turns and the final statement`, dvaTahy, sekunda);
    await s.zavrit();
    s = await otevrit(prohlizec);
    await porovnat(s, `${prohlizec.nazev}, Ctrl+U and Ctrl+W`, upravy, sekunda);
    await s.zavrit();
    s = await otevrit(prohlizec);
    await porovnat(s, `${prohlizec.nazev}, a turn of 20000 crates`, dlouhyTah, sekunda);
    await s.zavrit();
    if (nazev === "chromium") await jenChromium(prohlizec);
  } finally {
    await prohlizec.zavrit();
  }
}
web.zavrit();
console.log(selhani === 0 ? "web page: passed" : `web page: FAILED ${selhani}`);
process.exit(selhani === 0 ? 0 : 1);
