// The game's platform on the page: starts the game (truhlovypraskovac.js,
// a script of the page with the WebAssembly inside, which defines
// TruhlovypraskovacHra) on a terminal of xterm.js. What the game writes
// (of a long write, only what the terminal can show: src/vynechani.h),
// and what the line discipline echoes after it, waits in a queue that
// leaves out what the terminal would only throw away (vystup.js), and the
// terminal is given a piece of it whenever it has parsed the last one.
// What the game reads comes from the line discipline.
import { novaLinka } from "./linka.js";
import { novyVystup } from "./vystup.js";

// xterm.js parses each write whole: a piece of about this many bytes at a
// time keeps the page alive and costs little more than one large write.
const kKus = 32768;
// Bytes the game may be ahead of the terminal by where none can be left
// out; past them it waits.
const kNejviceCekajicich = 8 << 20;
// The game runs at most this many milliseconds before the page has its
// turn: a frame, a key.
const kNejdeleBezPrestavky = 16;

const kodovac = new TextEncoder();
const nikdy = new Promise(() => {});

// A turn for the page's other tasks, without a timer's least delay.
const kanal = new MessageChannel();
const cekajiNaTah = [];
kanal.port1.onmessage = () => cekajiNaTah.shift()();
function tahStranky() {
  return new Promise((dal) => {
    cekajiNaTah.push(dal);
    kanal.port2.postMessage(null);
  });
}

// Starts a game on `terminal`; `poKonci(stav)` is called when it ends, and
// `priChybe(duvod)` where it cannot start. Returns klavesy(text), for what
// the player types, and opustit(), which leaves the game where it is, for
// good, its output no longer given to the terminal.
export function spustitHru(terminal, poKonci, priChybe) {
  let preruseno = false; // Ctrl+C, not yet told to the game
  let opustena = false;
  const vystup = novyVystup(terminal.rows, terminal.options.scrollback);
  const zmenaVelikosti = terminal.onResize(({ rows }) =>
    vystup.velikost(rows, terminal.options.scrollback),
  );
  let naCeste = false; // a piece the terminal has not yet parsed
  let dohnat = null; // the game waits for the terminal to catch up
  let prestavka = performance.now();
  // The game writes on: it has not asked for input, ended or stopped to
  // let the terminal catch up since it last wrote.
  let piseDal = false;
  let snimek = false; // a frame asked for
  // Where the game left out what the terminal would throw away, what
  // follows is copied into a buffer kept for it, while the terminal holds
  // none of it: a new buffer for each write cost more than the copy.
  let zasoba = new Uint8Array(0);
  let zasobaUTerminalu = false;

  // While the game writes on and what waits holds more than the terminal
  // keeps, the screen is shown only its newest lines, once a frame; the
  // rest is given once the game stops writing. Else the terminal is given
  // what waits, a piece whenever it has parsed the last one.
  function podat() {
    if (naCeste || opustena) return;
    if (piseDal && vystup.poVynechani) {
      if (!snimek) requestAnimationFrame(ukazatNejnovejsi);
      snimek = true;
      return;
    }
    dat();
  }

  // The next piece of what waits, to the terminal.
  function dat() {
    const kus = vystup.vzit(kKus);
    if (vystup.cekajici <= kNejviceCekajicich / 2 && dohnat) {
      dohnat();
      dohnat = null;
    }
    if (!kus) {
      if (skoncila) oznamitKonec();
      return;
    }
    naCeste = true;
    const zeZasoby = kus.buffer === zasoba.buffer;
    if (zeZasoby) zasobaUTerminalu = true;
    terminal.write(kus, () => {
      naCeste = false;
      if (zeZasoby) zasobaUTerminalu = false;
      podat();
    });
  }

  // At a frame: the newest screen of what waits, where the game still
  // writes on; else, or where what waits cannot be shown so, its next
  // piece (which ends the newest screens until something is left out).
  function ukazatNejnovejsi() {
    snimek = false;
    if (naCeste || opustena) return;
    const nahled = piseDal && vystup.nahled(terminal.rows);
    if (!nahled) {
      dat();
      return;
    }
    naCeste = true;
    terminal.write(nahled, () => {
      naCeste = false;
      podat();
    });
  }

  const linka = novaLinka(
    (text) => {
      vystup.pridat(kodovac.encode(text));
      podat();
    },
    () => {
      // As a tty's interrupt, it throws away what the game wrote and the
      // terminal has not been given.
      vystup.zahodit();
      preruseno = true;
      if (dohnat) dohnat();
      dohnat = null;
    },
  );

  // What the queue keeps of a write: `data` copied.
  function zkopirovat(data, barvy) {
    if (!barvy) return data.slice();
    if (zasobaUTerminalu || zasoba.length < data.length) {
      zasoba = new Uint8Array(Math.max(data.length, zasoba.length));
      zasobaUTerminalu = false;
    }
    const kopie = zasoba.subarray(0, data.length);
    kopie.set(data);
    return kopie;
  }

  // Queues the bytes (`data` a view of the game's memory, which it goes on
  // writing into); true where the game is to wait for pockat() before it
  // goes on: while the terminal is far behind, now and then so that the
  // page has its turn, and once Ctrl+C has come.
  function naVystup(data, barvy) {
    if (opustena || preruseno) return true;
    vystup.pridat(zkopirovat(data, barvy), barvy);
    piseDal = vystup.cekajici <= kNejviceCekajicich;
    podat();
    return !piseDal || performance.now() - prestavka > kNejdeleBezPrestavky;
  }

  // 0 once the game may go on, or -1 where Ctrl+C came first, told once. A
  // game that was left waits for ever.
  async function pockat() {
    if (opustena) await nikdy;
    if (!preruseno) {
      if (!piseDal) {
        await new Promise((dal) => (dohnat = dal));
      } else {
        await tahStranky();
        prestavka = performance.now();
      }
    }
    if (opustena) await nikdy;
    if (!preruseno) return 0;
    preruseno = false;
    return -1;
  }

  async function zeVstupu(kolik) {
    piseDal = false;
    podat();
    if (preruseno) {
      preruseno = false;
      return null;
    }
    const data = await linka.cist(kolik);
    prestavka = performance.now();
    if (opustena) await nikdy;
    if (data === null) preruseno = false;
    return data;
  }

  // The end is told once the terminal has shown all the game wrote.
  let skoncila = false;
  let stavKonce;
  function konec(stav) {
    if (skoncila) return;
    skoncila = true;
    piseDal = false;
    stavKonce = stav;
    linka.zavrit();
    zmenaVelikosti.dispose();
    podat();
  }
  function oznamitKonec() {
    if (stavKonce === undefined || opustena) return;
    poKonci(stavKonce);
    stavKonce = undefined;
  }
  globalThis
    .TruhlovypraskovacHra({
      jeTerminal: () => true,
      // Of a long write, the game gives only what the terminal can show.
      presah: () => vystup.presah(),
      naVystup,
      pockat,
      zeVstupu,
      noInitialRun: true,
      // An exit on the way (a refused write, Ctrl+C); what it throws stops
      // the game's code where it is.
      quit(stav, vyjimka) {
        konec(stav);
        throw vyjimka;
      },
    })
    .then(
      (modul) =>
        modul.ccall("main", "number", [], [], { async: true }).then(konec, () => {}),
      (chyba) => priChybe(chyba?.message ?? String(chyba)),
    );

  return {
    klavesy: (text) => linka.klavesy(text),
    opustit() {
      opustena = true;
      linka.zavrit();
      zmenaVelikosti.dispose();
    },
  };
}
