#!/usr/bin/env bash
# Starts the built program in the teacher's class folder, creating the folder on first use.
set -euo pipefail
build=$1
classes=$2
program="$PWD/$build/tallyra"
if [ ! -x "$program" ]; then
  echo "The program tallyra is not built yet: this checkout has only the gradebook's libraries and tests."
  exit 1
fi
mkdir -p "$classes"
[ -f "$build/TALYRA.HLP" ] && cp -f "$build/TALYRA.HLP" "$classes/"
cd "$classes"
exec "$program" "${@:3}"
