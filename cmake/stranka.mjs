// The site's index.html from web/index.html: its style sheets and the
// loader of its scripts put inside it, the icon as a data: address, and
// the content policy given the loader's hash. A page in a frame sandboxed
// to scripts alone has an opaque origin, which 'self' matches in no
// WebKit: what the page needs first is in the page, and the loader's
// hash with 'strict-dynamic' lets it load the scripts it loads.
//
//   node cmake/stranka.mjs WEB XTERM_CSS ICON OUT
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [web, xtermCss, ikona, vystup] = process.argv.slice(2);
const cist = (soubor) => readFileSync(soubor, "utf8");
let html = cist(join(web, "index.html"));

// Each to be found once, as web/index.html has it.
function nahradit(co, cim) {
  if (html.split(co).length !== 2) throw new Error(`web/index.html: ${co} is not there once`);
  html = html.replace(co, () => cim);
}

const zavadec = cist(join(web, "zavadec.js"));
const otisk = createHash("sha256").update(zavadec).digest("base64");
nahradit('<link rel="stylesheet" href="xterm.css" />', `<style>\n${cist(xtermCss)}</style>`);
nahradit('<link rel="stylesheet" href="styl.css" />', `<style>\n${cist(join(web, "styl.css"))}</style>`);
nahradit('<script src="zavadec.js" defer></script>', "");
nahradit("</body>", `<script>${zavadec}</script>\n  </body>`);
nahradit('href="ikona.svg"', `href="data:image/svg+xml;base64,${readFileSync(ikona).toString("base64")}"`);
nahradit("'sha256-ZAVADEC'", `'sha256-${otisk}'`);
writeFileSync(vystup, html);
