// The page: the game on a terminal of 80 columns and 24 rows, its font as
// large as the window lets it be, a button for a new game, and on a touch
// screen without a keyboard the keys the game needs as buttons. The
// terminal is window.terminal, for tests and players' own scripts.
import { Terminal } from "@xterm/xterm";
import { spustitHru } from "./platforma.js";

const terminal = new Terminal({
  cols: 80,
  rows: 24,
  convertEol: true, // a line end goes back to the first column, as a tty's
  screenReaderMode: true,
  fontFamily: "monospace",
  fontSize: 16,
  // The game's black background the page's own black.
  theme: { background: "#000000", black: "#000000" },
});
window.terminal = terminal;
terminal.open(document.getElementById("terminal"));

// The font's size scaled by how much larger or smaller the room is than
// the terminal at the size it has now.
function prizpusobit() {
  const obrazovka = terminal.element.querySelector(".xterm-screen");
  const misto = document.getElementById("terminal").getBoundingClientRect();
  const { width, height } = obrazovka.getBoundingClientRect();
  if (width === 0 || height === 0) return;
  const velikost = terminal.options.fontSize;
  const nova = Math.max(
    6,
    Math.floor(velikost * Math.min(misto.width / width, misto.height / height)),
  );
  if (nova !== velikost) terminal.options.fontSize = nova;
}
new ResizeObserver(prizpusobit).observe(document.getElementById("terminal"));

// Whether the game runs, for the page's looks and for tests: "bezi" or
// "skoncila" on <main>.
const stav = document.querySelector("main").dataset;

let hra;
function novaHra() {
  if (hra) hra.opustit();
  terminal.reset();
  stav.hra = "bezi";
  hra = spustitHru(terminal, () => {
    stav.hra = "skoncila";
  });
  terminal.focus();
}
terminal.onData((text) => hra.klavesy(text));
document.getElementById("nova-hra").addEventListener("click", novaHra);
for (const tlacitko of document.querySelectorAll("#klavesy button"))
  tlacitko.addEventListener("click", () => hra.klavesy(tlacitko.dataset.znak));

// The game's exit is an exception thrown through the promise it waited
// in: no fault of the page.
window.addEventListener("unhandledrejection", (udalost) => {
  if (udalost.reason && udalost.reason.name === "ExitStatus")
    udalost.preventDefault();
});

novaHra();
