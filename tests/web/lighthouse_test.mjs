// The page against the web's own checks: Lighthouse 12.2.3 in Debian's
// Chromium, with its mobile settings and with its desktop settings, over
// a plain python3 -m http.server of the site. Mobile: performance at least
// 90, accessibility, best practices and SEO 100; desktop: all four at
// least 95.
//
//   node --test tests/web/lighthouse_test.mjs    (after the web build)
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktop from "lighthouse/core/config/desktop-config.js";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { after, before, test } from "node:test";
import { sLimitem, stranka } from "./prohlizece.mjs";

const kKategorie = ["performance", "accessibility", "best-practices", "seo"];
// A run takes about 15 s here.
const kLimit = 300000;

let server;
let chrome;
before(async () => {
  server = await new Promise((hotovo, chyba) => {
    const proces = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "-d", stranka, "0"], {
      stdio: ["ignore", "pipe", "ignore"],
    });
    proces.stdout.on("data", (data) => {
      const port = /port (\d+)/.exec(data.toString());
      if (port) hotovo({ proces, adresa: `http://127.0.0.1:${port[1]}/` });
    });
    proces.on("exit", () => chyba(new Error("the server did not start")));
  });
  chrome = await sLimitem(
    chromeLauncher.launch({
      chromePath: "/usr/bin/chromium",
      chromeFlags: [
        "--headless=new",
        "--no-sandbox",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
      ],
    }),
    "chrome-launcher",
    "launch Chromium",
  );
});
after(async () => {
  await chrome?.kill();
  server?.proces.kill();
});

for (const [nastaveni, config, meze] of [
  ["mobile", undefined, { performance: 90, accessibility: 100, "best-practices": 100, seo: 100 }],
  ["desktop", desktop, { performance: 95, accessibility: 95, "best-practices": 95, seo: 95 }],
])
  test(`Lighthouse with its ${nastaveni} settings`, { timeout: kLimit }, async () => {
    const { lhr } = await sLimitem(
      lighthouse(server.adresa, { port: chrome.port, logLevel: "error", onlyCategories: kKategorie }, config),
      "Lighthouse",
      `a ${nastaveni} run`,
      kLimit / 2,
    );
    const skore = Object.fromEntries(kKategorie.map((k) => [k, Math.round(lhr.categories[k].score * 100)]));
    const m = lhr.audits;
    console.log(
      `${nastaveni}: ${JSON.stringify(skore)}; FCP ${m["first-contentful-paint"].displayValue}, ` +
        `LCP ${m["largest-contentful-paint"].displayValue}, TBT ${m["total-blocking-time"].displayValue}, ` +
        `CLS ${m["cumulative-layout-shift"].displayValue}`,
    );
    const spatne = Object.values(lhr.audits)
      .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative")
      .map((a) => `${a.id}: ${a.displayValue ?? a.score}`);
    for (const kategorie of kKategorie)
      assert.ok(skore[kategorie] >= meze[kategorie], `${kategorie}: ${skore[kategorie]} (${spatne.join("; ")})`);
  });
