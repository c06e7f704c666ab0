// The game's platform on the page: starts a game (a module of the game's
// WebAssembly, made by `vytvoritHru`: on the page TruhlovypraskovacHra of
// truhlovypraskovac.js, which carries the WebAssembly inside) on a
// terminal of xterm.js. What the game writes (of a long write, only what
// its platform hands over: src/vynechani.h), and what the line discipline
// echoes after it, waits in a queue (vystup.js), and the terminal is given
// a piece of it whenever it has parsed the last one, or, while the game
// writes on, its newest screen once a frame. What the game reads comes
// from the line discipline. What the page's panel shows comes from the
// game's own counters (src/prehled_stranky.cc), read once a turn has been
// summed up.
import { novaLinka } from "./linka.js";
import { NAHLED, novyVystup } from "./vystup.js";

// xterm.js parses each write whole: a piece of about this many bytes at a
// time keeps the page alive and costs little more than one large write.
const kKus = 32768;
// Bytes the game may be ahead of the terminal by where none can be left
// out; past them it waits.
const kNejviceCekajicich = 8 << 20;
// The game runs at most this many milliseconds before the page has its
// turn: a frame, a key.
const kNejdeleBezPrestavky = 16;

// The game's states:
//   PISE       writes on, the page getting its turn now and then;
//   DOHANI     waits for the terminal to catch up with what it wrote;
//   CTE        has stopped writing: it waits for input, or has read some;
//   PRERUSENA  Ctrl+C has come, and the game is to be told at its next
//              write or wait;
//   SKONCILA   has ended;
//   OPUSTENA   the page has left it: it is told as of Ctrl+C, so that it
//              ends and nothing of it stays alive.
// A write leads to PISE, or to DOHANI while the terminal is far behind;
// a read to CTE; Ctrl+C from PISE or DOHANI to PRERUSENA, and from there
// telling the game back to PISE, as the game then writes its last; the
// game's end to SKONCILA from any state but OPUSTENA, which nothing
// leaves.
const PISE = "pise";
const DOHANI = "dohani";
const CTE = "cte";
const PRERUSENA = "prerusena";
const SKONCILA = "skoncila";
const OPUSTENA = "opustena";

// What the terminal is doing with what waits:
//   VOLNY   has parsed all it was given;
//   KUS     parses a piece, or a screen;
//   SNIMEK  waits for the next frame, to be shown the newest screen.
const VOLNY = "volny";
const KUS = "kus";
const SNIMEK = "snimek";

const kodovac = new TextEncoder();

// A turn for the page's other tasks, without a timer's least delay.
const kanal = new MessageChannel();
const cekajiNaTah = [];
kanal.port1.onmessage = () => cekajiNaTah.shift()?.();

// Starts a game on `terminal`. Of `udalosti`, poKonci(stav) is called when
// it ends, priChybe(duvod) where it cannot start, priStartu(sance) once it
// has started, with each tier's odds, poTahu(prehled) when a turn has
// been summed up, with the game so far, and priCekani() when the game
// waits for input and the terminal shows all it wrote. Returns
// klavesy(text), for what the player types, obnovit(), for the page back
// from the back-forward cache, and opustit(), which leaves the game for
// good, its output no longer given to the terminal.
export function spustitHru(vytvoritHru, terminal, udalosti) {
  const { poKonci, priChybe, priStartu = () => {}, poTahu = () => {}, priCekani = () => {} } = udalosti;
  let hra = CTE;
  let podavani = VOLNY;
  const vystup = novyVystup(terminal.rows, terminal.options.scrollback);
  // A terminal that changes its size cuts off what a narrower screen no
  // longer holds, as Linux's terminals do: the line being typed may leave
  // the screen. Once the terminal has all it was given, the page writes it
  // again on a line of its own where it is not whole before the cursor,
  // as a line editor would.
  let prekreslit = false;
  const zmenaVelikosti = terminal.onResize(({ rows }) => {
    vystup.velikost(rows, terminal.options.scrollback);
    prekreslit = true;
    podat();
  });
  function prekreslitRadek() {
    prekreslit = false;
    const radek = linka.ukazanyRadek();
    if (!radek) return;
    const b = terminal.buffer.active;
    let y = b.baseY + b.cursorY;
    let pred = b.getLine(y).translateToString(false, 0, b.cursorX);
    while (pred.length < radek.length && b.getLine(y)?.isWrapped) pred = b.getLine(--y).translateToString(false) + pred;
    if (pred.endsWith(radek)) return;
    vystup.pridat(kodovac.encode("\r\n" + radek));
    dat();
  }
  let dal = null; // lets the waiting game go on: from DOHANI, or the page's turn
  let prestavka = performance.now(); // when the page last had its turn
  let stavKonce; // the exit status, until the end is told
  let modul = null; // the game's module, once it is there
  let bedenOznameno = 0; // the crates of the game when a turn was last told
  let cekaniOznameno = true; // priCekani() has been called for this read
  const cist = (funkce) => JSON.parse(modul.ccall(funkce, "string", [], []));

  // The waiting game goes on.
  function pustit() {
    const pokracovat = dal;
    dal = null;
    pokracovat?.();
  }

  // While the game writes on and what waits can be shown by its newest
  // screen, the terminal is shown that once a frame; the rest is given
  // once the game stops writing. Else the terminal is given what waits, a
  // piece whenever it has parsed the last one.
  function podat() {
    if (podavani !== VOLNY || hra === OPUSTENA) return;
    if (hra === PISE && vystup.stav === NAHLED) {
      podavani = SNIMEK;
      requestAnimationFrame(snimek);
      return;
    }
    dat();
  }

  function napsat(data) {
    podavani = KUS;
    terminal.write(data, () => {
      podavani = VOLNY;
      if (data.buffer === zasoba.buffer) zasobaUTerminalu = false;
      podat();
    });
  }

  // The next piece of what waits, to the terminal.
  function dat() {
    const kus = vystup.vzit(kKus);
    if (hra === DOHANI && vystup.cekajici <= kNejviceCekajicich / 2) pustit();
    if (kus) {
      if (kus.buffer === zasoba.buffer) zasobaUTerminalu = true;
      napsat(kus);
    } else if (prekreslit && hra === CTE) {
      prekreslitRadek();
    } else if (!cekaniOznameno && hra === CTE) {
      cekaniOznameno = true;
      priCekani();
    } else if (hra === SKONCILA && stavKonce !== undefined) {
      // The end is told once the terminal has shown all the game wrote.
      poKonci(stavKonce);
      stavKonce = undefined;
    }
  }

  // At a frame: the newest screen, where the game still writes on; else
  // the next piece.
  function snimek() {
    if (podavani !== SNIMEK) return; // a frame asked for before obnovit()
    podavani = VOLNY;
    if (hra === OPUSTENA) return;
    const obrazovka = hra === PISE && vystup.nahled();
    if (obrazovka) napsat(obrazovka);
    else dat();
  }

  // Where the platform left out what came before a write, what follows is
  // copied into a buffer kept for it, while the terminal holds none of
  // it: a new buffer for each write cost more than the copy.
  let zasoba = new Uint8Array(0);
  let zasobaUTerminalu = false;
  function zkopirovat(data, vynechano) {
    if (!vynechano) return data.slice();
    if (zasobaUTerminalu || zasoba.length < data.length) {
      zasoba = new Uint8Array(Math.max(data.length, zasoba.length));
      zasobaUTerminalu = false;
    }
    const kopie = zasoba.subarray(0, data.length);
    kopie.set(data);
    return kopie;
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
      if (hra === PISE || hra === DOHANI) {
        hra = PRERUSENA;
        pustit();
      }
    },
  );

  // Queues the bytes (`data` a view of the game's memory, which it goes on
  // writing into; `vynechano` and `nahled` the platform's marks); true
  // where the game is to wait for pockat() before it goes on: while the
  // terminal is far behind, now and then so that the page has its turn,
  // and once Ctrl+C has come.
  function naVystup(data, vynechano, nahled) {
    if (hra === OPUSTENA || hra === PRERUSENA) return true;
    vystup.pridat(zkopirovat(data, vynechano), { vynechano, nahled });
    hra = vystup.cekajici <= kNejviceCekajicich ? PISE : DOHANI;
    podat();
    return hra === DOHANI || performance.now() - prestavka > kNejdeleBezPrestavky;
  }

  // 0 once the game may go on, or -1 where Ctrl+C came first (or the page
  // left the game), told once.
  async function pockat() {
    if (hra === DOHANI || hra === PISE) {
      await new Promise((pokracovat) => {
        dal = pokracovat;
        if (hra === PISE) {
          cekajiNaTah.push(pustit);
          kanal.port2.postMessage(null);
        }
      });
      prestavka = performance.now();
    }
    if (hra === OPUSTENA) return -1;
    if (hra !== PRERUSENA) return 0;
    hra = PISE;
    return -1;
  }

  // Up to `kolik` bytes of input, or null where Ctrl+C came first (or the
  // page left the game).
  async function zeVstupu(kolik) {
    if (hra === OPUSTENA) return null;
    const preruseno = hra === PRERUSENA;
    hra = CTE;
    cekaniOznameno = false;
    podat();
    if (preruseno) return null;
    const data = await linka.cist(kolik);
    prestavka = performance.now();
    return hra === OPUSTENA ? null : data;
  }

  function konec(stav) {
    if (hra === SKONCILA || hra === OPUSTENA) return;
    hra = SKONCILA;
    stavKonce = stav;
    linka.zavrit();
    zmenaVelikosti.dispose();
    podat();
  }

  vytvoritHru({
    jeTerminal: () => true,
    // Of a long write, the game hands over only what the terminal can show.
    presah: () => vystup.presah,
    radku: () => vystup.radku,
    naVystup,
    pockat,
    zeVstupu,
    // A screen cleared while this turn has harmonikas not yet told: the
    // turn's crates are all open, and its summary follows.
    smazano() {
      const stav = cist("Stav");
      if (stav.tah > 0 && stav.beden !== bedenOznameno) {
        bedenOznameno = stav.beden;
        poTahu(cist("Prehled"));
      }
    },
    noInitialRun: true,
    // An exit on the way (a refused write, Ctrl+C, the page leaving it);
    // what it throws stops the game's code where it is.
    quit(stav, vyjimka) {
      konec(stav);
      throw vyjimka;
    },
  }).then(
    (hotovy) => {
      modul = hotovy;
      priStartu(cist("Sance"));
      return modul.ccall("main", "number", [], [], { async: true }).then(konec, () => {});
    },
    (chyba) => priChybe(chyba?.message ?? String(chyba)),
  );

  return {
    klavesy: (text) => linka.klavesy(text),
    // The page back from the back-forward cache: a turn for the page or a
    // frame asked for when it was put there may never come (Firefox), and
    // the game would stand still. They are given now.
    obnovit() {
      if (hra === PISE) pustit();
      if (podavani === SNIMEK) {
        podavani = VOLNY;
        podat();
      }
    },
    opustit() {
      if (hra === SKONCILA) return;
      hra = OPUSTENA;
      linka.zavrit();
      zmenaVelikosti.dispose();
      pustit();
    },
  };
}
