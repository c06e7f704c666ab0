// The line discipline of a terminal as Linux sets one up (canonical mode,
// ECHO, ECHOE, ECHOCTL, ISIG, ICRNL): the keys come in, the echo goes out,
// and the program reads whole lines, or what Ctrl+D ends.

const enkoder = new TextEncoder();

// `ozvena(text)` shows what the terminal echoes; `preruseni()` is called on
// Ctrl+C. Returns the discipline: klavesy(text) for what the player types,
// cist(kolik) for the program's reads, zavrit() once the program has ended.
export function novaLinka(ozvena, preruseni) {
  let radek = []; // the line being typed: a byte and its echo's width each
  const hotove = []; // lines ready to read (an empty one ends the input)
  let ctenar = null; // a read that waits: {kolik, splnit}
  let zavrena = false;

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

  function klavesa(znak) {
    let kod = znak.codePointAt(0);
    if (kod === 3) {
      // Ctrl+C: echoed, the input thrown away, the program interrupted.
      ozvena("^C");
      radek = [];
      hotove.length = 0;
      if (ctenar) {
        ctenar.splnit(null);
        ctenar = null;
      }
      preruseni();
      return;
    }
    if (kod === 13) kod = 10;
    if (kod === 10) {
      ozvena("\r\n");
      dokoncit(true);
    } else if (kod === 4) {
      dokoncit(false); // at the start of a line: an empty read, the end
    } else if (kod === 127) {
      // Backspace: the last character typed, all its bytes.
      let sirka = 0;
      while (radek.length > 0 && sirka === 0) sirka = radek.pop()[1];
      ozvena("\b \b".repeat(sirka));
    } else if (kod < 32 && kod !== 9) {
      ozvena("^" + String.fromCharCode(kod + 64));
      radek.push([kod, 2]);
    } else {
      ozvena(znak);
      const bajty = enkoder.encode(znak);
      bajty.forEach((bajt, i) => radek.push([bajt, i === 0 ? 1 : 0]));
    }
  }

  return {
    klavesy(text) {
      if (zavrena) return;
      for (const znak of text) klavesa(znak);
      predat();
    },
    // Up to `kolik` bytes of the next line: a Uint8Array, empty at the end
    // of input, or null when Ctrl+C comes first.
    cist(kolik) {
      return new Promise((splnit) => {
        ctenar = { kolik, splnit };
        predat();
      });
    },
    zavrit() {
      zavrena = true;
    },
  };
}
