#!/bin/sh
# Builds the Debian package from a copy of the tree as it is, the tests
# running in its build, and holds lintian to silence on it; then installs
# it and runs its installed-package test with autopkgtest, and removes it
# again unless it was installed before. Installs the tools when missing.
# The .deb is left in build/deb.
set -eu
cd "$(dirname "$0")/.."

tools/instalovat.sh <<EOF2
dpkg-dev /usr/bin/dpkg-buildpackage
debhelper /usr/bin/dh
lintian /usr/bin/lintian
autopkgtest /usr/bin/autopkgtest
cmake /usr/bin/cmake
libgtest-dev /usr/include/gtest/gtest.h
EOF2

rm -rf build/deb
mkdir -p build/deb/zdroj
git ls-files -co --exclude-standard | grep -v '^build/' |
  tar -cf - -T - | tar -xf - -C build/deb/zdroj
(cd build/deb/zdroj && dpkg-buildpackage -us -uc -b >../dpkg-buildpackage.log 2>&1) || {
  tail -40 build/deb/dpkg-buildpackage.log
  echo "package: FAILED to build (build/deb/dpkg-buildpackage.log)"
  exit 1
}
grep -E '^(100% tests passed|[0-9]+% tests passed)' build/deb/dpkg-buildpackage.log
deb=$(ls build/deb/truhlovypraskovac_*.deb)
lintian -I --pedantic "$deb" >build/deb/lintian.log 2>&1 || true
grep -v '^running with root privileges' build/deb/lintian.log >build/deb/nalezy || true
if [ -s build/deb/nalezy ]; then
  cat build/deb/nalezy
  echo "package: FAILED, lintian has something to say"
  exit 1
fi
echo "lintian -I --pedantic: no tags"

byl=$(dpkg-query -W -f '${Status}' truhlovypraskovac 2>/dev/null || true)
root=
[ "$(id -u)" -eq 0 ] || root=sudo
$root autopkgtest "$deb" build/deb/zdroj -- null >build/deb/autopkgtest.log 2>&1 || {
  tail -30 build/deb/autopkgtest.log
  echo "package: FAILED its installed-package test"
  exit 1
}
grep -E '^hra-pres-rouru +PASS' build/deb/autopkgtest.log | tail -1
case $byl in
  *installed*) ;;
  *) $root apt-get purge -y -q truhlovypraskovac >/dev/null ;;
esac
echo "package: passed ($deb)"
