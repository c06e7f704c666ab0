// The game's platform on the page: starts the game (truhlovypraskovac.js,
// a script of the page with the WebAssembly inside, which defines
// TruhlovypraskovacHra) on a terminal of xterm.js. What the game writes
// goes to the terminal as it comes, in small pieces, and the game waits
// while the terminal has much left to show: the page stays alive and the
// crates go by. What the game reads comes from the line discipline.
import { novaLinka } from "./linka.js";

// xterm.js parses each write whole: a large one would hold up the page,
// and many small ones cost more than the parsing (bench/web.sh measured
// 32 KiB as about the best of both).
const kKus = 32768;
// Bytes given to the terminal and not yet shown, at most: enough that it
// never runs dry while the game makes more.
const kNejviceNaCeste = 524288;

// Starts a game on `terminal`; `poKonci(stav)` is called when it ends.
// Returns klavesy(text), for what the player types, and opustit(), which
// leaves the game where it is, for good.
export function spustitHru(terminal, poKonci) {
  let preruseno = false; // Ctrl+C, not yet told to the game
  let opustena = false;
  let naCeste = 0;
  let dohnat = null; // the game waits for the terminal to catch up

  function pustit() {
    const dal = dohnat;
    dohnat = null;
    if (dal) dal();
  }

  const linka = novaLinka(
    (text) => {
      if (!opustena) terminal.write(text);
    },
    () => {
      preruseno = true;
      pustit();
    },
  );

  // 0 once the terminal has been given the bytes, the game waiting while
  // more than kNejviceNaCeste of them are not yet shown; or -1 where Ctrl+C
  // came first, told once. A game that was left waits for ever.
  async function naVystup(data) {
    for (let i = 0; ; i += kKus) {
      if (opustena) await new Promise(() => {});
      if (preruseno) {
        preruseno = false;
        return -1;
      }
      if (i >= data.length) return 0;
      const kus = data.subarray(i, i + kKus);
      naCeste += kus.length;
      terminal.write(kus, () => {
        naCeste -= kus.length;
        if (naCeste <= kNejviceNaCeste / 2) pustit();
      });
      if (naCeste > kNejviceNaCeste)
        await new Promise((dal) => {
          dohnat = dal;
        });
    }
  }

  async function zeVstupu(kolik) {
    if (preruseno) {
      preruseno = false;
      return null;
    }
    const data = await linka.cist(kolik);
    if (opustena) await new Promise(() => {});
    if (data === null) preruseno = false;
    return data;
  }

  let skoncila = false;
  function konec(stav) {
    if (skoncila) return;
    skoncila = true;
    linka.zavrit();
    if (!opustena) poKonci(stav);
  }
  globalThis.TruhlovypraskovacHra({
    jeTerminal: () => true,
    naVystup,
    zeVstupu,
    noInitialRun: true,
    // An exit on the way (a refused write, Ctrl+C); what it throws stops
    // the game's code where it is.
    quit(stav, vyjimka) {
      konec(stav);
      throw vyjimka;
    },
  }).then((modul) =>
    modul.ccall("main", "number", [], [], { async: true }).then(konec, () => {}),
  );

  return {
    klavesy: (text) => linka.klavesy(text),
    opustit() {
      opustena = true;
      linka.zavrit();
    },
  };
}
