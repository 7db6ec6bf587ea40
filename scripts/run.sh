#!/usr/bin/env bash
# Starts the built program in the teacher's class folder. A folder made here, on first use, gets
# the sample class, so a newcomer's first start has a class to open; a folder that is already
# there is left as it is. The program finds its help in the build folder. When it ends, the
# folder is named again, since the full-screen program has covered what was said before it.
# Usage: run.sh BUILD_FOLDER CLASS_FOLDER [ARGUMENTS...]
set -euo pipefail
build=$1
classes=$2
case $build in
  /*) ;;
  *) build="$PWD/$build" ;;
esac
program="$build/tallyra"
if [ ! -x "$program" ]; then
  echo "$program is missing: the build did not make the program." >&2
  exit 1
fi
if [ ! -d "$classes" ]; then
  mkdir -p "$classes"
  if [ -f "$build/SAMPLE.TY" ]; then
    cp "$build/SAMPLE.TY" "$classes/"
    echo "Made the class folder $classes with the sample class SAMPLE.TY in it."
  fi
fi
cd "$classes"
status=0
"$program" "${@:3}" || status=$?
echo "Your classes are in $PWD."
exit "$status"
