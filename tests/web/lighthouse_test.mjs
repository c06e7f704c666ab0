// The page against the web's own checks: Lighthouse 12.2.3 in Debian's
// Chromium, with its mobile settings and with its desktop settings, over
// a plain python3 -m http.server of the site. Mobile: performance at least
// 90, accessibility, best practices and SEO 100; desktop: all four at
// least 95.
//
//   node web/lighthouse_test.mjs    (after tools/test-web.sh has built the site)
import { spawn } from "node:child_process";
import { pathToFileURL } from "node:url";
import { stranka, vyzadatKontroly } from "./prohlizece.mjs";

const nacist = (balik) => import(pathToFileURL(vyzadatKontroly.resolve(balik)).href);
const { default: lighthouse } = await nacist("lighthouse");
const { default: desktop } = await nacist("lighthouse/core/config/desktop-config.js");
const chromeLauncher = await nacist("chrome-launcher");

const server = await new Promise((hotovo, chyba) => {
  const proces = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "-d", stranka, "0"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  proces.stdout.on("data", (data) => {
    const port = /port (\d+)/.exec(data.toString());
    if (port) hotovo({ proces, adresa: `http://127.0.0.1:${port[1]}/` });
  });
  proces.on("exit", () => chyba(new Error("the server did not start")));
});

const kKategorie = ["performance", "accessibility", "best-practices", "seo"];
const kMeze = {
  mobile: { performance: 90, accessibility: 100, "best-practices": 100, seo: 100 },
  desktop: { performance: 95, accessibility: 95, "best-practices": 95, seo: 95 },
};

let selhani = 0;
const chrome = await chromeLauncher.launch({
  chromePath: "/usr/bin/chromium",
  chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"],
});
try {
  for (const [nastaveni, config] of [["mobile", undefined], ["desktop", desktop]]) {
    const { lhr } = await lighthouse(server.adresa, { port: chrome.port, logLevel: "error", onlyCategories: kKategorie }, config);
    const skore = kKategorie.map((k) => [k, Math.round(lhr.categories[k].score * 100)]);
    for (const [kategorie, body] of skore) {
      const ok = body >= kMeze[nastaveni][kategorie];
      if (!ok) selhani++;
      console.log(`${ok ? "ok" : "FAILED"}: Lighthouse ${nastaveni}, ${kategorie}: ${body}`);
    }
    const spatne = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative");
    for (const audit of spatne) console.log(`  ${audit.id}: ${audit.displayValue ?? audit.score}`);
    const m = lhr.audits;
    console.log(`  FCP ${m["first-contentful-paint"].displayValue}, LCP ${m["largest-contentful-paint"].displayValue}, TBT ${m["total-blocking-time"].displayValue}, CLS ${m["cumulative-layout-shift"].displayValue}`);
  }
} finally {
  await chrome.kill();
  server.proces.kill();
}
console.log(selhani === 0 ? "Lighthouse: passed" : `Lighthouse: FAILED ${selhani}`);
process.exit(selhani === 0 ? 0 : 1);
