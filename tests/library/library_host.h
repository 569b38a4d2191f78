// The built library loaded by path, as a host loads it, with its five entries.
#pragma once

#include <cstdint>

namespace vdi_host {

using InitEntry = void (*)();
using DefEntry = void (*)(const int64_t*, int64_t*, double*, char*, int64_t*, int64_t*, int64_t*,
                          int64_t*, int64_t*, int64_t*, int64_t*, int64_t*, int64_t*, int64_t*,
                          int64_t*, int64_t*, char*, char*, char*, int64_t*, void*, void*, int64_t,
                          int64_t, int64_t, int64_t, int64_t);
using PrepEntry = void (*)(const int64_t*, const int64_t*, void*, void*, void*, int64_t*, void*,
                           double*);
using ResEntry = void (*)(const int64_t*, void*, void*, void*, void*, void*, void*, double*,
                          double*, int64_t*, double*, double*, double*, double*);
using JacEntry = void (*)(const int64_t*, void*, const int64_t*, void*, void*, void*, void*, void*,
                          double*, void*, double*, int64_t*, void*, double*, void*, double*,
                          const int64_t*, const int64_t*, int64_t*, int64_t*);

struct Library {
  InitEntry init;
  DefEntry def;
  PrepEntry prep;
  ResEntry res;
  JacEntry jac;
};

// Loads the library once and calls MOD_INIT.
const Library& library();

}  // namespace vdi_host
