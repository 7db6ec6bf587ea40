#!/usr/bin/env bash
# Builds what running and installing Tallyra need (the given targets, so no test) and says one
# line while it works. When the build fails it shows what the compiler said, without the
# build's progress lines; the whole of what the build said stays in BUILD_FOLDER/build.log.
# Usage: build.sh BUILD_FOLDER JOBS TARGET...
set -euo pipefail
build=$1
jobs=$2
shift 2
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build"
log="$build/build.log"
echo "Building Tallyra in $build ..."
if ! { cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "$jobs" --target "$@"; } >"$log" 2>&1; then
  grep -Ev '^\[ *[0-9]+%\] |^-- |^(Consolidate compiler|Scanning dependencies)' "$log" >&2 || true
  echo "The build failed; all it said is in $log." >&2
  exit 1
fi
