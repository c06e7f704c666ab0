// For the page's tests and benchmark: the site served on this machine, and
// the three engines of Debian's browsers driven the same way: Chromium
// through playwright-core, Firefox ESR through puppeteer-core over
// WebDriver BiDi (which Debian 12's Firefox ESR 140 speaks as far as
// puppeteer-core needs, and not as far as playwright-core does), and
// WebKitGTK, Safari's engine, through WebKitWebDriver over W3C WebDriver
// on an Xvfb display. A page's clock can be fixed to a second: the server
// puts a script before the game's that fixes Date.now.
import { spawn } from "node:child_process";
import { readFileSync, existsSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { extname, join, normalize, resolve } from "node:path";
import { setTimeout as pockat } from "node:timers/promises";

export const koren = resolve(new URL("../..", import.meta.url).pathname);
export const web = join(koren, "build/web");
export const stranka = join(web, "stranka");
export const vyzadat = createRequire(import.meta.url);
// Lighthouse, axe-core and puppeteer-core, from the tarball that bundles
// them.
export const vyzadatKontroly = vyzadat;

const kTypy = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
};

// The site at http://127.0.0.1:PORT/ and, as another origin, at
// http://localhost:PORT/. "?sekunda=S" on the page fixes its clock to S;
// /ramec.html?src=URL is a game host's page with the page in its frame.
export function server() {
  const http = createServer((pozadavek, odpoved) => {
    const adresa = new URL(pozadavek.url, "http://x");
    let cesta = decodeURIComponent(adresa.pathname);
    if (cesta === "/hodiny.js") {
      const ms = Number(adresa.searchParams.get("sekunda")) * 1000;
      odpoved.writeHead(200, { "content-type": kTypy[".js"] });
      odpoved.end(`Date.now = () => ${ms};`);
      return;
    }
    if (cesta === "/ramec.html") {
      odpoved.writeHead(200, { "content-type": kTypy[".html"] });
      odpoved.end(
        `<!doctype html><html lang="en"><title>host</title><body style="margin:0">` +
          `<iframe sandbox="allow-scripts allow-same-origin allow-pointer-lock allow-popups allow-forms" ` +
          `width="800" height="600" src="${adresa.searchParams.get("src")}"></iframe>`,
      );
      return;
    }
    if (cesta.endsWith("/")) cesta += "index.html";
    const soubor = normalize(join(stranka, cesta));
    if (!soubor.startsWith(stranka) || !existsSync(soubor)) {
      odpoved.writeHead(404);
      odpoved.end();
      return;
    }
    let obsah = readFileSync(soubor);
    const sekunda = adresa.searchParams.get("sekunda");
    if (sekunda && soubor.endsWith("index.html"))
      obsah = obsah
        .toString()
        .replace("<title>", `<script src="hodiny.js?sekunda=${sekunda}"></script><title>`);
    odpoved.writeHead(200, { "content-type": kTypy[extname(soubor)] ?? "application/octet-stream" });
    odpoved.end(obsah);
  });
  return new Promise((hotovo) =>
    http.listen(0, "127.0.0.1", () => {
      const port = http.address().port;
      hotovo({
        adresa: `http://127.0.0.1:${port}/`,
        jinyPuvod: `http://localhost:${port}/`,
        zavrit: () => http.close(),
      });
    }),
  );
}

// The keys of a text, a player's: Enter, Backspace, and the Ctrl+ keys of
// C, D, U and W; anything else typed as it is.
const kKlavesy = { "\r": "Enter", "\x7f": "Backspace", "\x03": "c", "\x04": "d", "\x15": "u", "\x17": "w" };

// Types `text` on a keyboard of Playwright's or puppeteer-core's, which
// have the same calls.
async function psatNa(klavesnice, text) {
  for (const znak of text) {
    const klavesa = kKlavesy[znak];
    if (!klavesa) {
      await klavesnice.type(znak);
    } else if (klavesa.length > 1) {
      await klavesnice.press(klavesa);
    } else {
      await klavesnice.down("Control");
      await klavesnice.press(klavesa);
      await klavesnice.up("Control");
    }
  }
}

// A page of Playwright's behind the tests' own few calls.
function playwrightStranka(page) {
  return {
    page,
    jit: (url) => page.goto(url),
    vyhodnotit: (funkce, arg) => page.evaluate(funkce, arg),
    cekat: (funkce, arg, limit = 60000) => page.waitForFunction(funkce, arg, { timeout: limit, polling: 50 }),
    psat: (text) => psatNa(page.keyboard, text),
    snimek: (cesta) => page.screenshot({ path: cesta }),
    zavrit: () => page.context().close(),
  };
}

// A page of puppeteer-core's. Its waitForFunction evaluates code the
// page's content policy forbids in Firefox ESR 140: waits poll instead.
function puppeteerStranka(page) {
  return {
    page,
    jit: (url) => page.goto(url),
    vyhodnotit: (funkce, arg) => page.evaluate(funkce, arg),
    async cekat(funkce, arg, limit = 60000) {
      const konec = Date.now() + limit;
      while (!(await page.evaluate(funkce, arg))) {
        if (Date.now() > konec) throw new Error(`timed out waiting for ${funkce}`);
        await pockat(50);
      }
    },
    psat: (text) => psatNa(page.keyboard, text),
    snimek: (cesta) => page.screenshot({ path: cesta }),
    zavrit: () => page.close(),
  };
}

const kWebDriverKlavesy = { Enter: "\uE007", Backspace: "\uE003", Control: "\uE009" };

// WebKitGTK's MiniBrowser through WebKitWebDriver: W3C WebDriver, spoken
// over HTTP with fetch.
async function webkit() {
  const displej = `:${90 + (process.pid % 100)}`;
  const xvfb = spawn("Xvfb", [displej, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
    stdio: "ignore",
  });
  const port = 4500 + (process.pid % 400);
  const ridic = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: { ...process.env, DISPLAY: displej },
    stdio: "ignore",
  });
  const zaklad = `http://127.0.0.1:${port}`;
  async function prikaz(metoda, cesta, telo) {
    const odpoved = await fetch(zaklad + cesta, {
      method: metoda,
      headers: { "content-type": "application/json" },
      body: telo ? JSON.stringify(telo) : undefined,
    });
    const { value } = await odpoved.json();
    if (value && value.error)
      throw new Error(`WebDriver ${cesta}: ${value.error}: ${String(value.message).slice(0, 300)}`);
    return value;
  }
  // The driver answers once it listens, and MiniBrowser starts once the
  // display does.
  const limit = Date.now() + 60000;
  for (;;) {
    try {
      await prikaz("GET", "/status");
      break;
    } catch (chyba) {
      if (Date.now() > limit) throw new Error(`WebKitWebDriver did not start: ${chyba.message}`);
      await pockat(100);
    }
  }
  return {
    nazev: "WebKitGTK",
    async verze() {
      const stranka = await this.novaStranka({ width: 1000, height: 700 });
      await stranka.zavrit();
      return stranka.verzeProhlizece;
    },
    async novaStranka({ width, height }) {
      const relace = await prikaz("POST", "/session", {
        capabilities: {
          alwaysMatch: {
            "webkitgtk:browserOptions": {
              binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
              args: ["--automation"],
            },
          },
        },
      });
      const s = `/session/${relace.sessionId}`;
      // The window's outer size, so that its inner size is as asked.
      await prikaz("POST", `${s}/window/rect`, { width, height });
      const [w, h] = await prikaz("POST", `${s}/execute/sync`, {
        script: "return [innerWidth, innerHeight]",
        args: [],
      });
      await prikaz("POST", `${s}/window/rect`, { width: 2 * width - w, height: 2 * height - h });
      // The window takes its size when the display gets to it.
      const limit = Date.now() + 30000;
      for (;;) {
        const velikost = await prikaz("POST", `${s}/execute/sync`, { script: "return [innerWidth, innerHeight]", args: [] });
        if (velikost[0] === width && velikost[1] === height) break;
        if (Date.now() > limit) throw new Error(`the window stays ${velikost}, not ${width}x${height}`);
        await pockat(50);
      }
      const stisk = (hodnota) => [
        { type: "keyDown", value: hodnota },
        { type: "keyUp", value: hodnota },
      ];
      const ctrl = kWebDriverKlavesy.Control;
      return {
        verzeProhlizece: relace.capabilities.browserVersion,
        jit: (url) => prikaz("POST", `${s}/url`, { url }),
        vyhodnotit: (funkce, arg) =>
          prikaz("POST", `${s}/execute/sync`, { script: `return (${funkce})(arguments[0])`, args: [arg ?? null] }),
        async cekat(funkce, arg, limit = 60000) {
          const konec = Date.now() + limit;
          while (!(await this.vyhodnotit(`(a) => Boolean((${funkce})(a))`, arg))) {
            if (Date.now() > konec) throw new Error(`timed out waiting for ${funkce}`);
            await pockat(50);
          }
        },
        async psat(text) {
          const akce = [];
          for (const znak of text) {
            const klavesa = kKlavesy[znak];
            if (!klavesa) akce.push(...stisk(znak));
            else if (klavesa.length > 1) akce.push(...stisk(kWebDriverKlavesy[klavesa]));
            else akce.push({ type: "keyDown", value: ctrl }, ...stisk(klavesa), { type: "keyUp", value: ctrl });
          }
          await prikaz("POST", `${s}/actions`, { actions: [{ type: "key", id: "klavesnice", actions: akce }] });
        },
        async snimek(cesta) {
          const png = await prikaz("GET", `${s}/screenshot`);
          (await import("node:fs")).writeFileSync(cesta, Buffer.from(png, "base64"));
        },
        zavrit: () => prikaz("DELETE", s),
      };
    },
    async zavrit() {
      ridic.kill();
      xvfb.kill();
    },
  };
}

// The engines by name: chromium, firefox, webkit. Each has nazev,
// verze(), novaStranka(viewport, playwright's context options: Chromium
// alone) and zavrit().
export async function spustit(nazev) {
  if (nazev === "webkit") return webkit();
  if (nazev === "firefox") {
    const prohlizec = await vyzadatKontroly("puppeteer-core").launch({
      browser: "firefox",
      executablePath: "/usr/bin/firefox-esr",
      headless: true,
    });
    return {
      nazev: "Firefox ESR",
      verze: async () => (await prohlizec.version()).replace(/^firefox\//, ""),
      async novaStranka(viewport) {
        const page = await prohlizec.newPage();
        await page.setViewport(viewport);
        return puppeteerStranka(page);
      },
      zavrit: () => prohlizec.close(),
    };
  }
  const { chromium } = vyzadat("playwright-core");
  const prohlizec = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
  return {
    nazev: "Chromium",
    prohlizec,
    verze: async () => prohlizec.version(),
    async novaStranka(viewport, moznosti = {}) {
      const kontext = await prohlizec.newContext({ viewport, ...moznosti });
      return playwrightStranka(await kontext.newPage());
    },
    zavrit: () => prohlizec.close(),
  };
}
