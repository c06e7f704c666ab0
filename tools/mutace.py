#!/usr/bin/env python3
"""Makes small faults in one source file, one at a time, and counts those
that the native test suite lets pass: an operator swapped, a comparison
flipped, a whole-number constant moved by one. Each fault is built and
tested in a copy of the tree under build/mutace, so the tree itself is never
touched. Faults that do not build are not counted.

    tools/mutace.py src/penize.cc

Prints each fault that passed, and the totals. Takes minutes: each fault is
a build and a ctest run."""
import os
import re
import shutil
import subprocess
import sys

KOREN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KOPIE = os.path.join(KOREN, "build", "mutace")

# Each operator and what it may become; longest first, so that "<<" is not
# read as "<".
ZAMENY = {
    "<<": [">>"], ">>": ["<<"], "<=": ["<", ">="], ">=": [">", "<="],
    "==": ["!="], "!=": ["=="], "&&": ["||"], "||": ["&&"],
    "+": ["-"], "-": ["+"], "<": ["<=", ">"], ">": [">=", "<"],
    "&": ["|"], "|": ["&"], "*": ["/"], "~": [""],
}
OPERATOR = re.compile(r"<<|>>|<=|>=|==|!=|&&|\|\||[-+<>&|*~]")
CISLO = re.compile(r"(?<![\w.])(0x[0-9a-fA-F]+|\d+)(?![\w.])")


def kod(radek):
    """The part of a line that is code: no comment, no string, no include."""
    if radek.lstrip().startswith(("#", "//")):
        return ""
    radek = radek.split("//")[0]
    return re.sub(r'"[^"]*"', lambda m: " " * len(m.group()), radek)


def mutanty(radky):
    for i, radek in enumerate(radky):
        cast = kod(radek)
        for m in OPERATOR.finditer(cast):
            op = m.group()
            # Not the arrows, references, pointers and templates of C++.
            if op in ("<", ">") and re.search(r"\w<|<\w+>", cast[m.start()-1:m.end()+8]) and "template" in cast:
                continue
            if op == "-" and cast[m.end():m.end()+1] == ">":
                continue
            if op == ">" and cast[m.start()-1:m.start()] == "-":
                continue
            if op in ("&", "*") and re.match(r"\s*\w+\s*[&*]\s*\w", cast[:m.end()+2]) and "(" not in cast[:m.start()]:
                continue
            for novy in ZAMENY[op]:
                yield i, radek[:m.start()] + novy + radek[m.end():], f"{op} -> {novy or '(nothing)'}"
        for m in CISLO.finditer(cast):
            hodnota = int(m.group(), 0)
            for novy in (hodnota - 1, hodnota + 1):
                if novy < 0:
                    continue
                text = hex(novy) if m.group().startswith("0x") else str(novy)
                yield i, radek[:m.start()] + text + radek[m.end():], f"{m.group()} -> {text}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    soubor = sys.argv[1]
    shutil.rmtree(KOPIE, ignore_errors=True)
    os.makedirs(KOPIE)
    soubory = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=KOREN,
                             capture_output=True, text=True, check=True).stdout.split()
    for s in soubory:
        if s.startswith("build/"):
            continue
        cil = os.path.join(KOPIE, "zdroj", s)
        os.makedirs(os.path.dirname(cil), exist_ok=True)
        shutil.copy2(os.path.join(KOREN, s), cil)
    zdroj = os.path.join(KOPIE, "zdroj")
    sestaveni = os.path.join(KOPIE, "sestaveni")
    subprocess.run(["cmake", "-G", "Ninja", "-S", zdroj, "-B", sestaveni,
                    "-DCMAKE_BUILD_TYPE=Release"], check=True, capture_output=True)
    subprocess.run(["cmake", "--build", sestaveni], check=True, capture_output=True)
    cesta = os.path.join(zdroj, soubor)
    with open(cesta) as f:
        puvodni = f.read()
    radky = puvodni.split("\n")
    prosly, chyceno, nesestaveno = [], 0, 0
    try:
        for i, novy, popis in mutanty(radky):
            with open(cesta, "w") as f:
                f.write("\n".join(radky[:i] + [novy] + radky[i+1:]))
            if subprocess.run(["cmake", "--build", sestaveni], capture_output=True).returncode:
                nesestaveno += 1
                continue
            test = subprocess.run(["ctest", "--test-dir", sestaveni, "--stop-on-failure",
                                   "--timeout", "120"], capture_output=True)
            if test.returncode == 0:
                prosly.append(f"{soubor}:{i+1}: {popis}: {novy.strip()}")
                print("PASSED", prosly[-1], flush=True)
            else:
                chyceno += 1
    finally:
        with open(cesta, "w") as f:
            f.write(puvodni)
    print(f"{len(prosly) + chyceno} faults that build: {chyceno} caught, "
          f"{len(prosly)} passed the tests; {nesestaveno} did not build")


if __name__ == "__main__":
    main()
