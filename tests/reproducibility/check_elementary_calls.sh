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
call="(std::|__builtin_|(^|[^[:alnum:]_])::|(^|[^[:alnum:]_:.>]))($names)[fl]?[[:space:]]*\\("
found=0
while IFS= read -r -d '' file; do
  [ "$file" = "procedures/elementary.h" ] && continue
  hits=$(sed -e 's://.*$::' "$file" | grep -nE "$call" || true)
  sleef=$(sed -e 's://.*$::' "$file" | grep -noE 'Sleef_[[:alnum:]_]+' |
    grep -vE ':Sleef_[[:alnum:]]+_u[0-9]+purec$' || true)
  if [ -n "$hits$sleef" ]; then
    found=1
    printf "%s\n" "$hits" "$sleef" | grep -v "^$" | sed -e "s|^|$file:|"
  fi
done < <(find frame procedures models -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "$found" -ne 0 ]; then
  echo "Library code must take these functions from procedures/elementary.h (vdi::em::)."
  exit 1
fi
echo "elementary functions: every call goes through procedures/elementary.h"
