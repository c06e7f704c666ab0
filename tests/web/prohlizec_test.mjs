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
import { after, before, describe, test } from "node:test";
import { kBedny, kKonec, kSekunda, kSouhrn, kZadani, porovnat } from "./proti_linuxu.mjs";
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
