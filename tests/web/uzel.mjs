// The web build's game under Node, on this process's standard input and
// output, for the black-box tests: they play it as they play the Linux
// game. Output that is refused is told to the game as the system's error.
import { createRequire } from "node:module";

const TruhlovypraskovacHra = createRequire(import.meta.url)(
  "./truhlovypraskovac.js",
);

let vstup = Buffer.alloc(0);
let konecVstupu = false;
let ctenar = null; // a read that waits for input: {kolik, splnit}

function predat() {
  if (!ctenar || (vstup.length === 0 && !konecVstupu)) return;
  const { kolik, splnit } = ctenar;
  ctenar = null;
  const cast = vstup.subarray(0, kolik);
  vstup = vstup.subarray(cast.length);
  splnit(cast);
}

process.stdin.on("data", (data) => {
  vstup = Buffer.concat([vstup, data]);
  predat();
});
for (const udalost of ["end", "error"])
  process.stdin.on(udalost, () => {
    konecVstupu = true;
    predat();
  });

// A refused write is told through its callback; the stream's own report
// of it ends nothing.
process.stdout.on("error", () => {});

let zapis; // the last write, until it is taken
const modul = {
  jeTerminal: () => Boolean(process.stdout.isTTY),
  // The game waits for each write: so a refused one is told at once.
  naVystup(data) {
    zapis = new Promise((splnit) => {
      // The error's number as the game's C library has it.
      process.stdout.write(data.slice(), (chyba) =>
        splnit(chyba ? (modul.chyby[chyba.code] ?? modul.chyby.EIO) : 0),
      );
    });
    return true;
  },
  pockat: () => zapis,
  zeVstupu: (kolik) =>
    new Promise((splnit) => {
      ctenar = { kolik, splnit };
      predat();
    }),
  // main is started below, and its promise tells when it has returned;
  // an exit on the way comes here. Every write has been taken by then.
  noInitialRun: true,
  quit: (stav) => process.exit(stav),
  print: (text) => process.stderr.write(text + "\n"),
  printErr: (text) => process.stderr.write(text + "\n"),
};
TruhlovypraskovacHra(modul).then(() =>
  modul.ccall("main", "number", [], [], { async: true }).then((stav) =>
    process.exit(stav),
  ),
);
