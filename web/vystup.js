// What of the game's output waits for the terminal. The game's web
// platform alone decides what the terminal would only throw away
// (src/vynechani.h); this queue passes on the bytes it is handed as they
// are and follows the platform's two marks:
// - a write marked `vynechano` begins where the platform left out all that
//   came before it, whose lines it pushes out of the terminal: it takes
//   the place of everything that waits, after the colours it gives;
// - a write marked `nahled` tells where its newest screen begins, and in
//   which colours. While what waits begins at a write marked `vynechano`
//   and nothing of it has been given, that screen can be shown ahead of
//   the rest: all that waits follows it and pushes it out again.
// The line discipline's echo comes unmarked. It is printable text, line
// ends, backspaces, tabs and carriage returns (linka.js shows every other
// control), none of which changes what the lines after it do.
//
// The queue's states:
//   VSE     what waits is given whole, a piece at a time;
//   NAHLED  what waits begins where the platform left out the rest, none
//           of it has been given, and the newest write marked its newest
//           screen for the terminal's rows.
// A write marked both ways leads to NAHLED. NAHLED stays while writes
// marked `nahled` come (the screen is then theirs) and echo comes, and
// goes back to VSE when a piece is given, a write comes without the mark,
// what waits is thrown away, or the terminal changes its rows.

const LF = 0x0a;
export const VSE = "vse";
export const NAHLED = "nahled";

// The pieces one after another, in one Uint8Array.
export function spojit(casti) {
  const vse = new Uint8Array(casti.reduce((soucet, cast) => soucet + cast.length, 0));
  let kam = 0;
  for (const cast of casti) {
    vse.set(cast, kam);
    kam += cast.length;
  }
  return vse;
}

// `radku` and `historie`: the terminal's rows and scrollback. Returns
// pridat(data, znacky), which queues bytes (a Uint8Array that the queue
// keeps; `znacky`, for the game's writes alone, the platform's marks
// {vynechano, nahled}, each null where the write has not got it), vzit(nejvice), which gives the next bytes for the
// terminal (about `nejvice` at most, or null where nothing waits),
// nahled(), the newest screen while it can be shown (else null), zahodit(),
// which throws away what waits, and velikost(radku, historie). `cekajici`
// is how many bytes wait, `stav` the queue's state, and presah and radku
// what the platform asks of the terminal.
export function novyVystup(radku, historie) {
  let stav = VSE;
  const kusy = []; // what waits, in the order written
  let cekajici = 0;
  let predpona = null; // the colours to give before what waits
  let obrazovka = null; // in NAHLED: {kus, od, barvy}, where the newest screen begins

  return {
    get cekajici() {
      return cekajici;
    },
    get stav() {
      return stav;
    },
    pridat(data, znacky) {
      if (znacky?.vynechano) {
        kusy.length = 0;
        cekajici = 0;
        predpona = znacky.vynechano;
        stav = NAHLED;
      }
      // The echo (no marks) leaves the newest screen where it was.
      if (stav === NAHLED && znacky) {
        const { nahled } = znacky;
        stav = nahled ? NAHLED : VSE;
        obrazovka = nahled && { kus: data, od: nahled.od, barvy: nahled.barvy };
      }
      if (data.length === 0) return;
      kusy.push(data);
      cekajici += data.length;
    },
    vzit(nejvice) {
      stav = VSE;
      obrazovka = null;
      if (kusy.length === 0 && !predpona) return null;
      // A piece ends at a line end, where none can be, or at the end of
      // what was written at once: no sequence and no character is cut, so
      // that what the terminal is given next (an echo) never lands inside
      // one.
      const data = kusy[0] ?? new Uint8Array(0);
      let po = data.length;
      if (po > nejvice) {
        const lf = data.lastIndexOf(LF, nejvice - 1);
        const dalsi = data.indexOf(LF, nejvice);
        po = lf >= 0 ? lf + 1 : dalsi >= 0 ? dalsi + 1 : data.length;
      }
      const kus = data.subarray(0, po);
      if (po === data.length) kusy.shift();
      else kusy[0] = data.subarray(po);
      cekajici -= po;
      if (!predpona) return kus;
      const sPredponou = spojit([predpona, kus]);
      predpona = null;
      return sPredponou;
    },
    // The newest screen of what waits, after the colours in force where it
    // begins, for the terminal to show while the game writes on; nothing
    // is taken. A screen of line ends first: each row is then made by a
    // line end in the colours in force, as the terminal given every byte
    // made it.
    nahled() {
      if (stav !== NAHLED) return null;
      const { kus, od, barvy } = obrazovka;
      const k = kusy.lastIndexOf(kus);
      return spojit([barvy, new Uint8Array(radku).fill(LF), kus.subarray(od), ...kusy.slice(k + 1)]);
    },
    zahodit() {
      kusy.length = 0;
      cekajici = 0;
      predpona = null;
      stav = VSE;
      obrazovka = null;
    },
    get presah() {
      return 2 * radku + historie;
    },
    get radku() {
      return radku;
    },
    velikost(noveRadku, novaHistorie) {
      if (noveRadku !== radku) {
        stav = VSE;
        obrazovka = null;
      }
      radku = noveRadku;
      historie = novaHistorie;
    },
  };
}
