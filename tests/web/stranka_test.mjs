// The page around the game, in Debian's Chromium: its policy and what it
// loads, its colours and what a screen reader gets, the end of a game and
// a new one, Ctrl+C and "Nova hra" during the longest turns, the keys the
// page takes for itself, phones held either way, a desktop, a game host's
// frame, and a page that cannot start. Each case on a fresh page.
//
//   node --test tests/web/stranka_test.mjs
//
// After the web build with its target testy-webu, and the Linux game with
// build/libpevna_sekunda.so. Leaves a screenshot in build/web.png.
import assert from "node:assert/strict";
import { readFileSync, readdirSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import {
  dockat,
  kBedny,
  kKonec,
  kSekunda,
  kSouhrn,
  kZadani,
  obrazovkaStranky,
  porovnat,
  rozdil,
  velikostTerminalu,
} from "./proti_linuxu.mjs";
import { koren, otevrit, server, spustit, stranka } from "./prohlizece.mjs";

// What a case may take: ten times the longest seen here.
const kLimit = 300000;

let prohlizec;
let web;
let adresa;
before(async () => {
  web = await server();
  adresa = `${web.adresa}?sekunda=${kSekunda}`;
  prohlizec = await spustit("chromium");
});
after(async () => {
  await prohlizec?.zavrit();
  await web?.zavrit();
});

// A case on a fresh page of Chromium at `url`, closed after it.
function naStrance(nazev, telo, { url, viewport, moznosti } = {}) {
  test(nazev, { timeout: kLimit }, async () => {
    const s = await otevrit(prohlizec, url ?? adresa, viewport, moznosti);
    try {
      await telo(s, s.page);
    } finally {
      await s.zavrit();
    }
  });
}

// axe-core's checks on the page as it is: what they find.
async function axe(page) {
  const zdroj = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  return page.evaluate(async (zdroj) => {
    if (!window.axe) (0, eval)(zdroj);
    const { violations } = await window.axe.run(document);
    return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  }, zdroj);
}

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

// The page's event loop measured by its own timer: the longest gap since.
const meritMezery = (page) =>
  page.evaluate(() => {
    window.mereni = { nejdelsi: 0, posledni: performance.now() };
    window.hodiny = setInterval(() => {
      const ted = performance.now();
      window.mereni.nejdelsi = Math.max(window.mereni.nejdelsi, ted - window.mereni.posledni);
      window.mereni.posledni = ted;
    }, 10);
  });
const nejdelsiMezera = (page) => page.evaluate(() => (clearInterval(window.hodiny), window.mereni.nejdelsi));

test("the site is at most 2 MB", () => {
  const velikost = readdirSync(stranka).reduce((soucet, s) => soucet + statSync(join(stranka, s)).size, 0);
  assert.ok(velikost <= 2 * 1024 * 1024, `the site is ${velikost} bytes`);
});

naStrance("a game under a strict policy: nothing refused, nothing from elsewhere", async (s, page) => {
  const chyby = [];
  page.on("console", (zprava) => zprava.type() === "error" && chyby.push(zprava.text()));
  page.on("pageerror", (chyba) => chyby.push(chyba.message));
  const cizi = [];
  page.on("request", (p) => !p.url().startsWith(web.adresa) && cizi.push(p.url()));
  await page.reload();
  await dockat(s, ["(ENTER)"]);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "cs");
  assert.equal(await page.title(), "truhlovypraskovac");
  const politika = await page.evaluate(
    () => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? "",
  );
  const skripty = /script-src ([^;]*)/.exec(politika)?.[1] ?? "";
  assert.ok(
    /default-src 'none'/.test(politika) &&
      /object-src 'none'/.test(politika) &&
      /'wasm-unsafe-eval'/.test(skripty) &&
      /'strict-dynamic'/.test(skripty) &&
      /'sha256-[A-Za-z0-9+/=]{44}'/.test(skripty) &&
      !/unsafe-inline|unsafe-eval'|\*|https?:/.test(skripty.replace("'wasm-unsafe-eval'", "")),
    `a strict content policy (${politika})`,
  );
  await page.screenshot({ path: join(koren, "build/web.png") });
  await s.psat("\r");
  await dockat(s, kZadani);
  await s.psat("40\r");
  await dockat(s, kBedny(40));
  // The rows are drawn at the frame after the terminal has the text.
  await page.waitForFunction(() => {
    const tridy = [...document.querySelectorAll(".xterm-rows span")]
      .filter((s) => / bedna -> /.test(s.parentNode.textContent))
      .flatMap((s) => [...s.classList]);
    return tridy.includes("xterm-fg-7") && tridy.includes("xterm-fg-15");
  });
  for (const klavesy of ["\r", "\r", "0\r"]) await s.psat(klavesy);
  await dockat(s, kKonec);
  assert.deepEqual(await axe(page), [], "axe-core at the final statement");
  assert.deepEqual(chyby, [], "no console error, no refusal by the policy");
  assert.deepEqual(cizi, [], "nothing loaded from elsewhere");
});

naStrance("the intro: the tiers in their colours, readable, and nothing for axe-core", async (s, page) => {
  await dockat(s, ["(ENTER)"]);
  const barvy = await page.evaluate(() =>
    [...document.querySelectorAll(".xterm-rows span")]
      .filter((s) => /^[1-4]\. /.test(s.textContent))
      .map((s) => [...s.classList].find((c) => c.startsWith("xterm-fg-"))),
  );
  assert.deepEqual(barvy, ["xterm-fg-7", "xterm-fg-4", "xterm-fg-5", "xterm-fg-3"]);
  await page.waitForFunction(() =>
    document.querySelector(".xterm-accessibility-tree")?.textContent.includes("Princip je jednoduchy."),
  );
  assert.deepEqual(await axe(page), []);
  // Every colour the game uses against the black background.
  const kontrast = await page.evaluate(() => {
    const t = window.terminal.options.theme;
    const svetlost = (barva) => {
      const [r, g, b] = [1, 3, 5]
        .map((i) => parseInt(barva.substr(i, 2), 16) / 255)
        .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    return Math.min(...["white", "blue", "magenta", "yellow", "brightWhite"].map((n) => (svetlost(t[n]) + 0.05) / 0.05));
  });
  assert.ok(kontrast >= 4.5, `the game's colours at least 4.5:1 against black (${kontrast.toFixed(2)})`);
});

naStrance("the end of a game is shown, and Enter starts a new one", async (s, page) => {
  for (const [texty, klavesy] of [[["(ENTER)"], "\r"], [kZadani, "0\r"], [kKonec, "\r"]]) {
    await dockat(s, texty);
    await s.psat(klavesy);
  }
  await dockat(s, []);
  const konec = await page.evaluate(() => document.getElementById("stav").textContent);
  assert.match(konec, /Hra skoncila/);
  assert.ok(await page.isVisible("#stav"), "the message is seen");
  await s.psat("\r");
  await dockat(s, ["(ENTER)"]);
  assert.equal(await page.evaluate(() => document.querySelector("main").dataset.hra), "bezi");
});

naStrance('"Nova hra" during the longest turn: a first screen as a fresh page\'s', async (s, page) => {
  await dockat(s, ["(ENTER)"]);
  const cerstva = await obrazovkaStranky(s, true);
  await s.psat("\r");
  await dlouhyTahBezi(s);
  await page.click("#nova-hra");
  await dockat(s, ["(ENTER)"]);
  assert.equal(rozdil(await obrazovkaStranky(s, true), cerstva), null);
});

naStrance("Ctrl+C during the longest turn shows ^C whole, 8 times of 8", async (s, page) => {
  for (let i = 0; i < 8; i++) {
    await dockat(s, ["(ENTER)"]);
    await s.psat("\r");
    await dlouhyTahBezi(s);
    await page.keyboard.press("Control+c");
    await dockat(s, []);
    const text = (await obrazovkaStranky(s)).map((radek) => radek.split(" | ")[0].trimEnd()).join("\n");
    assert.ok(text.includes("^C") && !/\d+m|\[\d/.test(text), `after Ctrl+C, time ${i + 1}:\n${text}`);
    await page.click("#nova-hra");
  }
});

naStrance("Ctrl+D at the count prompt: every screen and buffer as the Linux game's", async (s) => {
  await porovnat(s, [[["(ENTER)"], "\r"], [kZadani, "\x04"], [kKonec, ""], [[], ""]]);
});

// Ctrl+C once the digits are echoed: typed at once with them, it would
// throw away their echo, which the terminal had not written yet.
naStrance("Ctrl+C at the count prompt: every screen and buffer as the Linux game's", async (s) => {
  await porovnat(s, [[["(ENTER)"], "\r"], [kZadani, "12"], [["(0 - 2 miliardy): 12"], "\x03"], [[], ""]]);
});

naStrance(
  "opened from disk, the game runs",
  async (s) => {
    await dockat(s, ["(ENTER)"]);
    assert.equal(await s.vyhodnotit(() => document.querySelector("main").dataset.hra), "bezi");
  },
  { url: pathToFileURL(join(stranka, "index.html")).href },
);

// Limits of ten times what they measure here; bench/web.sh measures them.
naStrance("the longest turn: crates go by, the page stays alive, and Ctrl+C ends it", async (s, page) => {
  await dockat(s, ["(ENTER)"]);
  await meritMezery(page);
  await s.psat("\r");
  await dlouhyTahBezi(s);
  const a = await nejvyssiBedna(s);
  await s.cekat(
    (a) => {
      const b = window.terminal.buffer.active;
      for (let y = 0; y < window.terminal.rows; y++) {
        const m = /^(\d+)\. bedna/.exec(b.getLine(b.viewportY + y).translateToString(true));
        if (m && Number(m[1]) > a + 1000000) return true;
      }
      return false;
    },
    a,
  );
  const stisk = Date.now();
  await page.keyboard.press("Control+c");
  await dockat(s, []);
  const zastaveni = Date.now() - stisk;
  assert.ok(zastaveni <= 1000, `Ctrl+C ended the long turn in ${zastaveni} ms`);
  const mezera = await nejdelsiMezera(page);
  assert.ok(mezera <= 1000, `the longest gap in the page's event loop: ${Math.round(mezera)} ms`);
});

// Keys the page takes for itself.
const radekVyzvy = (page) =>
  page.evaluate(() => {
    const b = window.terminal.buffer.active;
    return b.getLine(b.baseY + b.cursorY).translateToString(true);
  });
async function kVyzve(s) {
  await dockat(s, ["(ENTER)"]);
  await s.psat("\r");
  await dockat(s, kZadani);
}
const sa = { moznosti: { permissions: ["clipboard-read", "clipboard-write"] } };

naStrance("Tab and Shift+Tab leave the terminal and type nothing; a click brings it back", async (s, page) => {
  await kVyzve(s);
  const vyzva = await radekVyzvy(page);
  await page.evaluate(() => window.terminal.focus());
  await page.keyboard.press("Shift+Tab");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "nova-hra", "Shift+Tab: the button before");
  await page.evaluate(() => window.terminal.focus());
  await page.keyboard.press("Tab");
  assert.ok(
    await page.evaluate(() => document.activeElement !== window.terminal.textarea && document.activeElement?.id !== "nova-hra"),
    "Tab: on, out of the page's last control, not round to the first",
  );
  assert.equal(await radekVyzvy(page), vyzva, "Tab typed nothing");
  // Focus elsewhere is shown, and a click on the margin brings it back.
  await s.cekat(() => Number(getComputedStyle(document.getElementById("terminal")).opacity) < 1, null, 5000);
  const napoveda = await page.evaluate(() => getComputedStyle(document.getElementById("hra"), "::after").content);
  assert.match(napoveda, /Klepnete/);
  await page.mouse.click(2, 300);
  assert.ok(await page.evaluate(() => document.activeElement === window.terminal.textarea));
});

// In a game host's page, Tab from the game goes on to what follows the
// frame, and Shift+Tab back to what precedes it.
test("in a game host's frame, Tab and Shift+Tab go on out of the game", { timeout: kLimit }, async () => {
  const s = await prohlizec.novaStranka({ width: 1000, height: 700 });
  const { page } = s;
  try {
    await page.goto(`${web.jinyPuvod}ramec.html?src=${encodeURIComponent(adresa)}`);
    const okno = page.frames()[1];
    await okno.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent.includes("TRUHLOVYPRASKOVAC"));
    for (const [klavesa, cil] of [["Tab", "po"], ["Shift+Tab", "pred"]]) {
      await page.mouse.click(400, 300);
      let kde = "";
      for (let i = 0; i < 12 && kde !== cil; i++) {
        await page.keyboard.press(klavesa);
        kde = await page.evaluate(() => document.activeElement?.id ?? "");
      }
      assert.equal(kde, cil, `${klavesa} from the game reaches the host's link`);
    }
  } finally {
    await s.zavrit();
  }
});

naStrance(
  "with text selected, Ctrl+C and Ctrl+Shift+C copy it and the game goes on",
  async (s, page) => {
    await kVyzve(s);
    for (const klavesa of ["Control+c", "Control+Shift+c"]) {
      await page.evaluate(() => navigator.clipboard.writeText(""));
      const vybrano = await page.evaluate(() => {
        const b = window.terminal.buffer.active;
        for (let y = 0; y < b.length; y++)
          if (b.getLine(y).translateToString(true).startsWith("Kolik beden")) window.terminal.select(0, y, 11);
        return window.terminal.getSelection();
      });
      assert.equal(vybrano, "Kolik beden");
      await page.keyboard.press(klavesa);
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "Kolik beden", `${klavesa} copied`);
      assert.equal(await page.evaluate(() => document.querySelector("main").dataset.hra), "bezi", `${klavesa}: the game goes on`);
      assert.ok(!(await page.evaluate(() => document.querySelector(".xterm-rows").textContent.includes("^C"))));
    }
    await page.evaluate(() => window.terminal.clearSelection());
    await page.keyboard.press("Control+c");
    await dockat(s, []);
  },
  sa,
);

naStrance("a screen reader hears Czech, and the pause after a long turn", async (s, page) => {
  const anglicky = () =>
    page.evaluate(() =>
      [...document.querySelectorAll("[aria-label], .live-region, [aria-live]")]
        .map((e) => `${e.getAttribute("aria-label") ?? ""} ${e.textContent}`)
        .join(" "),
    );
  await kVyzve(s);
  assert.equal(await page.evaluate(() => window.terminal.textarea.getAttribute("aria-label")), "Vstup hry");
  assert.ok(await page.evaluate(() => document.querySelector(".xterm-accessibility-tree").getAttribute("aria-label")), "the rows' name");
  await s.psat("100\r");
  await dockat(s, kBedny(100));
  await s.cekat(() => document.getElementById("hlaseni").textContent === "Stisknete cokoliv pro pokracovani", null, 10000);
  assert.ok(await page.evaluate(() => document.querySelector(".live-region").textContent.includes("Vystupu je prilis mnoho")));
  await s.psat("\r");
  await dockat(s, kSouhrn);
  await s.cekat(() => document.querySelector(".live-region").textContent.includes("To znamena, ze jste dohromady"), null, 10000);
  assert.doesNotMatch(await anglicky(), /Terminal input|Too much output|navigate to rows/);
});

naStrance("in forced colours, the text is the terminal's alone and its cursor is seen", async (s, page) => {
  await page.emulateMedia({ forcedColors: "active" });
  await kVyzve(s);
  const barvy = await page.evaluate(() => {
    const strom = getComputedStyle(document.querySelector(".xterm-accessibility-tree > div"));
    const kurzor = document.querySelector(".xterm-rows .xterm-cursor");
    const pozadi = getComputedStyle(document.querySelector(".xterm-screen").parentElement).backgroundColor;
    return { strom: strom.color, kurzor: kurzor && getComputedStyle(kurzor).backgroundColor, pozadi };
  });
  assert.equal(barvy.strom, "rgba(0, 0, 0, 0)", "the rows for screen readers unseen");
  assert.ok(barvy.kurzor && barvy.kurzor !== "rgba(0, 0, 0, 0)" && barvy.kurzor !== barvy.pozadi, `the cursor seen (${JSON.stringify(barvy)})`);
});

// At every width from 320 px (400% zoom of 1280): nothing wider than the
// window, the buttons in view; at a game's end its message takes no rows.
for (const [sirka, vyska] of [[320, 200], [320, 568], [360, 640], [390, 844], [480, 320], [640, 480], [800, 450], [1000, 700], [1280, 800]])
  naStrance(
    `at ${sirka}x${vyska} nothing is wider than the window, and the end takes no rows`,
    async (s, page) => {
      const rozlozeni = () =>
        page.evaluate(() => {
          const tlacitko = document.getElementById("nova-hra").getBoundingClientRect();
          return {
            siroke: document.documentElement.scrollWidth > innerWidth,
            videt: tlacitko.left >= 0 && tlacitko.right <= innerWidth && tlacitko.top >= 0 && tlacitko.bottom <= innerHeight,
            radku: window.terminal.rows,
          };
        });
      for (const [texty, klavesy] of [[["(ENTER)"], "\r"], [kZadani, "0\r"], [kKonec, ""]]) {
        await dockat(s, texty);
        await s.psat(klavesy);
      }
      const pred = await rozlozeni();
      assert.ok(!pred.siroke && pred.videt, JSON.stringify(pred));
      await s.psat("\r");
      await dockat(s, []);
      const po = await rozlozeni();
      assert.ok(!po.siroke && po.videt, JSON.stringify(po));
      assert.equal(po.radku, pred.radku, "the end's message takes no rows");
      assert.ok(await page.isVisible("#stav"), "the end's message is seen");
    },
    { viewport: { width: sirka, height: vyska } },
  );

// The browser's default font made larger: the terminal's least font
// grows with it, and fewer columns fit a phone.
test("a larger default font enlarges the terminal's least font", { timeout: kLimit }, async () => {
  const s = await prohlizec.novaStranka({ width: 390, height: 844 });
  try {
    const cdp = await s.page.context().newCDPSession(s.page);
    await cdp.send("Page.enable");
    await cdp.send("Page.setFontSizes", { fontSizes: { standard: 24, fixed: 24 } });
    await s.jit(adresa);
    await s.cekat(() => Boolean(window.terminal?.buffer));
    const [pismo, sloupcu, koren] = await s.vyhodnotit(() => [
      window.terminal.options.fontSize,
      window.terminal.cols,
      parseFloat(getComputedStyle(document.documentElement).fontSize),
    ]);
    assert.equal(koren, 24, "the browser's default font");
    assert.ok(pismo >= 18 && sloupcu < 51, `font ${pismo} px, ${sloupcu} columns`);
  } finally {
    await s.zavrit();
  }
});

naStrance(
  "Ctrl+V pastes; pasted sequences are shown, not obeyed",
  async (s, page) => {
    await kVyzve(s);
    await page.evaluate(() => navigator.clipboard.writeText("3"));
    await page.keyboard.press("Control+v");
    await s.psat("\r");
    await dockat(s, kBedny(3));
    assert.ok(!(await page.evaluate(() => document.querySelector(".xterm-rows").textContent.includes("4. bedna"))));
    await s.psat("\r");
    await dockat(s, kSouhrn);
    await s.psat("\r");
    await dockat(s, kZadani);
    const pred = await obrazovkaStranky(s);
    await page.evaluate(() => navigator.clipboard.writeText("\u009b2J\u009bH\x1b[2J\x1b[H\x1b[31m"));
    await page.keyboard.press("Control+v");
    await dockat(s, ["^[[2J^[[H^[[2J^[[H^[[31m"]);
    const po = await obrazovkaStranky(s);
    assert.deepEqual(
      po.filter((radek, i) => radek !== pred[i] && !radek.includes("(0 - 2 miliardy): ^[[")),
      [],
      "the screen as it was but the echo",
    );
  },
  sa,
);

naStrance(
  "a pasted megabyte: the page stays alive, the screen settles, and the game asks again",
  async (s, page) => {
    await kVyzve(s);
    await page.evaluate(() => navigator.clipboard.writeText("7".repeat(1 << 20)));
    await meritMezery(page);
    const zacatek = Date.now();
    await page.keyboard.press("Control+v");
    await s.cekat(() => {
      const b = window.terminal.buffer.active;
      const radek = b.getLine(b.baseY + b.cursorY).translateToString(true);
      return b.cursorX > 0 && /^7+$/.test(radek);
    });
    // Settled once the cursor stays where it is.
    let misto = "";
    for (;;) {
      const ted = await page.evaluate(() => `${window.terminal.buffer.active.baseY},${window.terminal.buffer.active.cursorX}`);
      if (ted === misto) break;
      misto = ted;
      await page.waitForTimeout(100);
    }
    const usazeno = Date.now() - zacatek - 100;
    const mezera = await nejdelsiMezera(page);
    assert.ok(mezera <= 1000, `a pasted megabyte held the page up for ${Math.round(mezera)} ms`);
    assert.ok(usazeno <= 5000, `the screen settled ${usazeno} ms after a megabyte was pasted`);
    await s.psat("\r");
    await s.cekat(() => {
      const b = window.terminal.buffer.active;
      return (
        b.getLine(b.baseY + b.cursorY).translateToString(true).endsWith("(0 - 2 miliardy): ") &&
        !/7777/.test(document.querySelector(".xterm-rows").textContent)
      );
    });
  },
  sa,
);

// Phones held upright and sideways: a readable font, every row seen, the
// touch keys beside or below, a turn by them alone as the Linux game's,
// and text from the phone's own keyboard.
for (const [sirka, vyska] of [[360, 740], [390, 844], [740, 360], [844, 390]])
  naStrance(
    `a phone at ${sirka}x${vyska}: the touch keys play a turn as the Linux game's`,
    async (s, page) => {
      const rozmery = await page.evaluate(() => {
        const obrazovka = document.querySelector(".xterm-screen").getBoundingClientRect();
        const tlacitka = [...document.querySelectorAll("button")].map((b) => b.getBoundingClientRect());
        const prekryti = tlacitka.some(
          (b) => b.width > 0 && b.left < obrazovka.right && b.right > obrazovka.left && b.top < obrazovka.bottom && b.bottom > obrazovka.top,
        );
        return {
          pismo: window.terminal.options.fontSize,
          uvnitr: obrazovka.bottom <= innerHeight && obrazovka.right <= innerWidth && obrazovka.top >= 0,
          prekryti,
          bokem: document.documentElement.scrollWidth > innerWidth,
          klavesy: getComputedStyle(document.getElementById("klavesy")).display,
        };
      });
      assert.ok(rozmery.pismo >= 12, `a font of ${rozmery.pismo} px`);
      assert.ok(rozmery.uvnitr && !rozmery.prekryti && !rozmery.bokem, "every row in view, under no button, nothing to scroll sideways");
      assert.equal(rozmery.klavesy, "grid", "the touch keys");
      const klepnout = async (text) => {
        for (const znak of text)
          await page.getByRole("button", { name: { "\r": "Enter", "\x7f": "Smazat" }[znak] ?? znak, exact: true }).tap();
      };
      const tahem = [[["(ENTER)"], "\r"], [kZadani, "49\x7f\r"], [kBedny(4), "\r"], [kSouhrn, "\r"], [kZadani, ""]];
      await porovnat(s, tahem, kSekunda, klepnout);
      assert.notEqual(await page.evaluate(() => document.querySelector("main").dataset.fokus), "ne", "no sign of lost focus");
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Input.insertText", { text: "2" });
      await dockat(s, ["(0 - 2 miliardy): 2"], 10000);
    },
    { viewport: { width: sirka, height: vyska }, moznosti: { hasTouch: true, isMobile: true } },
  );

naStrance(
  "a desktop of 1280x800: 80 columns and at least 24 rows",
  async (s) => {
    const [sloupcu, radku] = await velikostTerminalu(s);
    assert.ok(sloupcu === 80 && radku >= 24, `${sloupcu} columns and ${radku} rows`);
  },
  { viewport: { width: 1280, height: 800 } },
);

// The zip's page in a game host's frame, on another origin: one click into
// it, and the keys reach the game.
test("in a game host's frame, a turn plays after one click", { timeout: kLimit }, async () => {
  const s = await prohlizec.novaStranka({ width: 1000, height: 700 });
  const { page } = s;
  try {
    await page.goto(`${web.jinyPuvod}ramec.html?src=${encodeURIComponent(adresa)}`);
    await page.frameLocator("iframe").locator(".xterm-screen").waitFor();
    const okno = page.frames()[1];
    await okno.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent.includes("TRUHLOVYPRASKOVAC"));
    await page.mouse.click(400, 300);
    await page.keyboard.press("Enter");
    await page.keyboard.type("3");
    await page.keyboard.press("Enter");
    await okno.waitForFunction(() => document.querySelector(".xterm-rows").textContent.includes("3. bedna -> "));
    const vejde = await okno.evaluate(() => {
      const r = document.querySelector(".xterm-screen").getBoundingClientRect();
      return r.right <= innerWidth && r.bottom <= innerHeight && window.terminal.cols === 80;
    });
    assert.ok(vejde, "the terminal fits the frame");
  } finally {
    await s.zavrit();
  }
});

// Where the page cannot start: a message, no uncaught error, and the page
// does not say the game runs.
for (const [nazev, moznosti, pripravit, navic = ""] of [
  ["the game's script not loaded", {}, (page) => page.route("**/truhlovypraskovac.js", (r) => r.abort())],
  ["no WebAssembly", {}, (page) => page.addInitScript(() => delete window.WebAssembly)],
  ["JavaScript off", { javaScriptEnabled: false }, () => {}],
  ["a host's policy that forbids every script", {}, () => {}, "&bezSkriptu"],
])
  test(`${nazev}: the page says so`, { timeout: kLimit }, async () => {
    const kontext = await prohlizec.prohlizec.newContext({ viewport: { width: 1000, height: 700 }, ...moznosti });
    try {
      const page = await kontext.newPage();
      const chyby = [];
      page.on("pageerror", (chyba) => chyby.push(chyba.message));
      await pripravit(page);
      await page.goto(adresa + navic);
      await page.waitForLoadState("load");
      const zprava = await page
        .locator("#zprava:visible, noscript .zprava, #nespusteno:visible")
        .first()
        .textContent({ timeout: 30000 });
      const stav = await page.evaluate(() => document.querySelector("main").dataset.hra).catch(() => "?");
      assert.ok(zprava.trim().length > 0, "a message");
      assert.deepEqual(chyby, [], "no uncaught error");
      assert.notEqual(stav, "bezi");
    } finally {
      await kontext.close();
    }
  });
