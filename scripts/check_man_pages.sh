#!/usr/bin/env bash
# Fails when a manual page does not render cleanly (every groff warning on, and as man shows
# it), when tallyra(1) leaves out an environment variable the sources read, or when the page of
# a tool leaves out a command or option that the tool's --help names.
# Usage: check_man_pages.sh REPOSITORY_ROOT TALLYRA_REPORT_PROGRAM TALLYRA_ROSTER_PROGRAM
set -euo pipefail
usage="usage: check_man_pages.sh REPOSITORY_ROOT TALLYRA_REPORT_PROGRAM TALLYRA_ROSTER_PROGRAM"
root=${1:?$usage}
report=${2:?$usage}
roster=${3:?$usage}
cd "$root"
export LC_ALL=C.UTF-8 MANWIDTH=80

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

# What man shows; away from a terminal it leaves out the bold and the underline.
rendered() { man -l "$1" 2>/dev/null; }

for page in man/tallyra.1 man/tallyra-report.1 man/tallyra-roster.1; do
  warnings=$( { groff -ww -z -man -Tutf8 "$page"; man --warnings=w -l "$page" >/dev/null; } 2>&1)
  [ -z "$warnings" ] || fault "$page: $warnings"
  shown=$(rendered "$page")
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO"; do
    grep -qx "$section" <<<"$shown" || fault "$page: no $section section"
  done
done

page=$(rendered man/tallyra.1)
while read -r variable; do
  grep -qw -- "$variable" <<<"$page" || fault "man/tallyra.1: $variable, which src/ reads, is not named"
done < <(grep -rhoE 'getenv\("[A-Z_]+"\)' src | sed -E 's/getenv\("([A-Z_]+)"\)/\1/' | sort -u)

for tool in "$report" "$roster"; do
  name=$(basename "$tool")
  page=$(rendered "man/$name.1")
  while read -r word; do
    grep -qw -- "$word" <<<"$page" || fault "man/$name.1: $word of --help is not named"
  done < <("$tool" --help | grep -oE '^  (--)?[a-z][a-z-]*' | tr -d ' ' | sort -u)
done

if [ "$faults" -ne 0 ]; then
  echo "$faults faults in the manual pages"
  exit 1
fi
echo "man pages: clean, with every variable, command and option"
