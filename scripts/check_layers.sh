#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a layer it may not use, when anything outside
# src/terminal includes curses, or when src/ has a folder the table below does not name.
# Usage: check_layers.sh REPOSITORY_ROOT
set -euo pipefail
root=${1:?usage: check_layers.sh REPOSITORY_ROOT}

# A layer and the layers its files may include; a new layer gets a row, and each layer that
# may use it gets its name. The screen layers are ui, terminal, commands, dialogs, sheet, grid,
# stats, workflow and app; the gradebook below them never includes one. The tools may include ui
# for the help viewer's file format alone, which the help compiler writes.
layers='
text       text
platform   platform text
data       data platform text
grading    grading data platform text
reports    reports grading data platform text
history    history data platform text
tools      tools reports grading data platform text ui
ui         ui text
terminal   terminal ui text
commands   commands
dialogs    dialogs commands ui text history reports grading data platform
sheet      sheet dialogs commands ui text history reports grading data platform
grid       grid dialogs commands ui text history reports grading data platform
stats      stats commands ui text reports grading data platform
workflow   workflow dialogs commands ui text history reports grading data platform
app        app sheet grid stats workflow dialogs commands ui text history reports grading data platform
'

declare -A allowed
while read -r layer uses; do
  [ -n "$layer" ] && allowed[$layer]=" $uses "
done <<<"$layers"

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

for dir in "$root"/src/*/; do
  layer=$(basename "$dir")
  if [ -z "${allowed[$layer]+set}" ]; then
    fault "src/$layer/: a layer the table of scripts/check_layers.sh does not name"
    continue
  fi
  while IFS=: read -r file line used; do
    case "${allowed[$layer]}" in
      *" $used "*) ;;
      *) fault "${file#"$root"/}:$line: $layer includes $used/" ;;
    esac
  done < <(grep -rnoE '^\s*#\s*include\s*"[a-z_]+/' "$dir" |
           sed -E 's/^([^:]*):([0-9]+):.*"([a-z_]+)\/$/\1:\2:\3/')
done

# The command and help numbers are plain constants every screen layer shares.
for file in "$root"/src/commands/*; do
  case "$file" in
    *.h | */CMakeLists.txt) ;;
    *) fault "${file#"$root"/}: src/commands holds headers only" ;;
  esac
done

while IFS=: read -r file line; do
  case "${file#"$root"/}" in
    src/terminal/*) ;;
    *) fault "${file#"$root"/}:$line: curses outside src/terminal" ;;
  esac
done < <(grep -rnE '^\s*#\s*include\s*[<"](n?curses(w)?/)?(n?curses|term|terminfo)\.h[>"]' \
           "$root"/src "$root"/tests "$root"/bench "$root"/fuzz | cut -d: -f1,2)

if [ "$faults" -ne 0 ]; then
  echo "$faults layering faults"
  exit 1
fi
echo "layers: every include goes down"
