#!/usr/bin/env bash
# The source check itself: each forbidden call, alone in a library file, makes
# it fail; the calls the library may make and mentions in comments do not.
set -uo pipefail
check=${1:?usage: check_elementary_calls_selftest.sh CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
tree() {  # a source folder whose models/ holds one file with the given line
  rm -rf "$work/src"
  mkdir -p "$work/src/frame" "$work/src/procedures" "$work/src/models/area"
  printf '%s\n' "$1" > "$work/src/models/area/sample.cpp"
}
while IFS= read -r line; do
  tree "$line"
  if "$check" "$work/src" >/dev/null 2>&1; then
    echo "not caught: $line"
    failures=$((failures + 1))
  fi
done <<'LINES'
  double y = std::exp(x);
  double y = std::pow (x, 2.0);
  y = exp(x) + 1.0;
  y = sin(x);
  y=(cos(x));
  y = ::atan2(a, b);
  y = std::sinh(x) * std::cosh(x);
  y = log10f(x);
  y = std::expl(x);
  y = __builtin_hypot(a, b);
  y = -tanh(x);
  return cbrt(x);
  y = Sleef_expd1_u10(x);
  y = Sleef_sind1_u10purecfma(x);
LINES
while IFS= read -r line; do
  tree "$line"
  if ! "$check" "$work/src" >/dev/null 2>&1; then
    echo "caught wrongly: $line"
    failures=$((failures + 1))
  fi
done <<'LINES'
  double y = em::exp(x) + vdi::em::pow(x, 0.25);
  y = std::sqrt(x) + std::fabs(x) + std::fmod(x, 2.0) + std::floor(x);
  y = expected(x) + cosine(x) + rampSwing(x) + tangent.sin(x) + p->cos(x);
  // cosh(k l); sinh(k l) / (lambda k) in a comment
  y = Sleef_expd1_u10purec(x) + Sleef_hypotd1_u05purec(a, b);
  y = integerPower(x, 4);
LINES
# The real elementary header is skipped by name.
tree "  y = 1.0;"
printf 'inline double exp(double x) { return Sleef_expd1_u10purec(x); }\n' \
  > "$work/src/procedures/elementary.h"
if ! "$check" "$work/src" >/dev/null 2>&1; then
  echo "elementary.h not skipped"
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  echo "$failures sample(s) judged wrongly"
  exit 1
fi
echo "source check: every sample judged right"
