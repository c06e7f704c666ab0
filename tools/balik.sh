#!/bin/sh
# Builds the Debian package from a copy of the tree as it is, the tests
# running in its build unless DEB_BUILD_OPTIONS has nocheck, and holds
# lintian to silence on it; then installs it and runs its installed-package
# test with autopkgtest, and leaves the machine with what it had: the
# package removed again, or the one installed before put back. Installs the
# tools when missing. The .deb is left in build/deb.
set -eu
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
lintian -I --pedantic "$deb" >build/deb/lintian.log 2>&1 || true
grep -v '^running with root privileges' build/deb/lintian.log >build/deb/nalezy || true
if [ -s build/deb/nalezy ]; then
  cat build/deb/nalezy
  echo "package: FAILED, lintian has something to say"
  exit 1
fi
echo "lintian -I --pedantic: no tags"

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
$root autopkgtest "$deb" build/deb/zdroj -- null >build/deb/autopkgtest.log 2>&1 || {
  tail -30 build/deb/autopkgtest.log
  vratit
  echo "package: FAILED its installed-package test"
  exit 1
}
grep -E '^hra-pres-rouru +PASS' build/deb/autopkgtest.log | tail -1
vratit
echo "package: passed ($deb)"
