// For the page's tests and benchmark: the site served on this machine, and
// the three engines of Debian's browsers driven the same way: Chromium
// through playwright-core, Firefox ESR through puppeteer-core over
// WebDriver BiDi (which Debian 12's Firefox ESR 140 speaks as far as
// puppeteer-core needs, and not as far as playwright-core does), and
// WebKitGTK, Safari's engine, through WebKitWebDriver over W3C WebDriver
// on an Xvfb display. A page's clock can be fixed to a second: the server
// puts a script before the game's that fixes Date.now, and its hash into
// the page's content policy.
//
// Every call to a driver has a time limit: one that does not answer fails
// the test that made it, with the driver and the call in its message.
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { closeSync, existsSync, openSync, readFileSync, readdirSync, readlinkSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { setTimeout as pockat } from "node:timers/promises";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";

export const koren = resolve(new URL("../..", import.meta.url).pathname);
export const web = join(koren, "build/web");
export const stranka = join(web, "stranka");

// What a driver's call may take: far more than any takes on a quiet
// machine (a second at the most, seen here).
export const kLimitPrikazu = 60000;

// `slib`, or an error that names the driver and its call once it has
// waited `limit` ms.
export function sLimitem(slib, ridic, prikaz, limit = kLimitPrikazu) {
  let casovac;
  const vyprseni = new Promise((_, odmitnout) => {
    casovac = setTimeout(
      () => odmitnout(new Error(`${ridic}: ${prikaz} did not answer in ${limit / 1000} s`)),
      limit,
    );
  });
  return Promise.race([slib, vyprseni]).finally(() => clearTimeout(casovac));
}

const kTypy = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
};

// Text for an HTML attribute or element.
const html = (text) =>
  String(text).replace(/[&<>"']/g, (znak) => `&#${znak.charCodeAt(0)};`);

// The site (`slozka`, the build's unless given) at http://127.0.0.1:PORT/
// and, as another origin, at
// http://localhost:PORT/. "?sekunda=S" on the page fixes its clock to S,
// "?bezSkriptu" serves it under a policy that forbids every script;
// /ramec.html?src=URL is a game host's page with the page in its frame
// (sandbox=... sets the frame's sandbox, none where empty; width and
// height its size), a link before it and one after.
export function server(slozka = stranka) {
  const http = createServer((pozadavek, odpoved) => {
    const adresa = new URL(pozadavek.url, "http://x");
    let cesta = decodeURIComponent(adresa.pathname);
    const sekunda = Number(adresa.searchParams.get("sekunda") ?? NaN);
    if (cesta === "/ramec.html") {
      const sandbox =
        adresa.searchParams.get("sandbox") ?? "allow-scripts allow-same-origin allow-pointer-lock allow-popups allow-forms";
      const { width = 800, height = 600 } = Object.fromEntries(adresa.searchParams);
      odpoved.writeHead(200, { "content-type": kTypy[".html"] });
      odpoved.end(
        `<!doctype html><html lang="en"><title>host</title><body style="margin:0">` +
          `<a href="#pred" id="pred">before the game</a><br>` +
          `<iframe title="game" ${sandbox ? `sandbox="${html(sandbox)}"` : ""} style="border:0" ` +
          `width="${html(width)}" height="${html(height)}" ` +
          `src="${html(adresa.searchParams.get("src"))}"></iframe><br>` +
          `<a href="#po" id="po">after the game</a>`,
      );
      return;
    }
    if (cesta.endsWith("/")) cesta += "index.html";
    const soubor = normalize(join(slozka, cesta));
    if (!soubor.startsWith(slozka) || !existsSync(soubor)) {
      odpoved.writeHead(404);
      odpoved.end();
      return;
    }
    let obsah = readFileSync(soubor);
    if (Number.isInteger(sekunda) && soubor.endsWith("index.html")) {
      const hodiny = `Date.now = () => ${sekunda * 1000};`;
      const otisk = createHash("sha256").update(hodiny).digest("base64");
      obsah = obsah
        .toString()
        .replace("script-src ", `script-src 'sha256-${otisk}' `)
        .replace("<title>", `<script>${hodiny}</script><title>`);
    }
    const hlavicky = { "content-type": kTypy[extname(soubor)] ?? "application/octet-stream" };
    // A host that forbids the page's scripts.
    if (adresa.searchParams.has("bezSkriptu")) hlavicky["content-security-policy"] = "script-src 'none'";
    odpoved.writeHead(200, hlavicky);
    odpoved.end(obsah);
  });
  return new Promise((hotovo) =>
    http.listen(0, "127.0.0.1", () => {
      const port = http.address().port;
      hotovo({
        adresa: `http://127.0.0.1:${port}/`,
        jinyPuvod: `http://localhost:${port}/`,
        zavrit: () => new Promise((zavreno) => http.close(zavreno)),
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

// Waits, polling, until `funkce` in the page gives something true; an
// error after `limit` ms.
// A page that navigates meanwhile (a test that goes back and forth) is
// asked again.
async function dockatVyhodnoceni(vyhodnotit, funkce, arg, limit) {
  const konec = Date.now() + limit;
  const zkusit = () =>
    vyhodnotit(funkce, arg).catch((chyba) => {
      if (/destroyed|navigat|detached/i.test(chyba.message)) return false;
      throw chyba;
    });
  while (!(await zkusit())) {
    if (Date.now() > konec) throw new Error(`timed out after ${limit / 1000} s waiting for ${funkce}`);
    await pockat(50);
  }
}

// A page of Playwright's or puppeteer-core's behind the tests' own few
// calls, each call under a time limit. Their own waits evaluate code the
// page's content policy forbids in Firefox ESR 140: waits poll instead.
function stranaDriveru(ridic, page, zavrit) {
  const s = {
    page,
    velikost: (sirka, vyska) =>
      sLimitem(
        page.setViewportSize ? page.setViewportSize({ width: sirka, height: vyska }) : page.setViewport({ width: sirka, height: vyska }),
        ridic,
        `viewport ${sirka}x${vyska}`,
      ),
    jit: (url) => sLimitem(page.goto(url), ridic, `goto ${url}`),
    vyhodnotit: (funkce, arg) => sLimitem(page.evaluate(funkce, arg), ridic, `evaluate ${String(funkce).slice(0, 80)}`),
    cekat: (funkce, arg, limit = 60000) => dockatVyhodnoceni(s.vyhodnotit, funkce, arg, limit),
    psat: (text) => sLimitem(psatNa(page.keyboard, text), ridic, `type ${JSON.stringify(text)}`),
    snimek: (cesta) => sLimitem(page.screenshot({ path: cesta }), ridic, "screenshot"),
    zavrit: () => sLimitem(zavrit(), ridic, "close the page"),
  };
  return s;
}

const kNejuzsiWebKit = 447;

const kWebDriverKlavesy = { Enter: "\uE007", Backspace: "\uE003", Control: "\uE009" };

// The port a process listens on, from the kernel's table of sockets: the
// first listening TCP socket among the process's files.
async function naslouchaNa(pid, limit = 60000) {
  const konec = Date.now() + limit;
  for (;;) {
    const uzly = new Set();
    for (const soubor of readdirSync(`/proc/${pid}/fd`)) {
      const cil = (() => {
        try {
          return readlinkSync(`/proc/${pid}/fd/${soubor}`);
        } catch {
          return "";
        }
      })();
      const uzel = /^socket:\[(\d+)\]$/.exec(cil);
      if (uzel) uzly.add(uzel[1]);
    }
    for (const tabulka of ["/proc/net/tcp", "/proc/net/tcp6"]) {
      for (const radek of readFileSync(tabulka, "utf8").split("\n").slice(1)) {
        const sloupce = radek.trim().split(/\s+/);
        // local address, state 0A (listening), inode
        if (sloupce[3] === "0A" && uzly.has(sloupce[9])) return parseInt(sloupce[1].split(":")[1], 16);
      }
    }
    if (Date.now() > konec) throw new Error(`process ${pid} listens on no port after ${limit / 1000} s`);
    await pockat(50);
  }
}

// An Xvfb display of its own: the number Xvfb takes, as it tells it.
function xvfb() {
  const proces = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  return new Promise((hotovo, chyba) => {
    let cislo = "";
    proces.stdio[3].on("data", (data) => {
      cislo += data;
      if (cislo.endsWith("\n")) hotovo({ displej: `:${cislo.trim()}`, zavrit: () => proces.kill() });
    });
    proces.on("exit", (stav) => chyba(new Error(`Xvfb ended with status ${stav} before it took a display`)));
  });
}

// WebKitGTK's MiniBrowser through WebKitWebDriver: W3C WebDriver, spoken
// over HTTP with fetch.
// The driver and the browsers it starts write what they say into
// build/web/webkit.log, for a test that fails. GTK's accessibility bridge
// is off: without a session bus (a fresh machine) it can hold MiniBrowser
// up for its own time limits.
async function webkit() {
  const x = await xvfb();
  const zaznam = openSync(join(web, "webkit.log"), "a");
  const ridic = spawn("WebKitWebDriver", ["--port=0"], {
    env: { ...process.env, DISPLAY: x.displej, NO_AT_BRIDGE: "1" },
    stdio: ["ignore", zaznam, zaznam],
  });
  closeSync(zaznam);
  const zavrit = () => {
    ridic.kill();
    x.zavrit();
  };
  async function prikaz(metoda, cesta, telo, limit = kLimitPrikazu) {
    const nazev = `WebKitWebDriver: ${metoda} ${cesta}`;
    const preruseni = new AbortController();
    const casovac = setTimeout(() => preruseni.abort(), limit);
    try {
      const odpoved = await sLimitem(
        fetch(zaklad + cesta, {
          method: metoda,
          headers: { "content-type": "application/json" },
          body: telo ? JSON.stringify(telo) : undefined,
          signal: preruseni.signal,
        }),
        "WebKitWebDriver (its log: build/web/webkit.log)",
        `${metoda} ${cesta}`,
        limit,
      );
      const { value } = await sLimitem(odpoved.json(), "WebKitWebDriver", `${metoda} ${cesta}: the answer`, limit);
      if (value && value.error) throw new Error(`${nazev}: ${value.error}: ${String(value.message).slice(0, 300)}`);
      return value;
    } catch (chyba) {
      // What the driver and its browsers said last, for a call that failed.
      const zaznam = readFileSync(join(web, "webkit.log"), "utf8").split("\n").slice(-15).join("\n  ");
      const zprava = chyba.message.startsWith("WebKitWebDriver") ? chyba.message : `${nazev}: ${chyba.message}`;
      throw new Error(`${zprava}\n  webkit.log:\n  ${zaznam}`);
    } finally {
      clearTimeout(casovac);
    }
  }
  let zaklad;
  try {
    zaklad = `http://127.0.0.1:${await naslouchaNa(ridic.pid)}`;
    await prikaz("GET", "/status");
  } catch (chyba) {
    zavrit();
    throw chyba;
  }
  return {
    nazev: "WebKitGTK",
    async verze() {
      const stranka = await this.novaStranka({ width: 1000, height: 700 });
      await stranka.zavrit();
      return stranka.verzeProhlizece;
    },
    // MiniBrowser's window is 447 px wide inside at the least: a page
    // narrower than that, or one a test will make so ({ramec: true}), is
    // shown in a frame of its size on a host's page of the same origin, in
    // a window large enough for the sizes it may take, and driven inside
    // the frame.
    async novaStranka({ width, height }, { ramec = false } = {}) {
      if (width < kNejuzsiWebKit || ramec) {
        const okno = await this.novaStranka({ width: 1100, height: 960 });
        const velikost = async (sirka, vyska) => {
          await okno.zRamu();
          await okno.vyhodnotit(([sirka, vyska]) => {
            const ramec = document.querySelector("iframe");
            ramec.width = sirka;
            ramec.height = vyska;
          }, [sirka, vyska]);
          await okno.doRamu();
          await okno.cekat(([w, h]) => innerWidth === w && innerHeight === h, [sirka, vyska], 30000);
        };
        return {
          ...okno,
          async jit(url) {
            const { origin } = new URL(url);
            const ramec = `${origin}/ramec.html?sandbox=&width=${width}&height=${height}&src=${encodeURIComponent(url)}`;
            await okno.jit(ramec);
            await okno.cekat(() => document.querySelector("iframe")?.contentDocument?.readyState === "complete");
            await okno.doRamu();
          },
          velikost,
        };
      }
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
      const vyhodnotit = (funkce, arg) =>
        prikaz("POST", `${s}/execute/sync`, { script: `return (${funkce})(arguments[0])`, args: [arg ?? null] });
      try {
        // The window's outer size, so that its inner size is as asked.
        await prikaz("POST", `${s}/window/rect`, { width, height });
        const [w, h] = await vyhodnotit(() => [innerWidth, innerHeight]);
        await prikaz("POST", `${s}/window/rect`, { width: 2 * width - w, height: 2 * height - h });
        // The window takes its size when the display gets to it.
        await dockatVyhodnoceni(vyhodnotit, ([w, h]) => innerWidth === w && innerHeight === h, [width, height], 30000);
      } catch (chyba) {
        const [w, h] = await vyhodnotit(() => [innerWidth, innerHeight]);
        await prikaz("DELETE", s);
        throw new Error(`WebKitGTK: a window of ${width}x${height} inside stays ${w}x${h}: ${chyba.message}`);
      }
      const stisk = (hodnota) => [
        { type: "keyDown", value: hodnota },
        { type: "keyUp", value: hodnota },
      ];
      const ctrl = kWebDriverKlavesy.Control;
      return {
        verzeProhlizece: relace.capabilities.browserVersion,
        jit: (url) => prikaz("POST", `${s}/url`, { url }),
        vyhodnotit,
        cekat: (funkce, arg, limit = 60000) => dockatVyhodnoceni(vyhodnotit, funkce, arg, limit),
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
          writeFileSync(cesta, Buffer.from(png, "base64"));
        },
        zavrit: () => prikaz("DELETE", s),
        doRamu: () => prikaz("POST", `${s}/frame`, { id: 0 }),
        // A click on the element that `selektor` finds, as a mouse's.
        async klepnout(selektor) {
          const prvek = await prikaz("POST", `${s}/element`, { using: "css selector", value: selektor });
          const origin = Object.fromEntries(Object.entries(prvek));
          await prikaz("POST", `${s}/actions`, {
            actions: [
              {
                type: "pointer",
                id: "mys",
                parameters: { pointerType: "mouse" },
                actions: [
                  { type: "pointerMove", origin, x: 0, y: 0 },
                  { type: "pointerDown", button: 0 },
                  { type: "pointerUp", button: 0 },
                ],
              },
            ],
          });
        },
        zRamu: () => prikaz("POST", `${s}/frame/parent`, {}),
        async velikost(sirka, vyska) {
          await prikaz("POST", `${s}/window/rect`, { width: sirka, height: vyska });
          const [w, h] = await vyhodnotit(() => [innerWidth, innerHeight]);
          await prikaz("POST", `${s}/window/rect`, { width: 2 * sirka - w, height: 2 * vyska - h });
          await dockatVyhodnoceni(vyhodnotit, ([w, h]) => innerWidth === w && innerHeight === h, [sirka, vyska], 30000);
        },
      };
    },
    zavrit,
  };
}

// The engines by name: chromium, firefox, webkit (Firefox with the
// preferences `predvolby` where given). Each has nazev,
// verze(), novaStranka(viewport, options: Playwright's context options in
// Chromium, {ramec} in WebKitGTK) and zavrit(). A page has jit(url),
// vyhodnotit(function, argument), cekat(function, argument, limit),
// psat(keys), velikost(width, height), snimek(path) and zavrit().
export async function spustit(nazev, { predvolby = {} } = {}) {
  if (nazev === "webkit") return webkit();
  if (nazev === "firefox") {
    const prohlizec = await sLimitem(
      puppeteer.launch({
        browser: "firefox",
        executablePath: "/usr/bin/firefox-esr",
        headless: true,
        protocolTimeout: kLimitPrikazu,
        extraPrefsFirefox: predvolby,
      }),
      "puppeteer-core",
      "launch Firefox ESR",
    );
    return {
      nazev: "Firefox ESR",
      prohlizec,
      verze: async () => (await prohlizec.version()).replace(/^firefox\//, ""),
      async novaStranka(viewport) {
        const page = await sLimitem(prohlizec.newPage(), "puppeteer-core", "newPage");
        await sLimitem(page.setViewport(viewport), "puppeteer-core", "setViewport");
        return stranaDriveru("puppeteer-core", page, () => page.close());
      },
      zavrit: () => sLimitem(prohlizec.close(), "puppeteer-core", "close Firefox ESR"),
    };
  }
  const prohlizec = await sLimitem(
    chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] }),
    "playwright-core",
    "launch Chromium",
  );
  return {
    nazev: "Chromium",
    prohlizec,
    verze: async () => prohlizec.version(),
    async novaStranka(viewport, moznosti = {}) {
      const kontext = await sLimitem(prohlizec.newContext({ viewport, ...moznosti }), "playwright-core", "newContext");
      const page = await sLimitem(kontext.newPage(), "playwright-core", "newPage");
      return stranaDriveru("playwright-core", page, () => kontext.close());
    },
    zavrit: () => sLimitem(prohlizec.close(), "playwright-core", "close Chromium"),
  };
}

// A fresh page of `prohlizec` at `url`, once its terminal is there.
export async function otevrit(prohlizec, url, viewport = { width: 1000, height: 700 }, moznosti) {
  const s = await prohlizec.novaStranka(viewport, moznosti);
  await s.jit(url);
  await s.cekat(() => Boolean(window.terminal?.buffer));
  return s;
}
