// The page played in Debian's Chromium, Firefox ESR and WebKitGTK as a
// player plays it, against the Linux game played on a pseudo-terminal of
// the page's columns and rows for the same second and keys: every screen
// the same, cell for cell, text and colour, and after each step the whole
// buffer (scrollback too) as xterm.js given every byte the Linux game
// wrote. Each case on a fresh page.
//
//   node --test tests/web/prohlizec_test.mjs      (every engine)
//   node tests/web/prohlizec_test.mjs [ENGINE...]  (chromium firefox webkit)
//
// After the web build with its target testy-webu, and the Linux game with
// build/libpevna_sekunda.so.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { dockat, kBedny, kKonec, kSekunda, kSouhrn, kZadani, linuxPresRouru, porovnat } from "./proti_linuxu.mjs";
import { otevrit, server, spustit } from "./prohlizece.mjs";

// What a case may take: ten times the longest seen here.
const kLimit = 300000;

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

// The panel's numbers, by their names.
const panelu = (s) =>
  s.vyhodnotit(() =>
    Object.fromEntries([...document.querySelectorAll("[data-hodnota]")].map((e) => [e.dataset.hodnota, e.textContent])),
  );

// Each tier's share of rand() % 10000 over glibc's 2^31 values, in
// percent to 6 decimals, where the bias of the remainder shows; a crate's
// expected earnings to 4 decimals, and their share of 2 euro to 2: worked
// out here from the bands and values.
function ocekavaneSance() {
  const hodnot = 2n ** 31n;
  const pasma = [[0, 7999], [8000, 9574], [9575, 9974], [9975, 9999]];
  const centu = [5n, 175n, 400n, 5000n];
  const pocty = pasma.map(([od, po]) => {
    let pocet = 0n;
    for (let hod = od; hod <= po; hod++) pocet += hodnot / 10000n + (BigInt(hod) < hodnot % 10000n ? 1n : 0n);
    return pocet;
  });
  const zlomek = (cislo, jmenovatel, desetin) => {
    const rad = 10n ** BigInt(desetin);
    const h = (2n * cislo * rad + jmenovatel) / (2n * jmenovatel);
    return `${h / rad}.${String(h % rad).padStart(desetin, "0")}`;
  };
  const soucet = pocty.reduce((s, pocet, i) => s + pocet * centu[i], 0n);
  return {
    sance: pocty.map((pocet) => zlomek(pocet * 100n, hodnot, 6)),
    ocekavany: zlomek(soucet, hodnot * 100n, 4),
    navratnost: zlomek(soucet * 100n, hodnot * 200n, 2),
    p: pocty.map((pocet) => Number(pocet) / 2 ** 31),
  };
}

// The share of all games of `n` crates, each of tier i with probability
// p[i], whose earnings (in 5 cents: 1, 35, 80, 1000) are below `s`: every
// game enumerated.
function podilNizsich(p, n, s) {
  const v = [1, 35, 80, 1000];
  const lf = (k) => (k < 2 ? 0 : Math.log(k) + lf(k - 1));
  let podil = 0;
  for (let d = 0; d <= n; d++)
    for (let c = 0; c <= n - d; c++)
      for (let b = 0; b <= n - d - c; b++) {
        const a = n - d - c - b;
        if (a * v[0] + b * v[1] + c * v[2] + d * v[3] >= s) continue;
        const k = [a, b, c, d];
        podil += Math.exp(lf(n) + k.reduce((x, ki, i) => x + ki * Math.log(p[i]) - lf(ki), 0));
      }
  return podil;
}

export const enginy = () => {
  const nazvy = process.argv.slice(2).length ? process.argv.slice(2) : process.env.PROHLIZECE?.split(",");
  return nazvy?.length ? nazvy : ["chromium", "firefox", "webkit"];
};

for (const nazev of enginy()) {
  describe(nazev, () => {
    let prohlizec;
    let web;
    before(async () => {
      web = await server();
      prohlizec = await spustit(nazev);
      console.log(`${prohlizec.nazev} ${await prohlizec.verze()}`);
    });
    after(async () => {
      await prohlizec?.zavrit();
      await web?.zavrit();
    });

    test("the panel: the odds, three turns' totals and luck, the table, the chart, a new game", { timeout: kLimit }, async () => {
      const s = await otevrit(prohlizec, `${web.adresa}?sekunda=${kSekunda}`, { width: 1280, height: 800 });
      try {
        const rozmery = await s.vyhodnotit(() => {
          const t = document.querySelector(".xterm-screen").getBoundingClientRect();
          const p = document.querySelector("[data-statistika]").getBoundingClientRect();
          return {
            sloupcu: window.terminal.cols,
            radku: window.terminal.rows,
            pismo: window.terminal.options.fontSize,
            vedle: p.left >= t.right && p.right <= innerWidth && p.top >= 0 && p.bottom <= innerHeight && p.width > 0,
          };
        });
        assert.ok(rozmery.vedle, "the panel in view beside the terminal");
        assert.ok(rozmery.sloupcu === 80 && rozmery.radku >= 24 && rozmery.pismo >= 12, JSON.stringify(rozmery));

        const sance = ocekavaneSance();
        await dockat(s, ["(ENTER)"]);
        let cisla = await panelu(s);
        assert.deepEqual(
          ["bezna", "vzacna", "epicka", "legendarni"].map((u) => cisla[`sance-${u}`]),
          sance.sance,
          "each tier's odds",
        );
        assert.equal(cisla["ocekavany-vydelek"], sance.ocekavany);
        assert.equal(cisla.navratnost, sance.navratnost);

        const tahy = [3, 5, 7];
        let predtim = 0; // the earnings before the turn
        const klavesy = ["\r"];
        await s.psat("\r");
        for (const [i, pocet] of tahy.entries()) {
          await dockat(s, kZadani);
          await s.psat(`${pocet}\r`);
          klavesy.push(`${pocet}\r`, "\r", "\r");
          await dockat(s, kBedny(pocet));
          const poBednach = await panelu(s);
          assert.equal(poBednach.beden, String(tahy.slice(0, i).reduce((a, b) => a + b, 0)), "nothing told during the lines");
          await s.psat("\r");
          await dockat(s, kSouhrn);
          // What the Linux game's final statement says, were 0 entered now.
          const vypis = linuxPresRouru(klavesy.join("") + "0\r\r", kSekunda);
          const [, cena, vydelek, vysledek] = /za cenu (-?\d+) euro, s vydelkem (-?[\d.]+) euro, neboli si odnasite domu (-?[\d.]+) euro/.exec(vypis);
          const beden = /Celkem jste otevreli (\d+) beden/.exec(vypis)[1];
          cisla = await panelu(s);
          assert.deepEqual(
            { beden: cisla.beden, cena: cisla.cena, vydelek: cisla.vydelek, vysledek: cisla.vysledek },
            { beden, cena, vydelek, vysledek },
            `after turn ${i + 1}`,
          );
          const vPence = Math.round(Number(vydelek) * 20);
          const stesti = Math.round(100 * podilNizsich(sance.p, Number(beden), vPence));
          assert.equal(cisla.stesti, String(stesti), `luck after turn ${i + 1}`);
          const tabulka = await s.vyhodnotit(() =>
            [...document.querySelectorAll("[data-statistika] tbody tr")]
              .filter((r) => r.closest("#tahy"))
              .map((r) => [...r.cells].map((c) => c.textContent)),
          );
          assert.equal(tabulka.length, i + 1, "a row a turn");
          assert.deepEqual(tabulka[i].slice(0, 2), [String(i + 1), String(pocet)]);
          assert.equal(tabulka[i][3], vysledek, "the row's net result");
          assert.equal(tabulka[i][2], (Number(vydelek) - predtim).toFixed(2), "the row's earnings");
          predtim = Number(vydelek);
          await s.psat("\r");
        }
        const graf = await s.vyhodnotit(() => {
          const svg = document.querySelector("[data-statistika] svg");
          const nazev = svg.getAttribute("aria-labelledby");
          return {
            role: svg.getAttribute("role"),
            nazev: nazev && document.getElementById(nazev)?.textContent.trim(),
            bodu: svg.querySelector("polyline").getAttribute("points").trim().split(/\s+/).length,
          };
        });
        assert.equal(graf.role, "img");
        assert.ok(graf.nazev, "the chart's accessible name");
        assert.equal(graf.bodu, 4, "the chart: 0 and a point a turn");

        await s.vyhodnotit(() => document.getElementById("nova-hra").click());
        await dockat(s, ["(ENTER)"]);
        cisla = await panelu(s);
        assert.deepEqual(
          [cisla.beden, cisla.cena, cisla.vydelek, cisla.vysledek, cisla.stesti],
          ["0", "0", "0.00", "0.00", "-"],
          "a new game starts the panel afresh",
        );
        assert.equal(await s.vyhodnotit(() => document.querySelectorAll("#tahy tbody tr").length), 0);
      } finally {
        await s.zavrit();
      }
    });

    // "Nova hra" in the middle of a long turn, 30 times: the games left
    // must not stay alive. Each game's module is held weakly; memory is
    // then asked for until the engine collects what it can.
    test("thirty games left in the middle of a turn are let go", { timeout: kLimit }, async () => {
      const s = await otevrit(prohlizec, `${web.adresa}?sekunda=${kSekunda}`);
      try {
        await dockat(s, ["(ENTER)"]);
        await s.vyhodnotit(() => {
          window.hry = [];
          const vytvorit = window.TruhlovypraskovacHra;
          window.TruhlovypraskovacHra = (moznosti) =>
            vytvorit(moznosti).then((modul) => (window.hry.push(new WeakRef(modul)), modul));
        });
        for (let i = 0; i < 30; i++) {
          await s.vyhodnotit(() => document.getElementById("nova-hra").click());
          await dockat(s, ["(ENTER)"]);
          await s.psat("\r");
          await dockat(s, kZadani);
          await s.psat("100000000\r");
          await s.cekat(() => / \d{4,}\. bedna -> /.test(" " + document.querySelector(".xterm-rows").textContent));
        }
        await s.vyhodnotit(() => document.getElementById("nova-hra").click());
        await dockat(s, ["(ENTER)"]);
        // Memory asked for as the games held it, WebAssembly memories of
        // 16 MiB, and plain buffers: what makes each engine collect them.
        const zivych = await s.vyhodnotit(async () => {
          const zive = () => window.hry.filter((h) => h.deref()).length;
          for (let kolo = 0; kolo < 200 && zive() > 2; kolo++) {
            let smeti = [];
            for (let i = 0; i < 8; i++) smeti.push(new WebAssembly.Memory({ initial: 256 }), new Uint8Array(16 << 20).fill(1));
            smeti = null;
            await new Promise((dal) => setTimeout(dal, 20));
          }
          return zive();
        });
        assert.ok(zivych <= 2, `${zivych} of 31 games' modules still alive`);
      } finally {
        await s.zavrit();
      }
    });

    // Away and back in the middle of a long turn: the page comes back from
    // the back-forward cache where the engine keeps one, or anew; the
    // turn goes on or a clean game starts, and Ctrl+C ends the game.
    test("back to the page in the middle of a turn: it goes on, and Ctrl+C ends it", { timeout: kLimit }, async () => {
      const s = await otevrit(prohlizec, `${web.adresa}?sekunda=${kSekunda}`);
      try {
        await dockat(s, ["(ENTER)"]);
        await s.psat("\r");
        await dockat(s, kZadani);
        await s.psat("100000000\r");
        await s.cekat(() => / \d{5,}\. bedna -> /.test(" " + document.querySelector(".xterm-rows").textContent));
        await s.vyhodnotit((adresa) => setTimeout(() => (location.href = adresa)), `${web.adresa}ramec.html?src=x`);
        await s.cekat(() => document.title === "host");
        await s.vyhodnotit(() => setTimeout(() => history.back()));
        await s.cekat(() => Boolean(window.terminal?.buffer));
        const nejvyssi = () =>
          s.vyhodnotit(() => Number((/ (\d+)\. bedna -> /.exec(" " + document.querySelector(".xterm-rows").textContent) ?? [0, 0])[1]));
        const pred = await nejvyssi();
        await s.cekat(
          (pred) =>
            document.querySelector(".xterm-rows").textContent.includes("(ENTER)") ||
            Number((/ (\d+)\. bedna -> /.exec(" " + document.querySelector(".xterm-rows").textContent) ?? [0, 0])[1]) > pred,
          pred,
          30000,
        );
        await s.psat("\x03");
        await dockat(s, [], 30000);
      } finally {
        await s.zavrit();
      }
    });

    // The line being typed as the screen shows it before the cursor, a row
    // the terminal wrapped joined to the row before it.
    const predKurzorem = (s) =>
      s.vyhodnotit(() => {
        const b = window.terminal.buffer.active;
        let y = b.baseY + b.cursorY;
        let text = b.getLine(y).translateToString(false, 0, b.cursorX);
        while (b.getLine(y).isWrapped) text = b.getLine(--y).translateToString(false) + text;
        return text;
      });

    // The count typed, the window changed under it, then more typed: what
    // the screen shows before the cursor is what the game gets, which opens
    // that many crates. Each case: the size to start at, the keys, the
    // sizes the window takes, the keys after, the count.
    for (const [pripad, [sirka, vyska], klavesy, velikosti, potom, pocet] of [
      ["a window narrowed and widened while 12 is typed", [1000, 700], "12", [[380, 700], [1000, 700]], "3", 123],
      ["a phone turned upright while 50000 is typed", [844, 390], "50000", [[390, 844]], "", 50000],
      ["200 digits typed and erased", [390, 844], "9".repeat(200), [], "\x7f".repeat(200) + "7", 7],
      ["a count wrapped at 51 columns, erased across the wrap", [390, 844], "123456", [], "\x7f".repeat(5), 1],
    ])
      test(`${pripad}: the screen shows what the game gets`, { timeout: kLimit }, async () => {
        const s = await prohlizec.novaStranka({ width: sirka, height: vyska }, { ramec: velikosti.length > 0 });
        try {
          await s.jit(`${web.adresa}?sekunda=${kSekunda}`);
          await s.cekat(() => Boolean(window.terminal?.buffer));
          await dockat(s, ["(ENTER)"]);
          await s.psat("\r");
          await dockat(s, kZadani);
          await s.psat(klavesy);
          await s.cekat((n) => window.terminal.buffer.active.cursorX !== n, -1);
          for (const [w, h] of velikosti) {
            await s.velikost(w, h);
            await s.cekat(([w]) => innerWidth === w, [w]);
          }
          await s.psat(potom);
          const typovano = String(pocet);
          await s.cekat(
            (typovano) => {
              const b = window.terminal.buffer.active;
              let y = b.baseY + b.cursorY;
              let text = b.getLine(y).translateToString(false, 0, b.cursorX);
              while (b.getLine(y).isWrapped) text = b.getLine(--y).translateToString(false) + text;
              return text.endsWith(typovano);
            },
            typovano,
            10000,
          ).catch(async () => assert.fail(`before the cursor: ${JSON.stringify(await predKurzorem(s))}`));
          const text = await predKurzorem(s);
          assert.ok(!new RegExp(`[0-9]${typovano}$`).test(text), `only ${typovano} before the cursor: ${JSON.stringify(text)}`);
          const zbytek = await s.vyhodnotit(() => {
            const b = window.terminal.buffer.active;
            const radky = [];
            for (let y = b.baseY + b.cursorY + 1; y < b.length; y++) radky.push(b.getLine(y).translateToString(true));
            return radky.join("");
          });
          assert.equal(zbytek.trim(), "", "nothing typed left after the cursor");
          await s.psat("\r");
          await dockat(s, kBedny(pocet));
        } finally {
          await s.zavrit();
        }
      });

    // A game host's frame sandboxed to scripts alone, on another origin:
    // the page's origin is opaque there, and the game still plays.
    test("in a frame sandboxed to scripts alone, the game plays", { timeout: kLimit }, async () => {
      const s = await prohlizec.novaStranka({ width: 1000, height: 700 });
      try {
        const adresa = `${web.adresa}?sekunda=${kSekunda}`;
        await s.jit(`${web.jinyPuvod}ramec.html?sandbox=allow-scripts&src=${encodeURIComponent(adresa)}`);
        await s.cekat(() => document.querySelector("iframe") !== null);
        // Into the frame: by the driver's own frame call, or Playwright's
        // and puppeteer-core's frames.
        const ramec = s.page ? null : (await s.doRamu(), s);
        const vRamu = (funkce, arg) => (ramec ? ramec.vyhodnotit(funkce, arg) : s.page.frames()[1].evaluate(funkce, arg));
        const konec = Date.now() + 60000;
        while (!(await vRamu(() => Boolean(window.terminal?.buffer && document.querySelector(".xterm-rows")?.textContent.includes("(ENTER)"))).catch(() => false))) {
          assert.ok(Date.now() < konec, "the game in the frame never showed its intro");
          await new Promise((dal) => setTimeout(dal, 100));
        }
        assert.equal(await vRamu(() => getComputedStyle(document.body).backgroundColor), "rgb(0, 0, 0)", "styled");
        if (ramec) await s.klepnout(".xterm-screen");
        else await s.page.mouse.click(400, 300);
        await s.psat("\r3\r");
        while (!(await vRamu(() => document.querySelector(".xterm-rows").textContent.includes("3. bedna -> ")))) {
          assert.ok(Date.now() < konec, "no turn in the frame");
          await new Promise((dal) => setTimeout(dal, 100));
        }
      } finally {
        await s.zavrit();
      }
    });

    for (const [sirka, vyska] of [[390, 844], [844, 390], [800, 450]])
      test(`at ${sirka}x${vyska} the panel is one button away, and the game loses nothing`, { timeout: kLimit }, async () => {
        const s = await otevrit(prohlizec, `${web.adresa}?sekunda=${kSekunda}`, { width: sirka, height: vyska });
        try {
          await dockat(s, ["(ENTER)"]);
          await s.psat("\r");
          await dockat(s, kZadani);
          await s.psat("12");
          await dockat(s, ["(0 - 2 miliardy): 12"]);
          const stav = () =>
            s.vyhodnotit(() => {
              const panel = document.querySelector("[data-statistika]").getBoundingClientRect();
              const tlacitko = document.getElementById("ukazat-statistiku");
              const t = window.terminal;
              const b = t.buffer.active;
              const radky = [];
              for (let y = 0; y < b.length; y++) radky.push(b.getLine(y).translateToString(true));
              return {
                videt: panel.width > 0 && panel.height > 0,
                rozbaleno: tlacitko.getAttribute("aria-expanded"),
                ovlada: tlacitko.getAttribute("aria-controls"),
                tlacitkoVidet: tlacitko.getBoundingClientRect().width > 0,
                velikost: `${t.cols}x${t.rows}`,
                obsah: radky.join("\n"),
                fokus: document.activeElement === t.textarea,
              };
            });
          const pred = await stav();
          assert.ok(!pred.videt && pred.tlacitkoVidet, "the panel closed, its button in view");
          assert.equal(pred.ovlada, "statistika");
          assert.equal(pred.rozbaleno, "false");
          await s.vyhodnotit(() => document.getElementById("ukazat-statistiku").click());
          const otevreno = await stav();
          assert.ok(otevreno.videt, "open");
          assert.equal(otevreno.rozbaleno, "true");
          assert.equal(otevreno.velikost, pred.velikost, "the terminal keeps its size");
          await s.vyhodnotit(() => document.getElementById("ukazat-statistiku").click());
          const zavreno = await stav();
          assert.ok(!zavreno.videt, "closed again");
          assert.equal(zavreno.rozbaleno, "false");
          assert.ok(zavreno.fokus, "the keys go back to the game");
          assert.equal(zavreno.obsah, pred.obsah, "the terminal lost nothing");
          await s.psat("3\r");
          await dockat(s, kBedny(123));
        } finally {
          await s.zavrit();
        }
      });

    for (const [pripad, kroky] of [
      ["two turns and the final statement", dvaTahy],
      ["Ctrl+U and Ctrl+W", upravy],
      ["a turn of 20000 crates", dlouhyTah],
    ])
      test(`${pripad}: every screen and buffer as the Linux game's`, { timeout: kLimit }, async () => {
        const s = await otevrit(prohlizec, `${web.adresa}?sekunda=${kSekunda}`);
        try {
          await porovnat(s, kroky);
        } finally {
          await s.zavrit();
        }
      });
  });
}

// A browser's least font of 24 px: the terminal's font is no smaller, so
// that its letters fit their cells, and fewer columns fit. Firefox alone
// lets a test set it.
if (enginy().includes("firefox"))
  test("Firefox with a least font of 24 px: the terminal's font respects it", { timeout: kLimit }, async () => {
    const web = await server();
    const prohlizec = await spustit("firefox", { predvolby: { "font.minimum-size.x-western": 24 } });
    try {
      const s = await otevrit(prohlizec, `${web.adresa}?sekunda=${kSekunda}`);
      await dockat(s, ["(ENTER)"]);
      const [pismo, sloupcu] = await s.vyhodnotit(() => [window.terminal.options.fontSize, window.terminal.cols]);
      assert.ok(pismo >= 24 && sloupcu < 80, `font ${pismo} px, ${sloupcu} columns`);
      await s.zavrit();
    } finally {
      await prohlizec.zavrit();
      await web.zavrit();
    }
  });
