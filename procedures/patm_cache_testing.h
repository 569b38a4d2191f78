// Test access to the site-pressure cache.
#pragma once

namespace vdi {

// Puts the cache back in its state at load: 101325.0 Pa, 10 attempts.
void resetPAtmCacheForTesting();

}  // namespace vdi
