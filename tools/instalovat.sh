#!/bin/sh
# Installs from Debian's packages what the stages named need (every stage
# when none is named) and is missing here, as root or through sudo. The
# packages and their stages are listed in tools/balicky; one of another
# architecture brings that architecture to dpkg first.
set -eu
seznam="$(dirname "$0")/balicky"
chybi=
while read -r balik soubor etapy; do
  case $balik in '#'* | '') continue ;; esac
  if [ $# -gt 0 ]; then
    potreba=
    for etapa; do
      case " $etapy " in *" $etapa "*) potreba=1 ;; esac
    done
    [ -n "$potreba" ] || continue
  fi
  if [ "$soubor" != - ]; then
    [ -e "$soubor" ] || chybi="$chybi $balik"
  else
    dpkg-query -W -f '${Status}' "$balik" 2>/dev/null | grep -q ' installed$' ||
      chybi="$chybi $balik"
  fi
done <"$seznam"
[ -n "$chybi" ] || exit 0
echo "Installing:$chybi"
root=
[ "$(id -u)" -eq 0 ] || root=sudo
# A package of another architecture (wine32:i386) needs it known to dpkg.
for balik in $chybi; do
  case $balik in
    *:*) dpkg --print-foreign-architectures | grep -qx "${balik#*:}" ||
      $root dpkg --add-architecture "${balik#*:}" ;;
  esac
done
$root apt-get update -q
DEBIAN_FRONTEND=noninteractive $root apt-get install -y -q \
  --no-install-recommends $chybi
