// The page's line discipline against Linux's: the same keys typed into a
// Linux pseudo-terminal (web/linka_linuxu.py) must give the same echo and
// the same reads, but where the page shows a C1 control visibly, which
// Linux passes to the terminal as it is.
//
//   node --test tests/web/linka_test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { novaLinka } from "../../web/linka.js";

const kZnacka = "\x15KONEC\n"; // as linka_linuxu.py ends every case

// The keys given to the discipline in `zapisy` writes, as a player types
// or pastes them; returns its echo and the reads a program made.
async function stranka(zapisy) {
  let ozvena = "";
  let preruseno = false;
  const linka = novaLinka(
    (text) => (ozvena += text),
    () => (preruseno = true),
  );
  for (const zapis of zapisy) linka.klavesy(zapis);
  const cteni = [];
  for (;;) {
    const data = await linka.cist(65536);
    const text = Buffer.from(data).toString("hex");
    if (text === Buffer.from("KONEC\n").toString("hex")) break;
    cteni.push(text);
  }
  return { ozvena: Buffer.from(ozvena).toString("hex"), cteni, preruseno };
}

function linux(klavesy) {
  const vystup = execFileSync("python3", [
    new URL("linka_linuxu.py", import.meta.url).pathname,
    Buffer.from(klavesy).toString("hex"),
  ]);
  return JSON.parse(vystup);
}

const kPripady = [
  ["Ctrl+U kills the line", "123\x154\n"],
  ["Ctrl+W erases the word", "777\x172\n"],
  ["Ctrl+W takes the blanks, then the word", "ab cd  \x17x\n"],
  ["Ctrl+W stops at a sign", "ab.cd_e..\x17\n"],
  ["Ctrl+W twice", "jedna dva tri\x17\x17ctyri\n"],
  ["Ctrl+W on an empty line", "\x17\x151\n"],
  ["Ctrl+W takes accented letters as letters", "x čauky\x17y\n"],
  ["Ctrl+U over a control character", "a\x01b\x15\n"],
  ["Backspace over a control character", "a\x02\x7fz\n"],
  ["Backspace over characters of several bytes", "žluť\x7f\x7fa😀\x7fb\n"],
  ["Backspace past the start of the line", "1\x7f\x7f\x7f2\n"],
  ["Ctrl+D in a line gives the line, at its start the end", "ab\x04cd\n\x04"],
  ["Enter as a carriage return", "5\r6\r"],
  ["escape sequences shown, not obeyed", "\x1b[2J\x1b[H9\n"],
  // Past the limit the page echoes nothing, where Linux echoes what it
  // throws away: the same reads, and Linux's echo without those.
  ["a line past Linux's limit", "a".repeat(5000) + "bc\n" + "d\n", (ozvena) => ozvena.replace("a".repeat(5000) + "bc", "a".repeat(4095))],
  ["a line at Linux's limit", "b".repeat(4095) + "\n"],
  ["several bytes at the limit", "c".repeat(4094) + "ř\x7f\n"],
  ["a pasted block of lines", "1\n22\n333\n".repeat(50)],
];

for (const [nazev, klavesy, upravit = (ozvena) => ozvena] of kPripady) {
  test(nazev, async () => {
    const ocekavane = linux(klavesy);
    const text = (hex) => Buffer.from(hex, "hex").toString("latin1");
    ocekavane.ozvena = Buffer.from(upravit(text(ocekavane.ozvena)), "latin1").toString("hex");
    // Pasted at once, and typed a key at a time.
    for (const zapisy of [[klavesy + kZnacka], [...(klavesy + kZnacka)]]) {
      const { ozvena, cteni } = await stranka(zapisy);
      assert.ok(ozvena === ocekavane.ozvena, `echo:\n${ozvena}\nLinux's:\n${ocekavane.ozvena}`);
      assert.deepEqual(cteni, ocekavane.cteni);
    }
  });
}

test("a C1 control is shown as its 7-bit sequence and erased whole", async () => {
  const { ozvena, cteni } = await stranka(["\u009b2J\u009bH\x7f\x7f\x7f!\n" + kZnacka]);
  assert.equal(
    Buffer.from(ozvena, "hex").toString(),
    "^[[2J^[[H" + "\b \b".repeat(5) + "!\r\n" + "KONEC\r\n",
  );
  assert.deepEqual(cteni, [Buffer.from("\u009b2!\n").toString("hex")]);
});

test("Ctrl+C echoes ^C, throws the line away and interrupts", async () => {
  let ozvena = "";
  let preruseno = 0;
  const linka = novaLinka(
    (text) => (ozvena += text),
    () => preruseno++,
  );
  const cteni = linka.cist(100);
  linka.klavesy("12\x0334\n");
  assert.equal(await cteni, null);
  assert.equal(preruseno, 1);
  assert.equal(ozvena, "12^C");
});

// The work done between two turns of the event loop is counted in the
// process's own processor time, not the clock's: on a busy machine the
// clock also counts the time others had the processor.
test("a pasted megabyte never holds the event loop up for long", async () => {
  const linka = novaLinka(
    () => {},
    () => {},
  );
  const procesor = () => {
    const { user, system } = process.cpuUsage();
    return (user + system) / 1000;
  };
  let nejdelsi = 0;
  let posledni = procesor();
  const hodiny = setInterval(() => {
    const ted = procesor();
    nejdelsi = Math.max(nejdelsi, ted - posledni);
    posledni = ted;
  }, 5);
  linka.klavesy("7".repeat(1 << 20) + "\n");
  const radek = await linka.cist(1 << 20);
  clearInterval(hodiny);
  assert.equal(radek.length, 4096);
  assert.ok(nejdelsi < 100, `the most processor time between two turns: ${nejdelsi} ms`);
});
