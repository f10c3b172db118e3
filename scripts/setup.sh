#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quiet and quick when everything is there already.
# With --list it only prints the list, one package a line (scripts/check-packages.sh reads it).
set -euo pipefail
PACKAGES=(cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libjpeg62-turbo-dev
          libpng-dev libcurl4-openssl-dev xvfb xauth fonts-arphic-uming fonts-liberation2
          python3 python3-aiosmtpd openssl qt6-translations-l10n xdg-utils
          libxcb1-dev openbox icewm x11-utils xdotool)
# A build with clang (CXX=clang++) needs the compiler; the default build uses g++.
case "${CXX:-}" in
  clang*|*/clang*) PACKAGES+=(clang) ;;
esac
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi
# One query for the whole list: a query a package costs a second and more.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed["$name"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    # A user without sudo gets the command to hand to root, not "command not found".
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "sudo is not installed. Root installs them with this one command:" >&2
      echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
