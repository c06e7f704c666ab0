#!/bin/sh
# Installs from Debian's packages what is missing here (as root, or
# through sudo). Reads lines of a package and a file that is there once the
# package is installed; a line of a package alone installs it unless dpkg
# has it installed.
set -eu
chybi=
while read -r balik soubor; do
  if [ -n "$soubor" ]; then
    [ -e "$soubor" ] || chybi="$chybi $balik"
  else
    dpkg-query -W -f '${Status}' "$balik" 2>/dev/null | grep -q ' installed$' ||
      chybi="$chybi $balik"
  fi
done
[ -n "$chybi" ] || exit 0
echo "Installing:$chybi"
root=
[ "$(id -u)" -eq 0 ] || root=sudo
$root apt-get update -q
DEBIAN_FRONTEND=noninteractive $root apt-get install -y -q \
  --no-install-recommends $chybi
