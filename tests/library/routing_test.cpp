// Routing by model index through the exported entry points: only the low 32 bits
// count, and preparation, evaluation and Jacobian fall back to model 1 for every
// index outside 2 to 12.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host_standin/standin_control.h"
#include "tests/library/library_definition.h"
#include "tests/library/library_host.h"

namespace {

using vdi_host::library;

// kHighHalf sets only bits at and above bit 32, so OR-ing in a small index leaves that index as
// the low 32 bits.
constexpr int64_t kHighHalf = int64_t{5} << 32;
// Indices that are not 2 to 12 in their low 32 bits.
const int64_t kFallbackIndices[] = {0, -5, 99, 13, kHighHalf | 1, kHighHalf, -(int64_t{1} << 40)};

// The two sentinels are values the entry points are not expected to write, so any change shows a
// write.
constexpr double kUnwritten = -4242.0;
constexpr int64_t kUnwrittenInt = 0x5A5A5A5A5A5A5A5A;

// One evaluation's host arrays, sentinel-filled.
struct Evaluation {
  std::vector<double> residuals = std::vector<double>(64, kUnwritten);
  std::vector<double> realPars = std::vector<double>(512, kUnwritten);
  std::vector<int64_t> intPars = std::vector<int64_t>(512, kUnwrittenInt);
  std::vector<double> ownVars = std::vector<double>(64, kUnwritten);
  std::vector<double> inputs = std::vector<double>(64, kUnwritten);
  std::vector<double> locals = std::vector<double>(128, kUnwritten);
  std::vector<double> rates = std::vector<double>(8, kUnwritten);

  void prepare(int64_t index, int64_t mode) {
    int64_t unused = 0;
    library().prep(&index, &mode, &unused, &unused, &unused, intPars.data(), &unused,
                   realPars.data());
  }
  void evaluate(int64_t index) {
    int64_t unused = 0;
    library().res(&index, &unused, &unused, &unused, &unused, &unused, &unused, residuals.data(),
                  realPars.data(), intPars.data(), ownVars.data(), inputs.data(), locals.data(),
                  rates.data());
  }
  bool sameAs(const Evaluation& o) const {
    auto bits = [](const std::vector<double>& a, const std::vector<double>& b) {
      // Comparing bits also treats NaN results as equal; inputs and rates are not compared.
      return std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    };
    return bits(residuals, o.residuals) && bits(realPars, o.realPars) && intPars == o.intPars &&
           bits(ownVars, o.ownVars) && bits(locals, o.locals);
  }
};

// The design-day climate prepared from its default attributes.
Evaluation preparedClimate(int64_t index) {
  // Default entries run 0–21 for own variables, 22–90 for locals, 91–124 for scalar parameters,
  // and 125 for the monthly array; the first value of each triple (index 3 × entry) is the
  // default.
  vdi_host::Attributes defaults = vdi_host::readAttributes(1, 0);
  Evaluation e;
  // Entries: 22 own variables, 69 locals, 34 scalar parameters, one monthly array.
  for (int i = 0; i < 34; ++i) e.realPars[static_cast<size_t>(i)] = defaults.values[3 * (91 + i)];
  // The monthly array's single default is copied into all 12 months, at realPars 34 to 45.
  for (int m = 0; m < 12; ++m) e.realPars[static_cast<size_t>(34 + m)] = defaults.values[3 * 125];
  // Mode 1 runs before mode 2, in the same order LibraryInstance uses.
  e.prepare(index, 1);
  e.prepare(index, 2);
  return e;
}

std::vector<std::string> hostCalls() {
  std::vector<std::string> calls;
  for (int i = 0; i < standinCallCount(); ++i) calls.emplace_back(standinCall(i));
  return calls;
}

TEST(Routing, PreparationFallsBackToTheDesignDayClimate) {
  // Each preparation mode is compared separately against index 1 run in that mode.
  for (int64_t mode : {0, 1, 2, 3}) {
    Evaluation reference;
    reference.prepare(1, mode);
    for (int64_t index : kFallbackIndices) {
      Evaluation routed;
      routed.prepare(index, mode);
      EXPECT_TRUE(routed.sameAs(reference)) << "index " << index << " mode " << mode;
    }
  }
}

TEST(Routing, EvaluationFallsBackToTheDesignDayClimate) {
  standinReset();
  // The log is cleared and the same host time is set before every run, so the callbacks and their
  // answers can match.
  standinSetTime(3.6e9 + 13.5 * 3600.0);
  Evaluation reference = preparedClimate(1);
  reference.evaluate(1);
  const std::vector<std::string> referenceCalls = hostCalls();
  // The reference evaluation makes exactly these three host queries, in this order.
  EXPECT_EQ(referenceCalls, (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_INFOBOOL 2",
                                                      "DLL_INFOBOOL 3"}));
  for (int64_t index : kFallbackIndices) {
    standinReset();
    standinSetTime(3.6e9 + 13.5 * 3600.0);
    Evaluation routed = preparedClimate(index);
    routed.evaluate(index);
    EXPECT_TRUE(routed.sameAs(reference)) << "index " << index;
    EXPECT_EQ(hostCalls(), referenceCalls) << "index " << index;
  }
}

TEST(Routing, JacobianOfTheDesignDayClimateWritesNothing) {
  for (int64_t index : {int64_t{1}, int64_t{0}, int64_t{-5}, int64_t{99}, kHighHalf | 1}) {
    // A capacity of 4 would allow writes into the arrays, yet count, rowCol and values must all
    // keep their sentinels.
    int64_t unused = 0, mode = 2, capacity = 4, count = kUnwrittenInt, ownVarCount = 22;
    std::vector<int64_t> rowCol(8, kUnwrittenInt);
    std::vector<double> values(8, kUnwritten), reals(64, 1.0), inputs(8, 1.0), locals(80, 1.0);
    std::vector<int64_t> ints(4, 12);
    library().jac(&index, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                  values.data(), &unused, reals.data(), ints.data(), &unused, inputs.data(),
                  &unused, locals.data(), &mode, &capacity, &count, rowCol.data());
    EXPECT_EQ(count, kUnwrittenInt) << index;
    EXPECT_EQ(rowCol, std::vector<int64_t>(8, kUnwrittenInt));
    EXPECT_EQ(values, std::vector<double>(8, kUnwritten));
    // The locals must also come back unchanged.
    EXPECT_EQ(locals, std::vector<double>(80, 1.0));
  }
}

TEST(Routing, HighHalfOfTheIndexIsIgnoredByEveryEntryPoint) {
  // wall has 7 in its low 32 bits and a nonzero high half.
  const int64_t wall = kHighHalf | 7;
  vdi_host::Definition direct, routed;
  ASSERT_TRUE(direct.read(7));
  ASSERT_TRUE(routed.read(wall));
  EXPECT_EQ(routed.typeName, "VDIWALL");
  EXPECT_EQ(routed.layout, direct.layout);
  EXPECT_EQ(routed.variableNames, direct.variableNames);

  EXPECT_EQ(vdi_host::readAttributes(wall, 0).values, vdi_host::readAttributes(7, 0).values);

  // One layer, default stack: derive, evaluate and count the Jacobian both ways.
  auto run = [](int64_t index, Evaluation& e, int64_t& count) {
    // One layer: intPars[0] is 1, realPars 0–4 take the given values, and realPars 5–8 take the
    // layer's four values.
    e.intPars[0] = 1;
    const double given[5] = {5.3, 0.0, 0.0, 0.0, 0.0};
    const double layer[4] = {0.15, 1.7, 2400.0, 880.0};
    for (int i = 0; i < 5; ++i) e.realPars[static_cast<size_t>(i)] = given[i];
    for (int i = 0; i < 4; ++i) e.realPars[static_cast<size_t>(5 + i)] = layer[i];
    standinReset();
    // Only mode 2 runs here, on parameters set by hand.
    e.prepare(index, 2);
    const double own[3] = {20.0, 5.0, -3.0}, in[2] = {24.0, 18.0};
    for (int i = 0; i < 3; ++i) e.ownVars[static_cast<size_t>(i)] = own[i];
    for (int i = 0; i < 2; ++i) e.inputs[static_cast<size_t>(i)] = in[i];
    e.rates[0] = 1e-4;
    e.evaluate(index);
    int64_t unused = 0, mode = 0, capacity = 0, ownVarCount = 3;
    // Mode 0 with capacity 0 only counts, so null value and row/column arrays are passed.
    library().jac(&index, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                  nullptr, &unused, e.realPars.data(), e.intPars.data(), &unused, e.inputs.data(),
                  &unused, e.locals.data(), &mode, &capacity, &count, nullptr);
  };
  Evaluation a, b;
  int64_t countA = -1, countB = -2;
  run(7, a, countA);
  run(wall, b, countB);
  EXPECT_TRUE(a.sameAs(b));
  EXPECT_NE(a.residuals[0], kUnwritten);
  // The two counts start at different values, so 9 in both shows that each call wrote its count.
  EXPECT_EQ(countA, 9);
  EXPECT_EQ(countB, 9);
}

}  // namespace
