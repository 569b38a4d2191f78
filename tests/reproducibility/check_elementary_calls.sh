#!/usr/bin/env bash
# Fails when the library's code (frame/, procedures/, models/ under the given
# source folder) calls an elementary function other than through
# procedures/elementary.h: a std:: or C library version (qualified, global or
# unqualified, float and long double variants included), a compiler builtin,
# or a SLEEF function other than a scalar pure-C one.  Those pick their
# implementation per processor, so results would differ between machines.
# Comments (from // to the end of the line) are not read.
set -euo pipefail
top=${1:?usage: check_elementary_calls.sh SOURCE_FOLDER}
cd "$top"
names='exp|exp2|expm1|log|log2|log10|log1p|pow|sin|cos|tan|sincos|asin|acos|atan|atan2'
names+='|sinh|cosh|tanh|asinh|acosh|atanh|cbrt|hypot|erf|erfc|tgamma|lgamma'
call="(std::|__builtin_|(^|[^[:alnum:]_])::|(^|[^[:alnum:]_:.>]))($names)[fl]?[[:space:]]*[(]"
# One pass over every file; LC_ALL=C keeps the character classes plain bytes.
files=$(find frame procedures models -type f \( -name '*.cpp' -o -name '*.h' \) \
  ! -path procedures/elementary.h | LC_ALL=C sort)
[ -n "$files" ] || { echo "no library sources under $top"; exit 1; }
# shellcheck disable=SC2086
if ! LC_ALL=C awk -v call="$call" '
  { code = $0; sub(/\/\/.*$/, "", code) }
  code ~ call { print FILENAME ":" FNR ": " $0; bad = 1; next }
  {
    rest = code
    while (match(rest, /Sleef_[[:alnum:]_]+/)) {
      name = substr(rest, RSTART, RLENGTH)
      if (name !~ /^Sleef_[[:alnum:]]+_u[0-9]+purec$/) { print FILENAME ":" FNR ": " $0; bad = 1 }
      rest = substr(rest, RSTART + RLENGTH)
    }
  }
  END { exit bad }' $files; then
  echo "Library code must take these functions from procedures/elementary.h (vdi::em::)."
  exit 1
fi
echo "elementary functions: every call goes through procedures/elementary.h"
