// Loads the game's scripts once the page has been painted, so that its
// frame and title show at once and the terminal as soon as the scripts
// have come: the game's WebAssembly, then the page's script, in order.
requestAnimationFrame(() =>
  setTimeout(() => {
    for (const zdroj of ["truhlovypraskovac.js", "stranka.js"]) {
      const skript = document.createElement("script");
      skript.src = zdroj;
      skript.async = false;
      document.head.append(skript);
    }
  }),
);
