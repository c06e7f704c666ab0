// The web page played in Debian's Chromium, as a player plays it, against
// the Linux game played on a pseudo-terminal of 80 by 24 for the same
// second and the same keys: every screen the same, cell for cell, text and
// colour. Also Ctrl+D, Ctrl+C, a new game, a long turn that leaves the page
// alive, the page opened from disk, the keys of a touch screen, a page that
// loads nothing from elsewhere, and a screenshot (build/web.png).
//
//   node web/prohlizec_test.mjs
//
// From the source tree, after tools/test-web.sh has built build/web and
// the Linux game with build/libpevna_sekunda.so.
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const koren = resolve(new URL("..", import.meta.url).pathname);
const web = join(koren, "build/web");
const stranka = join(web, "stranka");
const vyzadat = createRequire(join(web, "npm/node_modules/"));
const { chromium } = vyzadat("playwright-core");
const { Terminal } = vyzadat("@xterm/headless");

let selhani = 0;
function overit(podminka, co) {
  if (podminka) {
    console.log(`ok: ${co}`);
  } else {
    selhani++;
    console.log(`FAILED: ${co}`);
  }
}

// A screen as rows of text and of each cell's foreground colour. Runs in
// the page as well: it must stand alone.
function obrazovka(terminal) {
  const buffer = terminal.buffer.active;
  const radky = [];
  for (let y = 0; y < terminal.rows; y++) {
    const radek = buffer.getLine(buffer.viewportY + y);
    let text = "";
    const barvy = [];
    for (let x = 0; x < terminal.cols; x++) {
      const bunka = radek.getCell(x);
      text += bunka.getChars() || " ";
      barvy.push(`${bunka.getFgColorMode()}.${bunka.getFgColor()}`);
    }
    radky.push(`${text} | ${barvy.join(" ")}`);
  }
  return radky;
}

// The Linux game on a pseudo-terminal for `kroky` (see hra_v_terminalu.py),
// its clock at `sekunda`: the screen at the end of each step.
async function obrazovkyLinuxu(kroky, sekunda) {
  const soubor = join(mkdtempSync(join(tmpdir(), "truhly-")), "kroky.json");
  writeFileSync(soubor, JSON.stringify(kroky));
  const beh = spawnSync(
    "python3",
    [join(koren, "web/hra_v_terminalu.py"), soubor, join(koren, "build/truhlovypraskovac")],
    {
      env: {
        ...process.env,
        LD_PRELOAD: join(koren, "build/libpevna_sekunda.so"),
        PEVNA_SEKUNDA: String(sekunda),
      },
      maxBuffer: 1 << 30,
    },
  );
  if (beh.status !== 0) throw new Error(`the Linux game: ${beh.stderr}`);
  const konce = beh.stderr.toString().trim().split("\n").map(Number);
  const terminal = new Terminal({ cols: 80, rows: 24, allowProposedApi: true });
  const obrazovky = [];
  let od = 0;
  for (const konec of konce) {
    await new Promise((hotovo) => terminal.write(beh.stdout.subarray(od, konec), hotovo));
    od = konec;
    obrazovky.push(obrazovka(terminal));
  }
  return obrazovky;
}

// Keys pressed on the page as a player presses them.
async function napsat(page, klavesy) {
  const klavesa = { "\r": "Enter", "\x7f": "Backspace", "\x03": "Control+c", "\x04": "Control+d" };
  for (const znak of klavesy) {
    if (klavesa[znak]) await page.keyboard.press(klavesa[znak]);
    else await page.keyboard.type(znak);
  }
}

// The same steps on the page: the screens at the end of each step.
async function obrazovkyStranky(page, kroky) {
  const obrazovky = [];
  for (const [texty, klavesy] of kroky) {
    if (texty.length > 0) {
      await page.waitForFunction(
        (texty) => {
          const b = window.terminal.buffer.active;
          let s = "";
          for (let y = 0; y < window.terminal.rows; y++)
            s += b.getLine(b.viewportY + y).translateToString(true) + "\n";
          return texty.every((t) => s.includes(t));
        },
        texty,
        { timeout: 60000 },
      );
    } else {
      await page.waitForSelector('main[data-hra="skoncila"]', { timeout: 60000 });
    }
    obrazovky.push(await page.evaluate(`(${obrazovka})(window.terminal)`));
    if (klavesy) await napsat(page, klavesy);
  }
  return obrazovky;
}

async function porovnat(page, nazev, kroky, sekunda) {
  const linux = await obrazovkyLinuxu(kroky, sekunda);
  const obrazovky = await obrazovkyStranky(page, kroky);
  let stejne = linux.length === obrazovky.length;
  for (let i = 0; stejne && i < linux.length; i++) {
    for (let y = 0; y < 24; y++) {
      if (linux[i][y] !== obrazovky[i][y]) {
        stejne = false;
        console.log(`  step ${i}, row ${y}:\n  linux: ${linux[i][y]}\n  page:  ${obrazovky[i][y]}`);
        break;
      }
    }
  }
  overit(stejne, `${nazev}: every screen as the Linux game's (${linux.length} screens)`);
}

// Games: the texts each step waits for, then the keys it types.
const kZadani = ["(0 - 2 miliardy): "];
// The last crate's line, then the pause.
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
const ctrlD = [[["(ENTER)"], "\r"], [kZadani, "\x04"], [kKonec, ""], [[], ""]];
// Ctrl+C once the digits are echoed: typed at once with them, it would
// throw away their echo, which the terminal had not written yet.
const ctrlC = [
  [["(ENTER)"], "\r"],
  [kZadani, "12"],
  [["(0 - 2 miliardy): 12"], "\x03"],
  [[], ""],
];
const prvniTah = [
  [["(ENTER)"], "\r"],
  [kZadani, "300\r"],
  [kBedny(300), ""],
];

const sekunda = 1797093000; // 2026-12-12 16:30:00 UTC

function server() {
  return new Promise((hotovo, chyba) => {
    const proces = spawn(
      "python3",
      ["-u", "-m", "http.server", "--bind", "127.0.0.1", "-d", stranka, "0"],
      { stdio: ["ignore", "pipe", "ignore"] },
    );
    proces.stdout.on("data", (data) => {
      const port = /port (\d+)/.exec(data.toString());
      if (port) hotovo({ proces, adresa: `http://127.0.0.1:${port[1]}/` });
    });
    proces.on("exit", () => chyba(new Error("the server did not start")));
  });
}

const { proces, adresa } = await server();
const prohlizec = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox"],
});
try {
  async function novaStranka(url, moznosti = {}, hodiny = true) {
    const kontext = await prohlizec.newContext({ viewport: { width: 1000, height: 700 }, ...moznosti });
    const page = await kontext.newPage();
    page.cizi = [];
    page.on("request", (pozadavek) => {
      const u = pozadavek.url();
      if (!u.startsWith(adresa) && !u.startsWith("file:") && !u.startsWith("data:"))
        page.cizi.push(u);
    });
    if (hodiny) await page.clock.setFixedTime(new Date(sekunda * 1000));
    const zacatek = Date.now();
    await page.goto(url);
    await page.waitForFunction(() => window.terminal, null, { timeout: 60000 });
    page.nacteni = zacatek;
    return page;
  }

  // The site's size.
  const velikost = readdirSync(stranka)
    .filter((s) => !s.endsWith(".map"))
    .reduce((soucet, s) => soucet + statSync(join(stranka, s)).size, 0);
  overit(velikost <= 2 * 1024 * 1024, `the site is ${velikost} bytes, at most 2 MB`);

  let page = await novaStranka(adresa);
  await obrazovkyStranky(page, [[["(ENTER)"], null]]);
  const prvni = Date.now() - page.nacteni;
  overit(prvni <= 2000, `the first screen in ${prvni} ms`);
  const jazyk = await page.evaluate(() => document.documentElement.lang);
  overit(jazyk === "cs" && (await page.title()) === "truhlovypraskovac", "title and lang");
  await page.screenshot({ path: join(koren, "build/web.png") });
  const barvy = await page.evaluate(() =>
    [...document.querySelectorAll(".xterm-rows span")]
      .filter((s) => /^[1-4]\. /.test(s.textContent))
      .map((s) => [...s.classList].find((c) => c.startsWith("xterm-fg-"))),
  );
  overit(
    barvy.join(" ") === "xterm-fg-7 xterm-fg-4 xterm-fg-5 xterm-fg-3",
    `the intro's tiers in their colours on the screenshot (${barvy.join(" ")})`,
  );
  const cteni = await page
    .waitForFunction(
      () =>
        document
          .querySelector(".xterm-accessibility-tree")
          ?.textContent.includes("Princip je jednoduchy."),
      null,
      { timeout: 60000 },
    )
    .then(() => true, () => false);
  overit(cteni, "the text in the accessibility tree");
  await page.context().close();

  page = await novaStranka(adresa);
  await porovnat(page, "two turns and the final statement", dvaTahy, sekunda);
  await page.keyboard.press("Enter");
  overit(
    (await page.evaluate(() => document.querySelector("main").dataset.hra)) === "skoncila",
    "Enter after the end starts nothing",
  );
  // A new game: the intro again, and the game plays.
  await page.click("#nova-hra");
  await porovnat(page, "a new game after the button", prvniTah, sekunda);
  overit(page.cizi.length === 0, `nothing loaded from elsewhere (${page.cizi.join(" ")})`);
  await page.context().close();

  page = await novaStranka(adresa);
  await porovnat(page, "Ctrl+D at the count prompt", ctrlD, sekunda);
  await page.context().close();

  page = await novaStranka(adresa);
  await porovnat(page, "Ctrl+C at the count prompt", ctrlC, sekunda);
  const predtim = await page.evaluate(`(${obrazovka})(window.terminal)`);
  await page.keyboard.press("Enter");
  await page.keyboard.type("5");
  await page.keyboard.press("Enter");
  const potom = await page.evaluate(`(${obrazovka})(window.terminal)`);
  overit(JSON.stringify(predtim) === JSON.stringify(potom), "after Ctrl+C, keys start nothing");
  await page.context().close();

  page = await novaStranka(pathToFileURL(join(stranka, "index.html")).href);
  await porovnat(page, "opened from disk, the first turn", prvniTah, sekunda);
  await page.context().close();

  // A long turn: the page's event loop measured by its own timer, with
  // the real clock.
  page = await novaStranka(adresa, {}, false);
  await obrazovkyStranky(page, [[["(ENTER)"], null]]);
  await page.evaluate(() => {
    window.mereni = { nejdelsi: 0, posledni: performance.now() };
    setInterval(() => {
      const ted = performance.now();
      window.mereni.nejdelsi = Math.max(window.mereni.nejdelsi, ted - window.mereni.posledni);
      window.mereni.posledni = ted;
    }, 10);
  });
  await napsat(page, "\r100000000\r");
  const cislo = () =>
    page.evaluate(() => {
      const b = window.terminal.buffer.active;
      let nejvyssi = 0;
      for (let y = 0; y < window.terminal.rows; y++) {
        const m = /^(\d+)\. bedna/.exec(b.getLine(b.viewportY + y).translateToString(true));
        if (m) nejvyssi = Math.max(nejvyssi, Number(m[1]));
      }
      return nejvyssi;
    });
  await page.waitForFunction(() => /\d+\. bedna/.test(document.querySelector(".xterm-rows").textContent), null, { timeout: 60000 });
  const a = await cislo();
  await page.waitForFunction(
    (a) => {
      const b = window.terminal.buffer.active;
      for (let y = 0; y < window.terminal.rows; y++) {
        const m = /^(\d+)\. bedna/.exec(b.getLine(b.viewportY + y).translateToString(true));
        if (m && Number(m[1]) > a + 100000) return true;
      }
      return false;
    },
    a,
    { timeout: 60000 },
  );
  const b = await cislo();
  overit(b > a, `crates go by (${a}, then ${b})`);
  const stisk = Date.now();
  await page.keyboard.press("Control+c");
  await page.waitForSelector('main[data-hra="skoncila"]', { timeout: 60000 });
  const zastaveni = Date.now() - stisk;
  overit(zastaveni <= 1000, `Ctrl+C ended the long turn in ${zastaveni} ms`);
  const mezera = await page.evaluate(() => window.mereni.nejdelsi);
  overit(mezera <= 250, `the longest gap in the page's event loop: ${Math.round(mezera)} ms`);
  const poCtrlC = await page.evaluate(`(${obrazovka})(window.terminal)`);
  await page.keyboard.press("Enter");
  const poEnteru = await page.evaluate(`(${obrazovka})(window.terminal)`);
  overit(JSON.stringify(poCtrlC) === JSON.stringify(poEnteru), "Enter after that starts nothing");
  await page.context().close();

  // A phone: the game's keys as buttons, and a turn played with them.
  page = await novaStranka(adresa, { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  overit(await page.isVisible("#klavesy"), "the touch screen shows the game's keys");
  const klepnout = (znak) =>
    page
      .getByRole("button", { name: { "\r": "Enter", "\x7f": "Smazat" }[znak] ?? znak, exact: true })
      .tap();
  await obrazovkyStranky(page, [[["(ENTER)"], null]]);
  await klepnout("\r");
  await obrazovkyStranky(page, [[kZadani, null]]);
  for (const znak of ["4", "9", "\x7f", "\r"]) await klepnout(znak);
  await obrazovkyStranky(page, [[["4. bedna -> ", "Stisknete cokoliv pro pokracovani"], null]]);
  overit(true, "a turn of 4 crates played with the touch keys");
  await page.context().close();
  page = await novaStranka(adresa);
  overit(!(await page.isVisible("#klavesy")), "with a keyboard, no touch keys");
  await page.context().close();
} finally {
  await prohlizec.close();
  proces.kill();
}
console.log(selhani === 0 ? "web page: passed" : `web page: FAILED ${selhani}`);
process.exit(selhani === 0 ? 0 : 1);
