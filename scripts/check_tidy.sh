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
# A tracked file deleted in the work tree is no longer there to check.
present=()
for file in "${files[@]}"; do [ -f "$file" ] && present+=("$file"); done
files=("${present[@]}")
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found under $root/src"; exit 1; }
report=$(mktemp)
trap 'rm -f "$report"' EXIT

# The compile commands are GCC's: a warning option clang does not know is no finding, even
# where -Werror would make it one.
tidy_options=(-p "$build" --quiet --extra-arg=-Wno-unknown-warning-option)
# Each file on its own, as many at once as there are processors. What clang-tidy says on
# standard error stays in the report, so that a run that fails without a finding (a crash, a
# file it cannot read) says why.
tidy() {
  printf '%s\0' "$@" | xargs -0 -P "$(nproc)" -n 4 clang-tidy "${tidy_options[@]}" >"$report" 2>&1
}
findings() { grep -E '^([^ ].*: )?(error|warning): ' "$report" | sort -u; }

if ! tidy "${files[@]}"; then
  if findings >/dev/null; then
    findings
    echo "tidy: clang-tidy found the above"
    exit 1
  fi
  # No finding: clang-tidy itself failed. Once more, one file at a time, to tell a passing
  # failure of the tool from a file it cannot check.
  echo "tidy: clang-tidy failed without a finding:"
  grep -v ' warnings\? generated\.$' "$report" | head -40
  failed=()
  for file in "${files[@]}"; do
    clang-tidy "${tidy_options[@]}" "$file" >"$report" 2>&1 || {
      failed+=("$file")
      grep -v ' warnings\? generated\.$' "$report" | head -40
    }
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "tidy: clang-tidy fails on ${failed[*]}"
    exit 1
  fi
  echo "tidy: every file passes when checked alone"
fi
echo "tidy: ${#files[@]} files of src/ hold to .clang-tidy"
