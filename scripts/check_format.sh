#!/usr/bin/env bash
# Fails when a C++ file of the repository is not as clang-format and .clang-format leave it;
# `clang-format -i FILE` mends one.
# Usage: check_format.sh REPOSITORY_ROOT
set -euo pipefail
root=${1:?usage: check_format.sh REPOSITORY_ROOT}
cd "$root"

# The source folders only: a build folder holds C++ files of its own, CMake's among them.
folders=(src tests bench fuzz)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${folders[@]}" |
                       grep -E '\.(cpp|h)$')
else
  mapfile -t files < <(find "${folders[@]}" -name '*.cpp' -o -name '*.h')
fi
# A tracked file deleted in the work tree is no longer there to check.
present=()
for file in "${files[@]}"; do [ -f "$file" ] && present+=("$file"); done
files=("${present[@]}")
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found under $root"; exit 1; }
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format leaves them"
