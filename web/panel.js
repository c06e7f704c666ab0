// The panel beside the game: each tier's odds and what a crate brings on
// average, the game so far (crates, price, earnings, net result and luck),
// and a row of a table and a point of a chart for every finished turn.
// Every number comes from the game (src/prehled_stranky.cc), as its final
// statement would write it; the panel only shows them.

const kUrovne = ["bezna", "vzacna", "epicka", "legendarni"];
// The chart's drawing area, in the units of its viewBox.
const kSirka = 300;
const kVyska = 110;
const kOkraj = 6;

// `koren`: the panel's element, [data-statistika]. Returns sance(data),
// for the odds a game reports at its start, tah(prehled), for a turn the
// game has summed up, and znovu(), for a new game.
export function novyPanel(koren) {
  const pole = (nazev) => koren.querySelector(`[data-hodnota="${nazev}"]`);
  const radky = koren.querySelector("#tahy tbody");
  const cara = koren.querySelector("#graf-vysledku polyline");
  const nula = koren.querySelector("#graf-vysledku line");
  let vysledky = [];

  function ukazat(nazev, text) {
    pole(nazev).textContent = text;
  }

  // The net result after each turn, from 0 before the first, across the
  // whole width, 0 marked by a line.
  function nakreslit() {
    const body = [0, ...vysledky.map(Number)];
    const nejniz = Math.min(0, ...body);
    const nejvys = Math.max(0, ...body);
    const y = (v) => kOkraj + ((nejvys - v) / (nejvys - nejniz || 1)) * (kVyska - 2 * kOkraj);
    const x = (i) => kOkraj + (i / Math.max(1, body.length - 1)) * (kSirka - 2 * kOkraj);
    cara.setAttribute("points", body.map((v, i) => `${x(i).toFixed(1)},${y(v).toFixed(1)}`).join(" "));
    for (const [atribut, hodnota] of [["y1", y(0)], ["y2", y(0)]]) nula.setAttribute(atribut, hodnota.toFixed(1));
  }

  function znovu() {
    for (const nazev of ["beden", "cena"]) ukazat(nazev, "0");
    for (const nazev of ["vydelek", "vysledek"]) ukazat(nazev, "0.00");
    ukazat("stesti", "-");
    radky.replaceChildren();
    vysledky = [];
    nakreslit();
  }
  znovu();

  return {
    sance({ sance, ocekavany, navratnost }) {
      kUrovne.forEach((uroven, i) => ukazat(`sance-${uroven}`, sance[i]));
      ukazat("ocekavany-vydelek", ocekavany);
      ukazat("navratnost", navratnost);
    },
    tah(prehled) {
      for (const nazev of ["beden", "cena", "vydelek", "vysledek"]) ukazat(nazev, prehled[nazev]);
      ukazat("stesti", prehled.stesti < 0 ? "-" : String(prehled.stesti));
      vysledky.push(prehled.vysledek);
      const radek = document.createElement("tr");
      for (const text of [String(vysledky.length), prehled.tahBeden, prehled.tahVydelek, prehled.vysledek]) {
        const bunka = document.createElement("td");
        bunka.textContent = text;
        radek.append(bunka);
      }
      radky.append(radek);
      nakreslit();
    },
    znovu,
  };
}
