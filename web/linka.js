// The line discipline of a terminal as Linux sets one up (canonical mode,
// ECHO, ECHOE, ECHOK, ECHOKE, ECHOCTL, ISIG, ICRNL, IUTF8): the keys come
// in, the echo goes out, and the program reads whole lines, or what Ctrl+D
// ends. Control characters are echoed visibly and never reach the
// terminal as themselves, so no key or paste can clear, move or colour
// the screen. It tells the line typed so far as its echo shows it, for
// the page to write it again where the screen has lost it.

const enkoder = new TextEncoder();

// Linux keeps a line of at most this many bytes; past it, only a line end
// is taken (what else is typed Linux echoes and throws away).
const kNejdelsiRadek = 4095;
// What a full line still takes: a line end, Ctrl+D, Ctrl+C and what
// erases.
const kZmeniRadek = /[\r\n\x03\x04\x15\x17\x7f]/g;
const kTisknutelne = /[\x20-\x7e]+/y;
// Typed or pasted text is taken this many characters at a time, the page
// getting its turn between them, so that no paste holds it up.
const kDavka = 16384;

// A word, for Ctrl+W, is letters, digits and underscores; Linux asks of a
// character's first byte, and takes the first bytes of Latin-1 letters
// (à to ÿ, not × or ÷) for letters too.
function jePismeno(bajt) {
  return (
    (bajt >= 0x30 && bajt <= 0x39) ||
    (bajt >= 0x41 && bajt <= 0x5a) ||
    (bajt >= 0x61 && bajt <= 0x7a) ||
    bajt === 0x5f ||
    (bajt >= 0xc0 && bajt !== 0xd7 && bajt !== 0xf7)
  );
}

// How a character the player typed is shown: a C0 control as ^X, a C1
// control (U+0080 to U+009F) as the 7-bit sequence it stands for, ^[
// and a character; anything else as itself. A tab moves to the next tab
// stop, as Linux echoes it.
function videt(kod, znak) {
  if (kod < 32 && kod !== 9) return "^" + String.fromCharCode(kod + 64);
  if (kod >= 0x80 && kod <= 0x9f) return "^[" + String.fromCharCode(kod - 64);
  return znak;
}

// `ozvena(text)` shows what the terminal echoes; `preruseni()` is called on
// Ctrl+C. Returns the discipline: klavesy(text) for what the player types
// or pastes, ukazanyRadek(), cist(kolik) for the program's reads, zavrit()
// once the program has ended or been left.
export function novaLinka(ozvena, preruseni) {
  // The line being typed: a byte and its echo's width each, and on the
  // first byte of a character not shown as itself, its echo.
  let radek = [];
  const hotove = []; // lines ready to read (an empty one ends the input)
  let ctenar = null; // a read that waits: {kolik, splnit}
  let zavrena = false;
  let cekajici = ""; // typed or pasted, not yet taken
  let naplanovano = false;
  let vystup = ""; // the echo of what has been taken so far

  function predat() {
    if (!ctenar || hotove.length === 0) return;
    const { kolik, splnit } = ctenar;
    ctenar = null;
    const prvni = hotove[0];
    // A read takes at most one line; what does not fit waits for the next.
    const cast = prvni.subarray(0, kolik);
    if (cast.length === prvni.length) hotove.shift();
    else hotove[0] = prvni.subarray(kolik);
    splnit(cast);
  }

  function dokoncit(sKoncem) {
    const bajty = radek.map(([bajt]) => bajt);
    if (sKoncem) bajty.push(10);
    hotove.push(Uint8Array.from(bajty));
    radek = [];
  }

  // Takes back the last character typed, all its bytes.
  function smazatZnak() {
    let sirka = 0;
    while (radek.length > 0 && sirka === 0) sirka = radek.pop()[1];
    vystup += "\b \b".repeat(sirka);
  }

  // Ctrl+W: the blanks and signs before the cursor, then the word.
  function smazatSlovo() {
    let videlPismeno = false;
    while (radek.length > 0) {
      let i = radek.length - 1;
      while (i > 0 && radek[i][1] === 0) i--;
      const pismeno = jePismeno(radek[i][0]);
      if (!pismeno && videlPismeno) return;
      videlPismeno ||= pismeno;
      smazatZnak();
    }
  }

  // Takes one character; false once the program has been interrupted.
  function klavesa(znak) {
    let kod = znak.codePointAt(0);
    if (kod === 3) {
      // Ctrl+C: the program interrupted (which throws away what it wrote
      // and the terminal has not shown), the input thrown away, echoed.
      preruseni();
      ozvena(vystup + "^C");
      vystup = "";
      radek = [];
      hotove.length = 0;
      cekajici = "";
      if (ctenar) {
        ctenar.splnit(null);
        ctenar = null;
      }
      return false;
    }
    if (kod === 13) kod = 10;
    if (kod === 10) {
      vystup += "\r\n";
      dokoncit(true);
    } else if (kod === 4) {
      dokoncit(false); // at the start of a line: an empty read, the end
    } else if (kod === 127) {
      smazatZnak();
    } else if (kod === 0x15) {
      while (radek.length > 0) smazatZnak(); // Ctrl+U
    } else if (kod === 0x17) {
      smazatSlovo();
    } else {
      // Past the limit, nothing is kept and, unlike Linux, nothing echoed:
      // a pasted megabyte's echo would cost the terminal seconds.
      if (radek.length >= kNejdelsiRadek) return true;
      const ukazany = videt(kod, znak);
      vystup += ukazany;
      // Its bytes as far as the line has room: Linux keeps the first ones
      // of a character that the limit cuts.
      if (kod < 0x80 && ukazany === znak) {
        radek.push([kod, 1]);
        return true;
      }
      const sirka = [...ukazany].length;
      enkoder.encode(znak).forEach((bajt, i) => {
        if (radek.length < kNejdelsiRadek) radek.push(i === 0 ? [bajt, sirka, ukazany] : [bajt, 0]);
      });
    }
    return true;
  }

  // A batch of what waits, then the page's turn. While the line is full,
  // what cannot change it is passed over at once.
  function zpracovat() {
    naplanovano = false;
    let konec = Math.min(kDavka, cekajici.length);
    // Not between the halves of a surrogate pair.
    const kod = cekajici.charCodeAt(konec - 1);
    if (konec < cekajici.length && kod >= 0xd800 && kod <= 0xdbff) konec++;
    const davka = cekajici.slice(0, konec);
    cekajici = cekajici.slice(konec);
    for (let i = 0; i < davka.length && !zavrena; ) {
      if (radek.length >= kNejdelsiRadek) {
        kZmeniRadek.lastIndex = i;
        const dalsi = kZmeniRadek.exec(davka);
        if (!dalsi) break;
        i = dalsi.index;
      }
      // Printable ASCII, most of what is typed or pasted, a run at once.
      kTisknutelne.lastIndex = i;
      const beh = kTisknutelne.exec(davka);
      if (beh) {
        const vejde = beh[0].slice(0, kNejdelsiRadek - radek.length);
        for (let k = 0; k < vejde.length; k++) radek.push([vejde.charCodeAt(k), 1]);
        vystup += vejde;
        i += beh[0].length;
        continue;
      }
      const znak = String.fromCodePoint(davka.codePointAt(i));
      i += znak.length;
      if (!klavesa(znak)) break;
    }
    if (vystup) ozvena(vystup);
    vystup = "";
    predat();
    if (cekajici && !zavrena) naplanovat();
  }

  function naplanovat() {
    if (naplanovano) return;
    naplanovano = true;
    setTimeout(zpracovat, 0);
  }

  return {
    klavesy(text) {
      if (zavrena) return;
      cekajici += text;
      // A key or a short paste at once; a long one a batch at a time.
      if (!naplanovano && cekajici.length <= kDavka) zpracovat();
      else naplanovat();
    },
    // The line typed so far as its echo shows it.
    ukazanyRadek() {
      let text = "";
      for (const [bajt, sirka, ukazany] of radek) if (sirka > 0) text += ukazany ?? String.fromCharCode(bajt);
      return text;
    },
    // Up to `kolik` bytes of the next line: a Uint8Array, empty at the end
    // of input, or null when Ctrl+C comes first or the line is closed.
    cist(kolik) {
      if (zavrena) return Promise.resolve(null);
      return new Promise((splnit) => {
        ctenar = { kolik, splnit };
        predat();
      });
    },
    // No more keys: a read that waits is given null, as at Ctrl+C.
    zavrit() {
      zavrena = true;
      cekajici = "";
      ctenar?.splnit(null);
      ctenar = null;
    },
  };
}
