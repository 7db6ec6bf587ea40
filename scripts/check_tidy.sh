#!/usr/bin/env bash
# Fails when clang-tidy, with the checks of .clang-tidy, finds a name that breaks the tree's
# naming rules or one of the bug-prone patterns it looks for, in a source file of src/ or a
# header it includes from there. The build folder gives each file its compile command.
# Usage: check_tidy.sh REPOSITORY_ROOT BUILD_FOLDER
set -euo pipefail
root=${1:?usage: check_tidy.sh REPOSITORY_ROOT BUILD_FOLDER}
build=${2:?usage: check_tidy.sh REPOSITORY_ROOT BUILD_FOLDER}
cd "$root"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json"; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- src | grep -E '\.cpp$')
else
  mapfile -t files < <(find src -name '*.cpp')
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found under $root/src"; exit 1; }
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# Each file on its own, as many at once as there are processors.
if ! printf '%s\0' "${files[@]}" |
     xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$report" 2>/dev/null; then
  grep -E '^[^ ].*: (error|warning): ' "$report" | sort -u
  echo "tidy: clang-tidy found the above"
  exit 1
fi
echo "tidy: ${#files[@]} files of src/ hold to .clang-tidy"
