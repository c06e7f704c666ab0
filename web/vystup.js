// What of the game's output a terminal still needs. A terminal keeps only
// its rows and its scrollback: while the game writes faster than the
// terminal parses, a line that more than a screen and a scrollback of
// lines follow is parsed only to be thrown away. The output waits here,
// and the terminal is given what can still change what it keeps: the
// newest lines, after the colour in force where they begin.
//
// Left out is only what leaves nothing behind once those lines have
// followed: text, line ends (the terminal's convertEol starts a line at
// each), the bell, backspace, tab and carriage return, SGR sequences of
// the parameters known below, and the sequences that move the cursor or
// erase (CUP, ED, EL). Anything else (another sequence, another control,
// an SGR parameter not known here) is given to the terminal as it is, and
// the lines before it and after it too.

const ESC = 0x1b;
const LF = 0x0a;
const kNevadi = new Uint8Array(32);
for (const bajt of [0x07, 0x08, 0x09, 0x0d, LF, ESC]) kNevadi[bajt] = 1;

// The attributes of the text that follows, as SGR parameters: for each
// slot, the parameters that set it last, or null for the terminal's
// default. The slots: foreground, background, bold, faint, italic,
// underlined, blinking, inverse, invisible, crossed out, overlined. For
// each parameter below 110, the slot it sets, and the slots it clears.
const kSlotu = 11;
const kNastavuje = new Int8Array(110).fill(-1);
const kRusi = [];
for (let p = 30; p <= 37; p++) kNastavuje[p] = kNastavuje[p + 60] = 0;
for (let p = 40; p <= 47; p++) kNastavuje[p] = kNastavuje[p + 60] = 1;
[[1, 2], [2, 3], [3, 4], [4, 5], [21, 5], [5, 6], [7, 7], [8, 8], [9, 9], [53, 10]].forEach(
  ([p, slot]) => (kNastavuje[p] = slot),
);
[[39, [0]], [49, [1]], [22, [2, 3]], [23, [4]], [24, [5]], [25, [6]], [27, [7]], [28, [8]], [29, [9]], [55, [10]]].forEach(
  ([p, sloty]) => (kRusi[p] = sloty),
);
const kText = Array.from({ length: 110 }, (_, p) => String(p));

// Applies the `pocet` parameters of an SGR sequence to `stav`; false,
// leaving `stav` half done, where one is not known here.
function pouzitSgr(stav, parametry, pocet) {
  for (let k = 0; k < pocet; k++) {
    const p = parametry[k];
    if (p === 0) {
      stav.fill(null);
    } else if (p === 38 || p === 48) {
      // The colour is in the parameters after it.
      const delka = parametry[k + 1] === 5 ? 2 : parametry[k + 1] === 2 ? 4 : 0;
      if (delka === 0 || k + delka >= pocet) return false;
      stav[p === 38 ? 0 : 1] = parametry.slice(k, k + delka + 1).join(";");
      k += delka;
    } else if (p < 110 && kNastavuje[p] >= 0) {
      stav[kNastavuje[p]] = kText[p];
    } else if (p < 110 && kRusi[p]) {
      for (const slot of kRusi[p]) stav[slot] = null;
    } else {
      return false;
    }
  }
  return true;
}

// The state as one sequence, from the terminal's default.
function sekvenceStavu(stav) {
  const parametry = stav.filter((p) => p !== null).map((p) => ";" + p);
  return new TextEncoder().encode(`\x1b[0${parametry.join("")}m`);
}

// The pieces one after another, in one Uint8Array.
function spojit(casti) {
  const vse = new Uint8Array(casti.reduce((soucet, cast) => soucet + cast.length, 0));
  let kam = 0;
  for (const cast of casti) {
    vse.set(cast, kam);
    kam += cast.length;
  }
  return vse;
}

// `radku` and `historie`: the terminal's rows and scrollback. Returns
// pridat(data, barvy), which queues the game's bytes (a Uint8Array that the
// queue keeps), presah(), the line ends after which the terminal keeps
// nothing from before them, vzit(nejvice), which gives the next bytes for the
// terminal (a Uint8Array of about `nejvice` at most, or null where nothing
// waits), nahled(radku), the newest lines for the screen while more come,
// zahodit(), which throws away what waits, and velikost(radku, historie).
// `cekajici` is how many bytes wait, and `poVynechani` whether nahled can
// give anything.
export function novyVystup(radku, historie) {
  // Line ends after which nothing from before them is left on the screen
  // or in the scrollback, wherever the cursor was.
  let presah = 2 * radku + historie;
  const kusy = []; // what waits, in the order written
  let cekajici = 0;
  // The attributes where what waits begins, if they are known: they are
  // not after a parameter not known here, until a reset.
  const stav = new Array(kSlotu).fill(null);
  let stavZnam = true;
  let predpona = null; // the attributes to give before what waits
  let nicNevynechat = false;

  // Walks `data` from `od` to `po`, applying its SGR sequences to `stav`.
  // Returns `po`, or where the first byte that may not be left out is (or
  // a sequence that `po` cuts): there it stops if `zastavit`, and else
  // goes on, the attributes no longer known after a parameter not known.
  const parametry = [];
  function projit(data, od, po, zastavit) {
    for (let i = od; i < po; i++) {
      const bajt = data[i];
      if (bajt >= 0x20) {
        // U+0080 to U+009F are C1 controls to a UTF-8 terminal.
        if (bajt !== 0xc2 || (i + 1 < po && (data[i + 1] < 0x80 || data[i + 1] > 0x9f))) continue;
        if (zastavit) return i;
        continue;
      }
      if (bajt !== ESC) {
        if (kNevadi[bajt] === 0 && zastavit) return i;
        continue;
      }
      let j = i + 1;
      if (j >= po || data[j] !== 0x5b) {
        if (zastavit) return i;
        continue;
      }
      let pocet = 0;
      let cislo = 0;
      for (j++; j < po; j++) {
        const znak = data[j];
        if (znak >= 0x30 && znak <= 0x39) {
          if (cislo < 100000) cislo = cislo * 10 + znak - 0x30;
        } else if (znak === 0x3b) {
          parametry[pocet++] = cislo;
          cislo = 0;
        } else {
          break;
        }
      }
      if (j >= po) {
        if (zastavit) return i;
        break;
      }
      parametry[pocet++] = cislo;
      const konec = data[j];
      if (konec === 0x6d) {
        if (!pouzitSgr(stav, parametry, pocet)) {
          stavZnam = false;
          if (zastavit) return i;
        } else if (parametry[0] === 0) {
          stavZnam = true;
        }
      } else if (konec !== 0x48 && konec !== 0x4a && konec !== 0x4b && zastavit) {
        return i;
      }
      i = j;
    }
    return po;
  }

  // Where what waits could begin: after the line end that is `pocet`
  // from the last, as [piece, offset]; null where there are fewer.
  function zacatekPoslednich(pocet = presah) {
    let zbyva = pocet;
    for (let k = kusy.length - 1; k >= 0; k--) {
      const data = kusy[k];
      for (let i = data.lastIndexOf(LF); i >= 0; i = i > 0 ? data.lastIndexOf(LF, i - 1) : -1)
        if (--zbyva === 0) return [k, i + 1];
    }
    return null;
  }

  // The attributes at `kde` in piece `k` of what waits, or null where
  // anything that waits may not be left out, before that point or after
  // it: it might change what the line ends after the point do (a scroll
  // region). `stav` stays as it is.
  function stavNa(k, kde) {
    const predtim = [...stav];
    let naMiste = null;
    let lze = true;
    for (let i = 0; i < kusy.length && lze; i++) {
      if (i === k) {
        lze = projit(kusy[i], 0, kde, true) === kde;
        naMiste = [...stav];
      }
      const od = i === k ? kde : 0;
      lze &&= projit(kusy[i], od, kusy[i].length, true) === kusy[i].length;
    }
    stav.splice(0, stav.length, ...predtim);
    stavZnam = true;
    return lze ? naMiste : null;
  }

  // Leaves out what the terminal would throw away.
  function zkratit() {
    const zacatek = stavZnam && !nicNevynechat && zacatekPoslednich();
    const naMiste = zacatek && stavNa(...zacatek);
    if (!naMiste) return;
    const [posledni, kde] = zacatek;
    stav.splice(0, stav.length, ...naMiste);
    for (let k = 0; k < posledni; k++) cekajici -= kusy[k].length;
    kusy.splice(0, posledni);
    vynechat(kde);
  }

  // The first `kolik` bytes that wait are left out, the attributes there
  // (already in `stav`) given in their place.
  function vynechat(kolik) {
    predpona = sekvenceStavu(stav);
    if (kolik === kusy[0].length) kusy.shift();
    else kusy[0] = kusy[0].subarray(kolik);
    cekajici -= kolik;
  }

  return {
    get cekajici() {
      return cekajici;
    },
    // With `barvy`, what came before `data` is not to be shown (the game's
    // platform left out what the terminal would throw away), and `barvy`
    // gives the colours in force there: what waits goes.
    pridat(data, barvy = null) {
      if (barvy) {
        kusy.length = 0;
        cekajici = 0;
        stav.fill(null);
        projit(barvy, 0, barvy.length, false);
        stavZnam = true;
        predpona = barvy;
      }
      if (data.length === 0) return;
      kusy.push(data);
      cekajici += data.length;
      // Lines a screen could take twice over: time to leave some out.
      if (cekajici > 4 * presah * 80) zkratit();
    },
    vzit(nejvice) {
      zkratit();
      if (kusy.length === 0 && !predpona) return null;
      // A piece ends at a line end, where none can be, or at the end of
      // what the game wrote at once: no sequence and no character is cut,
      // so that what the terminal is given next (an echo) never lands
      // inside one.
      const data = kusy[0] ?? new Uint8Array(0);
      let po = data.length;
      if (po > nejvice) {
        const lf = data.lastIndexOf(LF, nejvice - 1);
        const dalsi = data.indexOf(LF, nejvice);
        po = lf >= 0 ? lf + 1 : dalsi >= 0 ? dalsi + 1 : data.length;
      }
      const dosel = projit(data, 0, po, true);
      if (dosel < po) {
        // What it did (a scroll region, a mode) may change what a line end
        // does: from now on, everything is given.
        nicNevynechat = true;
        projit(data, dosel, po, false);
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
    // Whether what waits begins where something was left out, and nothing
    // since stops what follows being left out.
    get poVynechani() {
      return predpona !== null && stavZnam && !nicNevynechat && kusy.length > 0;
    },
    // The newest `radku` lines of what waits, after the colours in force
    // where they begin, for the terminal to show while the game writes
    // on; nothing is taken. Only where what waits begins where something
    // was left out, and holds nothing that may not be: all it holds then
    // pushes all before it out of the terminal, this among it. Else null.
    nahled(radku) {
      if (!this.poVynechani) return null;
      const [od, kde] = zacatekPoslednich(radku) ?? [0, 0];
      const naMiste = stavNa(od, kde);
      if (!naMiste) return null;
      // A screen of line ends first: each row is then made by a line end
      // in the colours in force, as the terminal given every byte made it.
      return spojit([sekvenceStavu(naMiste), new Uint8Array(radku).fill(LF), kusy[od].subarray(kde), ...kusy.slice(od + 1)]);
    },
    zahodit() {
      kusy.length = 0;
      cekajici = 0;
    },
    presah: () => presah,
    velikost(noveRadku, novaHistorie) {
      presah = 2 * noveRadku + novaHistorie;
    },
  };
}
