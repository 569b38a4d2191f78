// The guarded sweep over every model the built library offers, loaded by path
// as a host loads it.  A fixed seed runs here; scripts/sweep-long runs the same
// sweep with a seed and a duration of its own (VDI_SWEEP_SEED,
// VDI_SWEEP_SECONDS), and VDI_SWEEP_REPLAY="model case" prints one case.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "host_standin/standin_control.h"
#include "tests/sweep/sweep_exceptions.h"
#include "tests/sweep/sweep_harness.h"

namespace {

using vdi_sweep::ModelShape;

constexpr uint64_t kFixedSeed = 20781;
constexpr int kFixedCasesPerModel = 400;

uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The generator of one case: the same seed, model and case number give the
// same case on every run.
uint64_t caseSeed(uint64_t seed, int64_t model, uint64_t number) {
  return mix(mix(seed) ^ mix(static_cast<uint64_t>(model) * 1000003u + number));
}

const vdi_sweep::Entries& library() { return vdi_sweep::loadLibrary(VDI_LIBRARY_PATH); }

std::vector<std::string>& discoveryFindings() {
  static std::vector<std::string> findings;
  return findings;
}

const std::vector<ModelShape>& models() {
  static const std::vector<ModelShape> shapes =
      vdi_sweep::discoverModels(library(), discoveryFindings());
  return shapes;
}

vdi_sweep::SweepOptions options() { return vdi_sweep::sweepOptions(); }

// Runs cases until the count or the time is used up; returns the findings of
// the first failing cases, each named by its seed, model and number.
std::vector<std::string> sweep(uint64_t seed, int casesPerModel, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  const vdi_sweep::SweepOptions o = options();
  std::vector<std::string> reported;
  std::map<int64_t, int> failing;
  for (uint64_t number = 0;; ++number) {
    if (seconds > 0.0) {
      const std::chrono::duration<double> used = std::chrono::steady_clock::now() - start;
      if (used.count() > seconds) break;
    } else if (number >= static_cast<uint64_t>(casesPerModel)) {
      break;
    }
    for (const ModelShape& m : models()) {
      vdi_sweep::SeededSource source(caseSeed(seed, m.index, number));
      std::vector<std::string> findings;
      vdi_sweep::runCase(library(), m, source, o, findings);
      if (findings.empty()) continue;
      findings.insert(findings.begin(), "seed " + std::to_string(seed) + " model " +
                                            std::to_string(m.index) + " case " +
                                            std::to_string(number) + ":");
      // The first few failing cases of each model.
      if (++failing[m.index] <= 4) reported.insert(reported.end(), findings.begin(), findings.end());
    }
  }
  return reported;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST(Sweep, OffersTheBuiltModels) {
  std::vector<int64_t> indices;
  for (const ModelShape& m : models()) indices.push_back(m.index);
  // The design-day climate and the walls at least; every other built model is
  // swept as it comes.
  for (int64_t index : {1, 7, 8}) {
    EXPECT_NE(std::find(indices.begin(), indices.end(), index), indices.end()) << index;
  }
}

// Each definition again into exactly sized, guarded arrays with text fields of
// 30, 45, 7, 0 and -3 characters; unknown indices; the default tables.
TEST(Sweep, DefinitionsAndDefaultTablesStayWithinTheirArrays) {
  models();
  EXPECT_EQ(discoveryFindings(), std::vector<std::string>{});
}

TEST(Sweep, LearnsTheSizeChecksFromTheMessages) {
  for (const ModelShape& m : models()) {
    SCOPED_TRACE(m.typeName);
    // Every given size is checked, and the learned ranges are those the
    // messages state.
    EXPECT_EQ(static_cast<int64_t>(m.sizeChecks.size()), m.givenSizeCount());
    for (const vdi_sweep::SizeCheck& c : m.sizeChecks) {
      EXPECT_LE(c.minimum, 1);
      EXPECT_GE(c.minimum, 0);
    }
  }
}

// The harness's own guards: a write one element past the end or one before
// the start shows; under the sanitizer a read past the end stops the program.
TEST(Sweep, GuardsShowWritesJustOutsideAnArray) {
  for (size_t n : {size_t{0}, size_t{1}, size_t{3}}) {
    vdi_sweep::Guarded<double> after(n), before(n);
    EXPECT_TRUE(after.guardsIntact());
    volatile double* end = after.data() + n;
    volatile double* start = before.data() - 1;
#ifndef VDI_SWEEP_POISON
    *end = 1.0;
    *start = 1.0;
    EXPECT_FALSE(after.guardsIntact()) << n;
    EXPECT_FALSE(before.guardsIntact()) << n;
#else
    (void)end, (void)start;
    EXPECT_DEATH(std::printf("%g", *end), "") << n;
#endif
  }
  vdi_sweep::Guarded<char> text(5);
  text[4] = 'x';
  EXPECT_TRUE(text.guardsIntact());
}

TEST(Sweep, RangeMessageLayout) {
  // Independent of the library: the worked examples.
  const std::string zero = vdi_sweep::expectedRangeMessage(
      "The value nWDir=", 0, " goes beyond limit. Valid range is nWDir=>1");
  EXPECT_EQ(zero.substr(0, 81), "The value nWDir=" + std::string(21, ' ') + "0" +
                                    " goes beyond limit. Valid range is nWDir=>1");
  EXPECT_EQ(zero.size(), 400u);
  EXPECT_EQ(zero.find_first_not_of(' ', 81), std::string::npos);
  const std::string lowest = vdi_sweep::expectedRangeMessage("The value n=", INT64_MIN, "");
  EXPECT_EQ(lowest.substr(12, 22), "  -9223372036854775808");
}

TEST(Sweep, FixedSeed) {
  const std::vector<std::string> findings = sweep(kFixedSeed, kFixedCasesPerModel, 0.0);
  EXPECT_TRUE(findings.empty()) << joined(findings);
  // The sweep reached what it claims to check, for every model.
  for (const ModelShape& m : models()) {
    SCOPED_TRACE(m.typeName);
    const vdi_sweep::SweepStats& s = vdi_sweep::sweepStats(m.index);
    std::printf("%-24s cases %lld, within bounds %lld, unallocatable %lld, range messages %lld, "
                "Jacobian entries %lld, fatal exits %lld\n",
                m.typeName.c_str(), static_cast<long long>(s.cases),
                static_cast<long long>(s.withinBounds), static_cast<long long>(s.unallocatable),
                static_cast<long long>(s.rangeMessages), static_cast<long long>(s.jacobianEntries),
                static_cast<long long>(s.fatalExits));
    EXPECT_GE(s.withinBounds, kFixedCasesPerModel / 8);
    if (m.givenSizeCount() > 0) {
      EXPECT_GT(s.rangeMessages, 0);
      EXPECT_GT(s.unallocatable, 0);
    }
    if (m.residualForm) {
      EXPECT_GT(s.jacobianEntries, 0);
    }
  }
}

// The long form: scripts/sweep-long sets the seed and the duration.
TEST(Sweep, Long) {
  const char* seconds = std::getenv("VDI_SWEEP_SECONDS");
  if (seconds == nullptr) GTEST_SKIP() << "VDI_SWEEP_SECONDS not set";
  const char* seed = std::getenv("VDI_SWEEP_SEED");
  const uint64_t s = seed != nullptr ? std::strtoull(seed, nullptr, 10) : kFixedSeed + 1;
  const std::vector<std::string> findings = sweep(s, 0, std::strtod(seconds, nullptr));
  EXPECT_TRUE(findings.empty()) << joined(findings);
}

TEST(Sweep, Replay) {
  const char* replay = std::getenv("VDI_SWEEP_REPLAY");
  if (replay == nullptr) GTEST_SKIP() << "VDI_SWEEP_REPLAY not set";
  char* end = nullptr;
  const int64_t model = std::strtoll(replay, &end, 10);
  const uint64_t number = std::strtoull(end, nullptr, 10);
  const char* seed = std::getenv("VDI_SWEEP_SEED");
  const uint64_t s = seed != nullptr ? std::strtoull(seed, nullptr, 10) : kFixedSeed;
  for (const ModelShape& m : models()) {
    if (m.index != model) continue;
    vdi_sweep::SeededSource source(caseSeed(s, m.index, number));
    std::vector<std::string> findings;
    vdi_sweep::runCase(library(), m, source, options(), findings, true);
    std::printf("%s", joined(findings).c_str());
  }
}

}  // namespace
