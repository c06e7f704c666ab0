// The page: the game on a terminal as large as its room and a readable
// font allow, a button for a new game, on a touch screen the keys the game
// needs as buttons, and a word of what the page is doing: where the game
// has ended, where the terminal has no focus, where the game cannot start.
// The terminal is window.terminal, for tests and players' own scripts.
import { Terminal } from "@xterm/xterm";
import { novyPanel } from "./panel.js";
import { spustitHru } from "./platforma.js";

// A phone's narrow screen gets fewer columns rather than a smaller font:
// 12 px at the least where the browser's default font is 16 px, more
// where the player has made it larger, and never below the browser's own
// least font, which would draw letters larger than their cells.
const kNejmensiPismo = 12;
const kNejviceSloupcu = 80;

// Text asked for at 1 px is drawn at the browser's least font where it
// has one: that size, found by measuring it against text of 100 px.
function nejmensiPismoProhlizece() {
  const sirka = (px) => {
    const zkouska = document.createElement("span");
    zkouska.style.cssText = `position:absolute;visibility:hidden;white-space:pre;font-family:monospace;font-size:${px}px`;
    zkouska.textContent = "0".repeat(50);
    document.body.append(zkouska);
    const w = zkouska.getBoundingClientRect().width;
    zkouska.remove();
    return w;
  };
  return Math.ceil((100 * sirka(1)) / sirka(100));
}
function nejmensiPismo() {
  const vychozi = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  return Math.max(Math.round((kNejmensiPismo * vychozi) / 16), nejmensiPismoProhlizece());
}
// Where 80 columns fit, the game's screens fit whole too.
const kRadkuNaSirce = 24;

const main = document.querySelector("main");
const stav = main.dataset; // hra: nacita, bezi, skoncila or chyba
const oznameni = document.getElementById("stav");
const misto = document.getElementById("terminal");
const panel = novyPanel(document.getElementById("statistika"));

function chyba(text) {
  stav.hra = "chyba";
  oznameni.textContent = "";
  document.getElementById("zprava").textContent = text;
}

// What a screen reader hears of the terminal itself, in Czech as the game.
Terminal.strings.promptLabel = "Vstup hry";
Terminal.strings.tooMuchOutput =
  "Vystupu je prilis mnoho na precteni, radky najdete v seznamu radku obrazovky.";

const terminal = new Terminal({
  cols: kNejviceSloupcu,
  rows: kRadkuNaSirce,
  convertEol: true, // a line end goes back to the first column, as a tty's
  screenReaderMode: true,
  fontFamily: "monospace",
  fontSize: 16,
  // The game's black background the page's own; the colours bright enough
  // to read on it (each at least 4.5:1).
  theme: {
    background: "#000000",
    foreground: "#d3d7cf",
    black: "#000000",
    red: "#ef2929",
    green: "#4e9a06",
    yellow: "#c4a000",
    blue: "#5c8fd6",
    magenta: "#b37fc7",
    cyan: "#06989a",
    white: "#d3d7cf",
    brightBlack: "#767676",
    brightRed: "#ff6b6b",
    brightGreen: "#8ae234",
    brightYellow: "#fce94f",
    brightBlue: "#8ab4f8",
    brightMagenta: "#d68fe6",
    brightCyan: "#34e2e2",
    brightWhite: "#ffffff",
  },
});
window.terminal = terminal;
terminal.open(misto);

// The terminal's size for its room: 80 columns and at least 24 rows in a
// font as large as fits; where that font would be smaller than the least
// (nejmensiPismo), that font and as many columns and rows as fit.
function prizpusobit() {
  const { width, height } = misto.getBoundingClientRect();
  if (width === 0 || height === 0) return;
  const nejmensi = nejmensiPismo();
  const bunka = () => {
    const obrazovka = terminal.element.querySelector(".xterm-screen");
    const { width: w, height: h } = obrazovka.getBoundingClientRect();
    return [w / terminal.cols, h / terminal.rows];
  };
  const [sirka, vyska] = bunka();
  const velikost = terminal.options.fontSize;
  let pismo = Math.floor(
    velikost *
      Math.min(width / (kNejviceSloupcu * sirka), height / (kRadkuNaSirce * vyska)),
  );
  for (;; pismo--) {
    pismo = Math.max(pismo, nejmensi);
    if (pismo !== terminal.options.fontSize) terminal.options.fontSize = pismo;
    const [s, v] = bunka();
    const sloupcu = Math.min(kNejviceSloupcu, Math.floor(width / s));
    const radku = Math.max(1, Math.floor(height / v));
    const vejde = sloupcu === kNejviceSloupcu && radku >= kRadkuNaSirce;
    if (vejde || pismo === nejmensi) {
      if (sloupcu !== terminal.cols || radku !== terminal.rows)
        terminal.resize(sloupcu, radku);
      return;
    }
  }
}
prizpusobit(); // before the first paint, so that nothing moves after it
// Again as the room changes, and once before the first paint, when the
// font's measure is final in every engine (WebKit's may still change
// after the first measure): the first game starts then.
let prvniVelikost = true;
new ResizeObserver(() => {
  prizpusobit();
  if (prvniVelikost) zacit();
  prvniVelikost = false;
}).observe(misto);

// In screen-reader mode xterm.js puts every character printed on a line
// into a live region until a key is pressed: the echo of a pasted
// megabyte made it a megabyte of text, laid out anew at every frame. A
// screen reader reads the newest of it; the rest goes.
const kNejviceOznameni = 2000;
const zivaOblast = terminal.element.querySelector(".live-region");
terminal.element.querySelector(".xterm-accessibility-tree")?.setAttribute("aria-label", "Radky obrazovky hry");

// Where the output was too long for the terminal to read out (a turn's
// crates), the line the game then waits on, its pause, is read out once it
// waits, by the page's own region.
const hlaseni = document.getElementById("hlaseni");
function oznamitCekani() {
  if (!zivaOblast?.textContent.includes(Terminal.strings.tooMuchOutput)) return;
  const b = terminal.buffer.active;
  const radek = b.getLine(b.baseY + b.cursorY)?.translateToString(true).trim();
  hlaseni.textContent = "";
  if (radek) requestAnimationFrame(() => (hlaseni.textContent = radek));
}
if (zivaOblast)
  new MutationObserver(() => {
    const text = zivaOblast.textContent;
    if (text.length > kNejviceOznameni) zivaOblast.textContent = text.slice(-kNejviceOznameni);
  }).observe(zivaOblast, { childList: true, characterData: true, subtree: true });

let hra = null; // the game on the terminal: klavesy(text), opustit()
let generace = 0; // the newest game asked for

function skoncila() {
  stav.hra = "skoncila";
  oznameni.textContent =
    "Hra skoncila. Enter nebo klepnuti do terminalu spusti novou hru.";
}

// A new game on a clean terminal: once the terminal has shown what the old
// game gave it, it is reset, and the new game starts.
function novaHra() {
  if (hra) hra.opustit();
  hra = null;
  const moje = ++generace;
  terminal.write("", () => {
    if (moje !== generace) return;
    terminal.reset();
    // Backspace at a row's start goes back to the end of the row before,
    // where the line being typed wrapped: erasing it takes it off the
    // screen, where a Linux terminal would leave what was typed there.
    terminal.write("\x1b[?45h");
    stav.hra = "bezi";
    oznameni.textContent = "";
    panel.znovu();
    hra = spustitHru(globalThis.TruhlovypraskovacHra, terminal, {
      poKonci: skoncila,
      priChybe: (duvod) => chyba(`Hru se nepodarilo spustit: ${duvod}`),
      priStartu: panel.sance,
      poTahu: panel.tah,
      priCekani: oznamitCekani,
    });
  });
  terminal.focus();
}

terminal.onData((text) => {
  if (stav.hra === "skoncila") {
    if (text.includes("\r")) novaHra();
  } else if (hra) {
    hra.klavesy(text);
  }
});

// Keys the page takes for itself: Tab and Shift+Tab move the focus, as
// anywhere on a web page (the game needs no tab), through the page's
// controls and on out of it, into a game host's page too; with text
// selected, Ctrl+C and Ctrl+Shift+C copy it, where without Ctrl+C
// interrupts as at a terminal; and Ctrl+V pastes, as Ctrl+Shift+V and
// Shift+Insert do, rather than typing ^V.
let klavesaPrijata = false; // the last key down gave text of its own
terminal.attachCustomKeyEventHandler((udalost) => {
  if (udalost.type === "keydown")
    klavesaPrijata = udalost.key !== "Unidentified" && udalost.keyCode !== 229;
  else if (udalost.type === "keyup") klavesaPrijata = false;
  if (udalost.key === "Tab") return false; // the browser moves the focus
  const ctrl = udalost.ctrlKey && !udalost.altKey && !udalost.metaKey;
  const klavesa = udalost.key.toLowerCase();
  if (ctrl && klavesa === "c" && terminal.hasSelection()) {
    if (udalost.type === "keydown") kopirovat(terminal.getSelection());
    udalost.preventDefault();
    return false;
  }
  return !(ctrl && klavesa === "v");
});

// The selection to the clipboard: by the copy command, which xterm.js
// answers with the selection, or where that is not allowed, by the
// clipboard's own call.
function kopirovat(text) {
  let zkopirovano = false;
  try {
    zkopirovano = document.execCommand("copy");
  } catch {
    zkopirovano = false;
  }
  if (!zkopirovano) navigator.clipboard?.writeText(text).catch(() => {});
}

// xterm.js takes a paste as typed text but lets the browser put it into
// its hidden text field as well, where a long one was laid out at every
// frame: the field takes a little of it at the most.
terminal.textarea.maxLength = 64;

// Text put in without a key of its own (a phone's keyboard, dictation):
// typed as keys. xterm.js takes it only without its screen-reader mode.
terminal.textarea.addEventListener("input", (udalost) => {
  if (udalost.inputType === "insertText" && udalost.data && !udalost.isComposing && !klavesaPrijata && hra)
    terminal.input(udalost.data);
  klavesaPrijata = false;
});

// Where the window is narrow, the panel opens over the terminal by its
// button, and closes by it or by Escape; the terminal keeps its size and
// all it shows, and the keys go back to it.
const tlacitkoPanelu = document.getElementById("ukazat-statistiku");
function otevritPanel(otevreny) {
  stav.panel = otevreny ? "otevreny" : "zavreny";
  tlacitkoPanelu.setAttribute("aria-expanded", String(otevreny));
  if (!otevreny) terminal.focus();
}
tlacitkoPanelu.addEventListener("click", () => otevritPanel(stav.panel !== "otevreny"));
document.addEventListener("keydown", (udalost) => {
  if (udalost.key === "Escape" && stav.panel === "otevreny") otevritPanel(false);
});

// A click or a tap anywhere but on a button or the panel is meant for the
// terminal; after a game's end, one on the terminal starts a new game.
document.addEventListener("click", (udalost) => {
  if (udalost.target.closest("button, #statistika") || stav.hra === "chyba") return;
  if (stav.hra === "skoncila" && udalost.target.closest("#hra")) novaHra();
  else terminal.focus();
});
// Keys reach the game from the terminal and from the touch keys: focus
// anywhere else is shown.
const klavesy = document.getElementById("klavesy");
const hraMaFokus = (prvek) => prvek === terminal.textarea || klavesy.contains(prvek);
document.addEventListener("focusin", (udalost) => (stav.fokus = hraMaFokus(udalost.target) ? "ano" : "ne"));
document.addEventListener("focusout", (udalost) => (stav.fokus = hraMaFokus(udalost.relatedTarget) ? "ano" : "ne"));

document.getElementById("nova-hra").addEventListener("click", novaHra);
for (const tlacitko of klavesy.querySelectorAll("button"))
  tlacitko.addEventListener("click", () => {
    if (stav.hra === "skoncila" && tlacitko.dataset.znak === "\r") novaHra();
    else if (hra) hra.klavesy(tlacitko.dataset.znak);
  });

// A page put into the back-forward cache in the middle of a turn goes on
// where it was when it comes back.
window.addEventListener("pageshow", (udalost) => {
  if (udalost.persisted) hra?.obnovit();
});

// The game's exit is an exception thrown through the promise it waited
// in: no fault of the page.
window.addEventListener("unhandledrejection", (udalost) => {
  if (udalost.reason && udalost.reason.name === "ExitStatus")
    udalost.preventDefault();
});

function zacit() {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
    chyba(
      "Tento prohlizec neumi WebAssembly, a tak v nem hra nepobezi. " +
        "Zkuste jiny prohlizec.",
    );
  else if (typeof globalThis.TruhlovypraskovacHra !== "function")
    chyba(
      "Skript hry (truhlovypraskovac.js) se nepodarilo nacist. " +
        "Nactete stranku znovu.",
    );
  else novaHra();
}
