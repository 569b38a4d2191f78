// The site-pressure cache against the host stand-in's global store.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/host_services.h"
#include "fresh_cache.h"
#include "procedures/moist_air.h"
#include "procedures/patm_cache.h"

namespace {

using PAtmCacheProtocol = FreshHostAndCache;

// kT and kDry are passed by address because the vdi procedures take pointer arguments; densityAt
// is the ideal-gas density P / (R T) at 20 °C (293.15 K), with 287.055 as R.
const double kT = 20.0, kDry = 0.0;
double densityAt(double P) { return P / (287.055 * 293.15); }
// Each call goes through the site-pressure cache, so any call may spend one store read.
double density() { return vdi::moistAirDensity(&kT, &kDry); }

TEST_F(PAtmCacheProtocol, FirstCallOpensTheStoreAndReadsThePublishedValue) {
  standinGlobPut(101325, 95000.0);
  EXPECT_DOUBLE_EQ(density(), densityAt(95000.0));
  // The store is opened once, before the first read.
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_GLOB_START 10 4", "DLL_GLOB_READ 101325 8"}));
  // A successful read sets attemptsLeft to 0, and later calls then use the cached value without
  // asking the host.
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 0);
  // Final: no more host calls, even when the stored value changes.
  standinGlobPut(101325, 70000.0);
  EXPECT_DOUBLE_EQ(density(), densityAt(95000.0));
  EXPECT_EQ(vdi::getPAtm(), 95000.0);
  EXPECT_EQ(standinCallCount(), 2);
}

// The first two reads fail, so each call falls back to 101325 and takes one attempt: 10 becomes 9,
// then 8. The third read succeeds and drops the count straight to 0.
TEST_F(PAtmCacheProtocol, SuccessOnTheThirdRead) {
  standinGlobPut(101325, 90000.0);
  standinGlobFailNextReads(2);
  EXPECT_DOUBLE_EQ(density(), densityAt(101325.0));
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 9);
  EXPECT_DOUBLE_EQ(density(), densityAt(101325.0));
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 8);
  EXPECT_DOUBLE_EQ(density(), densityAt(90000.0));
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 0);
  EXPECT_DOUBLE_EQ(density(), densityAt(90000.0));
  // Only three reads are recorded although density() ran four times: the fourth call used the
  // cached 90000.
  EXPECT_EQ(hostCalls(),
            (std::vector<std::string>{"DLL_GLOB_START 10 4", "DLL_GLOB_READ 101325 8",
                                      "DLL_GLOB_READ 101325 8", "DLL_GLOB_READ 101325 8"}));
}

// Nothing is published for the first two calls; a value put into the store later is still found
// while attempts remain.
TEST_F(PAtmCacheProtocol, PublishedBetweenAttemptsIsPickedUp) {
  EXPECT_DOUBLE_EQ(density(), densityAt(101325.0));
  EXPECT_DOUBLE_EQ(density(), densityAt(101325.0));
  standinGlobPut(101325, 88000.0);
  EXPECT_DOUBLE_EQ(density(), densityAt(88000.0));
  EXPECT_EQ(standinCallsOf("DLL_GLOB_START"), 1);
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 3);
}

// Each failed read takes one attempt. After ten failures the count reaches 0 and 101325 is kept,
// even once a value is published.
TEST_F(PAtmCacheProtocol, TenFailuresThenStandardPressureForever) {
  for (int call = 1; call <= 10; ++call) {
    EXPECT_DOUBLE_EQ(density(), densityAt(101325.0));
    EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), call);
    EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 10 - call);
  }
  standinGlobPut(101325, 60000.0);
  for (int call = 0; call < 5; ++call) EXPECT_DOUBLE_EQ(density(), densityAt(101325.0));
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 10);
  EXPECT_EQ(standinCallsOf("DLL_GLOB_START"), 1);
  // 11 host calls = 1 open + 10 reads.
  EXPECT_EQ(standinCallCount(), 11);
  EXPECT_EQ(hostCalls().front(), "DLL_GLOB_START 10 4");
}

// Every procedure that uses the site pressure costs exactly one read. dewPointFromHumRatioPAtm
// with a humidity ratio below 1e-9 (kDry is 0) makes no read and leaves attemptsLeft at 10.
TEST_F(PAtmCacheProtocol, EveryProcedureAtTheSitePressureSpendsItsAttempts) {
  struct Case {
    const char* name;
    void (*call)();
    int reads;
  } cases[] = {
      {"moistAirDensity", [] { density(); }, 1},
      {"dryAirDensityPAtm", [] { vdi::dryAirDensityPAtm(&kT, &kDry); }, 1},
      {"getPAtm", [] { vdi::getPAtm(); }, 1},
      {"satEnthalpyPAtm", [] { vdi::satEnthalpyPAtm(&kT); }, 1},
      {"wetBulbTempPAtm", [] { const double x = 0.005; vdi::wetBulbTempPAtm(&kT, &x); }, 1},
      {"dewPointFromHumRatioPAtm", [] { const double x = 0.005; vdi::dewPointFromHumRatioPAtm(&x); }, 1},
      {"dewPointFromHumRatioPAtm below 1e-9", [] { vdi::dewPointFromHumRatioPAtm(&kDry); }, 0},
  };
  for (const auto& c : cases) {
    vdi_test::useFreshStandinHost();
    vdi::resetPAtmCacheForTesting();
    c.call();
    EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), c.reads) << c.name;
    EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 10 - c.reads) << c.name;
  }
}

// A host that writes into the destination although the read fails.
int64_t failingReadThatWrites(const int64_t*, void* destination, const int64_t*) {
  // It returns 0, which the cache treats as a failed read, yet it still writes 1.0 into the
  // destination.
  const double junk = 1.0;
  std::memcpy(destination, &junk, sizeof junk);
  return 0;
}

// A host that changes the attempts-left field it is given when the store opens.
void startThatSetsThree(int64_t* attemptsLeft, const int64_t*) { *attemptsLeft = 3; }

// The host service table is saved in SetUp and restored in TearDown, so entries replaced by one
// test do not carry into the next.
class PAtmCacheWithHostEntries : public FreshHostAndCache {
 protected:
  void SetUp() override {
    FreshHostAndCache::SetUp();
    saved_ = vdi::hostServices;
  }
  void TearDown() override {
    vdi::hostServices = saved_;
    FreshHostAndCache::TearDown();
  }
  static void setEntry(vdi::HostEntry position, vdi::HostEntryAddress address) {
    vdi::hostServices.entries[position] = address;
  }
  vdi::HostServiceTable saved_;
};

// The 1.0 written by the failing read must not reach sitePressure; the fallback 101325 stands, and
// one attempt is used.
TEST_F(PAtmCacheWithHostEntries, FailedReadLeavesThePressureAsItWas) {
  setEntry(vdi::DLL_GLOB_READ_ENTRY, reinterpret_cast<vdi::HostEntryAddress>(&failingReadThatWrites));
  EXPECT_EQ(vdi::getPAtm(), 101325.0);
  EXPECT_EQ(vdi::pAtmCache.sitePressure, 101325.0);
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 9);
}

// The start entry sets the field to 3. One failed read leaves 2, two more leave 0, and the fourth
// call makes no read, for 3 reads in all.
TEST_F(PAtmCacheWithHostEntries, AttemptsCountOnFromWhatTheHostLeftInTheField) {
  setEntry(vdi::DLL_GLOB_START_ENTRY, reinterpret_cast<vdi::HostEntryAddress>(&startThatSetsThree));
  EXPECT_EQ(vdi::getPAtm(), 101325.0);
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 2);
  vdi::getPAtm();
  vdi::getPAtm();
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 0);
  vdi::getPAtm();
  EXPECT_EQ(standinCallsOf("DLL_GLOB_READ"), 3);
}

// With null entries nothing is called on the host. Each call still counts as a failed attempt;
// twelve calls show the count stops at 0.
TEST_F(PAtmCacheWithHostEntries, UnboundStoreCountsAsFailedReads) {
  setEntry(vdi::DLL_GLOB_START_ENTRY, nullptr);
  setEntry(vdi::DLL_GLOB_READ_ENTRY, nullptr);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vdi::getPAtm(), 101325.0);
  EXPECT_EQ(vdi::pAtmCache.attemptsLeft, 0);
  EXPECT_EQ(standinCallCount(), 0);
}

}  // namespace
