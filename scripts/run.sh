#!/usr/bin/env bash
# Starts the built program in the teacher's class folder, creating the folder on first use.
set -euo pipefail
build=$1
classes=$2
program="$PWD/$build/tallyra"
if [ ! -x "$program" ]; then
  echo "$program is missing: the build did not make the program." >&2
  exit 1
fi
mkdir -p "$classes"
[ -f "$build/TALYRA.HLP" ] && cp -f "$build/TALYRA.HLP" "$classes/"
cd "$classes"
exec "$program" "${@:3}"
