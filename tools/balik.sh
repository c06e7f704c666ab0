#!/bin/bash
# Builds the Debian package from a copy of the tree as it is, the tests
# running in its build unless DEB_BUILD_OPTIONS has nocheck, and fails on
# lintian's errors and warnings, printing its other tags; then installs it and runs its installed-package
# test with autopkgtest, and leaves the machine with what it had: the
# package removed again, or the one installed before put back. Installs the
# tools when missing. The .deb is left in build/deb.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/instalovat.sh balik

rm -rf build/deb
mkdir -p build/deb/zdroj build/deb/predtim
git ls-files -co --exclude-standard | grep -v '^build/' |
  tar -cf - -T - | tar -xf - -C build/deb/zdroj
(cd build/deb/zdroj && dpkg-buildpackage -us -uc -b >../dpkg-buildpackage.log 2>&1) || {
  tail -40 build/deb/dpkg-buildpackage.log
  echo "package: FAILED to build (build/deb/dpkg-buildpackage.log)"
  exit 1
}
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*) echo "package: built without its tests (nocheck)" ;;
  *)
    grep -E '^[0-9]+% tests passed' build/deb/dpkg-buildpackage.log || {
      echo "package: FAILED, its build ran no tests"
      exit 1
    }
    ;;
esac
deb=$(ls build/deb/truhlovypraskovac_*.deb)
# What a desktop needs of the package, where Debian puts it.
id=invalid.truhlovypraskovac.truhlovypraskovac
dpkg-deb -c "$deb" >build/deb/obsah
for soubor in usr/games/truhlovypraskovac \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/$id.svg \
  usr/share/icons/hicolor/16x16/apps/$id.png \
  usr/share/icons/hicolor/256x256/apps/$id.png \
  usr/share/man/man6/truhlovypraskovac.6.gz \
  usr/share/man/cs/man6/truhlovypraskovac.6.gz; do
  grep -q " \./$soubor\$" build/deb/obsah || {
    echo "package: FAILED, it lacks /$soubor"
    exit 1
  }
done
# Errors and warnings fail the package; the informational, pedantic and
# experimental tags, which each lintian release adds to, are shown alone.
lintian -I --pedantic --fail-on error,warning "$deb" >build/deb/lintian.log 2>&1 || {
  cat build/deb/lintian.log
  echo "package: FAILED, lintian finds errors or warnings"
  exit 1
}
grep -v '^running with root privileges' build/deb/lintian.log || true
echo "lintian: no errors, no warnings"

# autopkgtest installs the package on this machine: what was installed
# before is kept, to be put back.
root=
[ "$(id -u)" -eq 0 ] || root=sudo
case $(dpkg-query -W -f '${Status}' truhlovypraskovac 2>/dev/null || true) in
  *" installed")
    (cd build/deb/predtim && $root dpkg-repack truhlovypraskovac >/dev/null)
    ;;
esac
vratit() {
  predtim=$(ls build/deb/predtim/*.deb 2>/dev/null || true)
  if [ -n "$predtim" ]; then
    $root dpkg -i "$predtim" >/dev/null
    echo "package: put back what was installed before ($(basename "$predtim"))"
  else
    $root apt-get purge -y -q truhlovypraskovac >/dev/null
  fi
}
# From here on, whatever ends the script puts the machine back: a failure,
# Ctrl+C, a kill.
trap vratit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
$root autopkgtest "$deb" build/deb/zdroj -- null >build/deb/autopkgtest.log 2>&1 || {
  tail -30 build/deb/autopkgtest.log
  echo "package: FAILED its installed-package test"
  exit 1
}
grep -E '^hra-pres-rouru +PASS' build/deb/autopkgtest.log | tail -1
echo "package: passed ($deb)"
