#!/usr/bin/env bash
# Installs the built programs, their help, manual pages and documentation under PREFIX, and says
# whether PREFIX/bin is on the PATH, and how to put it there when it is not.
# Usage: install.sh BUILD_FOLDER PREFIX
set -euo pipefail
build=$1
prefix=$2
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The build keeps its debugging information; the installed programs need none.
if ! cmake --install "$build" --prefix "$prefix" --strip >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
bin="$prefix/bin"
echo "Installed Tallyra in $prefix: the programs in bin, their manual pages in share/man."
case ":$PATH:" in
  *":$bin:"* | *":$bin/:"*)
    echo "$bin is on your PATH: tallyra, tallyra-report and tallyra-roster start from any folder."
    exit 0
    ;;
esac
# The line to add, written with $HOME where it can be, as ~/.profile writes its own.
shown=$bin
if [[ -n ${HOME:-} && $bin == "$HOME"/* ]]; then shown="\$HOME${bin#"$HOME"}"; fi
if grep -qsF -e "$bin" -e "$shown" "${HOME:-/nonexistent}/.profile"; then
  echo "$bin is not on your PATH yet; ~/.profile puts it there when you next log in."
  echo "Until then, in this shell:  export PATH=\"$shown:\$PATH\""
else
  echo "$bin is not on your PATH. Add this line to ~/.profile, then log in again:"
  echo "    export PATH=\"$shown:\$PATH\""
fi
