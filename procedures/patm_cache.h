// The site pressure, read once from the host's global store (key 101325, 8 bytes,
// published by the climate models' preparation) and kept for the life of the
// process.
#pragma once

#include <cstdint>

namespace vdi {

struct PAtmCache {
  double sitePressure;   // Pa; 101325.0 until a read succeeds
  int64_t attemptsLeft;  // read attempts still allowed; 0 or less: final
};
extern PAtmCache pAtmCache;

// One read attempt unless the cache is final.  The first attempt opens the
// host's store (DLL_GLOB_START); a successful read makes the cache final, a
// failed one costs an attempt and leaves the pressure as it was.
void refreshPAtm();

}  // namespace vdi
