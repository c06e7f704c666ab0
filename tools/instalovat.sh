#!/bin/sh
# Installs from Debian's packages what is missing here (as root, or
# through sudo). Reads lines of a package and a file that is there once the
# package is installed.
set -eu
chybi=
while read -r balik soubor; do
  [ -e "$soubor" ] || chybi="$chybi $balik"
done
[ -n "$chybi" ] || exit 0
echo "Installing:$chybi"
root=
[ "$(id -u)" -eq 0 ] || root=sudo
$root apt-get update -q
DEBIAN_FRONTEND=noninteractive $root apt-get install -y -q \
  --no-install-recommends $chybi
