// The last result of an elementary function at one place of the evaluation,
// for arguments that stay the same from call to call (they depend only on
// parameters or on the day).  The arguments' bits are compared, so a repeated
// argument gives the very result the call would give, and any other argument
// (another instance, another day, a NaN of other bits) makes the call.  Each
// place has its own entry; places that take the same argument may share one.
// Plain static data, no heap; like the rest of the library, not reentrant.
#pragma once

#include <cstdint>
#include <cstring>

namespace vdi {

struct Remembered {
  uint64_t x = 0, y = 0;
  double value = 0.0;
  bool valid = false;
};

inline uint64_t bitsOf(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

template <double (*F)(double)>
double remembered(Remembered& r, double x) {
  const uint64_t bx = bitsOf(x);
  if (!r.valid || r.x != bx) {
    r.value = F(x);
    r.x = bx;
    r.valid = true;
  }
  return r.value;
}

template <double (*F)(double, double)>
double remembered(Remembered& r, double x, double y) {
  const uint64_t bx = bitsOf(x), by = bitsOf(y);
  if (!r.valid || r.x != bx || r.y != by) {
    r.value = F(x, y);
    r.x = bx;
    r.y = by;
    r.valid = true;
  }
  return r.value;
}

}  // namespace vdi
