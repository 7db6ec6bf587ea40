#!/usr/bin/env bash
# Fails when a C++ file of the repository is not as clang-format and .clang-format leave it;
# `clang-format -i FILE` mends one.
# Usage: check_format.sh REPOSITORY_ROOT
set -euo pipefail
root=${1:?usage: check_format.sh REPOSITORY_ROOT}
cd "$root"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h')
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found under $root"; exit 1; }
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format leaves them"
