#!/bin/bash
# Installs from Debian's packages what the stages named need (every stage
# when none is named) and is missing here, as root or through sudo. The
# packages and their stages are listed in tools/balicky; one of another
# architecture brings that architecture to dpkg first.
set -euo pipefail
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
    case $(dpkg-query -W -f '${Status}' "$balik" 2>/dev/null || true) in
      *' installed') ;;
      *) chybi="$chybi $balik" ;;
    esac
  fi
done <"$seznam"
[ -n "$chybi" ] || exit 0
echo "Installing:$chybi"
root=
[ "$(id -u)" -eq 0 ] || root=sudo
# A package of another architecture (wine32:i386) needs it known to dpkg.
for balik in $chybi; do
  case $balik in
    *:*)
      case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in
        *" ${balik#*:} "*) ;;
        *) $root dpkg --add-architecture "${balik#*:}" ;;
      esac
      ;;
  esac
done
# Another apt (a desktop's updates at boot) may hold the package lists or
# dpkg for a while: wait for it, up to ten minutes, rather than fail.
cekat=600
vypis=$(mktemp)
trap 'rm -f "$vypis"' EXIT
konec=$((SECONDS + cekat))
until $root apt-get update -q >"$vypis" 2>&1; do
  if ! grep -q 'Could not get lock' "$vypis" || [ $SECONDS -ge $konec ]; then
    cat "$vypis" >&2
    exit 1
  fi
  sleep 1
done
cat "$vypis"
# Through env, as sudo would drop a variable set before it.
$root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
  -o DPkg::Lock::Timeout=$cekat --no-install-recommends $chybi
