// The cached site pressure and its refresh from the host's global store.
#include "procedures/patm_cache.h"

#include "frame/host_services.h"
#include "procedures/patm_cache_testing.h"

namespace vdi {

namespace {
constexpr double kStandardPressure = 101325.0;
constexpr int64_t kReadAttempts = 10;
constexpr int64_t kSitePressureKey = 101325;
constexpr int64_t kSitePressureBytes = 8;
// Second argument of the store's opening call.
constexpr int64_t kGlobStartCode = 4;
}  // namespace

PAtmCache pAtmCache = {kStandardPressure, kReadAttempts};

void refreshPAtm() {
  if (pAtmCache.attemptsLeft <= 0) return;
  if (pAtmCache.attemptsLeft == kReadAttempts) {
    // The host receives the attempts-left field itself.
    hostGlobStart(&pAtmCache.attemptsLeft, &kGlobStartCode);
  }
  // The host writes into a temporary, so that a failed read cannot disturb the
  // pressure in use.
  double value = pAtmCache.sitePressure;
  if (hostGlobRead(&kSitePressureKey, &value, &kSitePressureBytes) != 0) {
    pAtmCache.sitePressure = value;
    pAtmCache.attemptsLeft = 0;
  } else if (pAtmCache.attemptsLeft > INT64_MIN) {
    // The field as the host left it, one attempt less.
    --pAtmCache.attemptsLeft;
  }
}

void resetPAtmCacheForTesting() {
  pAtmCache.sitePressure = kStandardPressure;
  pAtmCache.attemptsLeft = kReadAttempts;
}

}  // namespace vdi
