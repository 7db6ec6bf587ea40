#!/usr/bin/env bash
# Installs the Debian packages Tallyra is built, checked and benchmarked with, when they are
# missing, and any further packages named on the command line (make fuzz names clang's). groff
# and man check the manual pages; dpkg-dev and file let cpack make the Debian package. cairo
# (found through pkgconf) draws the progress report's PDF in the DejaVu fonts that fontconfig
# finds, and poppler's tools read it back in the tests, which also make a locale of their own
# from the sources in locales.
set -euo pipefail

packages=(cmake g++ make git clang-format clang-tidy libgtest-dev libgmock-dev libncurses-dev tmux
  libbenchmark-dev groff-base man-db dpkg-dev file pkgconf libcairo2-dev libfontconfig-dev
  fonts-dejavu-core poppler-utils locales "$@")
missing=()
for p in "${packages[@]}"; do
  # A package whose triggers wait while another is being installed is installed all the same.
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null |
       grep -Eq 'install ok (installed|triggers-pending|triggers-awaited)'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing ${missing[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Tallyra needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
