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
// the lines before it too.

const ESC = 0x1b;
const LF = 0x0a;
const kNevadi = new Set([0x07, 0x08, 0x09, 0x0d, LF, ESC]);

// The attributes of the text that follows, as SGR parameters: for each
// slot, the parameter that set it last, or null for the terminal's
// default. A slot's setting parameters, and the one that clears it.
const kSloty = [
  [/^(3[0-7]|9[0-7]|38;5;\d+|38;2;\d+;\d+;\d+)$/, "39"], // foreground
  [/^(4[0-7]|10[0-7]|48;5;\d+|48;2;\d+;\d+;\d+)$/, "49"], // background
  [/^1$/, "22"], // bold
  [/^2$/, "22"], // faint
  [/^3$/, "23"], // italic
  [/^(4|21)$/, "24"], // underlined, once or twice
  [/^5$/, "25"], // blinking
  [/^7$/, "27"], // inverse
  [/^8$/, "28"], // invisible
  [/^9$/, "29"], // crossed out
  [/^53$/, "55"], // overlined
];

// Applies the parameters of an SGR sequence (what stands between "ESC["
// and "m") to `stav`; false, leaving `stav` half done, where one is not
// known here.
function pouzitSgr(stav, text) {
  const cisla = text.split(";");
  for (let i = 0; i < cisla.length; i++) {
    let cislo = cisla[i];
    if (cislo === "" || cislo === "0") {
      stav.fill(null);
      continue;
    }
    if (cislo === "38" || cislo === "48") {
      // The colour is in the parameters after it.
      const delka = { 5: 2, 2: 4 }[cisla[i + 1]];
      if (!delka || i + delka >= cisla.length) return false;
      cislo = cisla.slice(i, i + delka + 1).join(";");
      i += delka;
    }
    let znam = false;
    kSloty.forEach(([nastavi, zrusi], slot) => {
      if (nastavi.test(cislo)) stav[slot] = cislo;
      else if (cislo === zrusi) stav[slot] = null;
      else return;
      znam = true;
    });
    if (!znam) return false;
  }
  return true;
}

// The state as one sequence, from the terminal's default.
function sekvenceStavu(stav) {
  const parametry = stav.filter((p) => p !== null).map((p) => ";" + p);
  return new TextEncoder().encode(`\x1b[0${parametry.join("")}m`);
}

// `radku` and `historie`: the terminal's rows and scrollback. Returns
// pridat(data), which queues the game's bytes (a Uint8Array that the
// queue keeps), vzit(nejvice), which gives the next bytes for the
// terminal (a Uint8Array of about `nejvice` at most, or null where nothing
// waits), zahodit(), which throws away what waits, and velikost(radku,
// historie). `cekajici` is how many bytes wait.
export function novyVystup(radku, historie) {
  // Line ends after which nothing from before them is left on the screen
  // or in the scrollback, wherever the cursor was.
  let presah = 2 * radku + historie;
  const kusy = []; // what waits, in the order written
  let cekajici = 0;
  // The attributes where what waits begins, if they are known: they are
  // not after a parameter not known here, until a reset.
  const stav = new Array(kSloty.length).fill(null);
  let stavZnam = true;
  let predpona = null; // the attributes to give before what waits
  let nicNevynechat = false;
  const dekoder = new TextDecoder("latin1");

  // Walks `data` from `od` to `po`, applying its SGR sequences to `stav`.
  // Returns `po`, or where the first byte that may not be left out is (or
  // a sequence that `po` cuts): there it stops if `zastavit`, and else
  // goes on, the attributes no longer known after a parameter not known.
  function projit(data, od, po, zastavit) {
    for (let i = od; i < po; i++) {
      const bajt = data[i];
      let nevadi = true;
      if (bajt === 0xc2) {
        // U+0080 to U+009F are C1 controls to a UTF-8 terminal.
        nevadi = i + 1 < po && !(data[i + 1] >= 0x80 && data[i + 1] <= 0x9f);
      } else if (bajt < 0x20) {
        nevadi = kNevadi.has(bajt);
      }
      let j = i;
      if (nevadi && bajt === ESC) {
        j = i + 1;
        if (j < po && data[j] === 0x5b) {
          for (j++; j < po && ((data[j] >= 0x30 && data[j] <= 0x39) || data[j] === 0x3b); j++);
        }
        const konec = j < po && data[i + 1] === 0x5b ? data[j] : -1;
        if (konec === 0x6d) {
          const text = dekoder.decode(data.subarray(i + 2, j));
          const znam = pouzitSgr(stav, text);
          if (znam && /^0?(;|$)/.test(text)) stavZnam = true;
          if (!znam) stavZnam = nevadi = false;
        } else {
          nevadi = konec === 0x48 || konec === 0x4a || konec === 0x4b;
        }
      }
      if (!nevadi && zastavit) return i;
      i = j;
    }
    return po;
  }

  // Where what waits could begin: after the line end that is `presah`
  // from the last, as [piece, offset]; null where there are fewer.
  function zacatekPoslednich() {
    let zbyva = presah;
    for (let k = kusy.length - 1; k >= 0; k--) {
      const data = kusy[k];
      for (let i = data.lastIndexOf(LF); i >= 0; i = i > 0 ? data.lastIndexOf(LF, i - 1) : -1)
        if (--zbyva === 0) return [k, i + 1];
    }
    return null;
  }

  // Leaves out what the terminal would throw away. Where something that
  // may not be left out comes first, nothing is: it might change what the
  // line ends after it do (a scroll region).
  function zkratit() {
    const zacatek = stavZnam && !nicNevynechat && zacatekPoslednich();
    if (!zacatek) return;
    const [posledni, kde] = zacatek;
    const predtim = [...stav];
    for (let k = 0; k <= posledni; k++) {
      const po = k === posledni ? kde : kusy[k].length;
      if (projit(kusy[k], 0, po, true) < po) {
        stav.splice(0, stav.length, ...predtim);
        stavZnam = true;
        return;
      }
    }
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
    pridat(data) {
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
      const sPredponou = new Uint8Array(predpona.length + kus.length);
      sPredponou.set(predpona);
      sPredponou.set(kus, predpona.length);
      predpona = null;
      return sPredponou;
    },
    zahodit() {
      kusy.length = 0;
      cekajici = 0;
    },
    velikost(noveRadku, novaHistorie) {
      presah = 2 * noveRadku + novaHistorie;
    },
  };
}
