// Fixture for tests that reach the site-pressure cache: a fresh stand-in host
// and the cache as at load.
#pragma once

#include <gtest/gtest.h>

#include "procedures/patm_cache_testing.h"
#include "tests/support/test_host.h"

class FreshHostAndCache : public ::testing::Test {
 protected:
  void SetUp() override {
    vdi_test::useFreshStandinHost();
    vdi::resetPAtmCacheForTesting();
  }
  void TearDown() override { vdi::resetPAtmCacheForTesting(); }
};

// Host calls recorded since the last reset, in order.
inline std::vector<std::string> hostCalls() {
  std::vector<std::string> calls;
  for (int i = 0; i < standinCallCount(); ++i) calls.emplace_back(standinCall(i));
  return calls;
}
