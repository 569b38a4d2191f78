// Preparation of the two walls: the size check on n with its range message, the
// derived capacity and resistances in mode 2 and the fixed messages on them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "models/envelope/walls.h"
#include "tests/envelope/wall_host.h"
#include "tests/envelope/wall_reference.h"
#include "tests/support/test_host.h"

namespace {

using wall_test::Layer;
using wall_test::Wall;

// Each preparation test below runs over both wall forms.
const Wall kBothWalls[] = {Wall::OneSided, Wall::TwoSided};

// The value is right-aligned in a 22-character field after "n=", and the text is padded with
// spaces to 400 characters. For "0": 12 characters of lead, 21 spaces, the "0", then the
// 39-character tail, 73 characters before the padding (checked at the end of the first test).
std::string rangeMessage(const std::string& value) {
  std::string text = "The value n=" + std::string(22 - value.size(), ' ') + value +
                     " goes beyond limit. Valid range is n=>1";
  text.resize(400, ' ');
  return text;
}

// The two host parameter arrays as the preparation left them.
struct Prepared {
  std::vector<int64_t> intPars;
  std::vector<double> realPars;
};

Prepared prepareStack(Wall w, int64_t mode, const std::vector<Layer>& layers, double area,
                      int64_t n) {
  // A fresh host for each call, so the error and call counts read afterwards belong to this
  // preparation alone.
  vdi_test::useFreshStandinHost();
  Prepared p;
  // The layer count first, followed by a sentinel word the preparation must not touch.
  p.intPars = {n, wall_test::kSentinelWord};
  p.realPars =
      wall_test::wallRealPars(layers, area, wall_test::coreScalars(w), wall_test::kSentinel);
  // An extra element past the wall's real parameters, to catch a write beyond them.
  p.realPars.push_back(wall_test::kSentinel);  // one beyond the parameters
  wall_test::prepare(w, mode, p.intPars.data(), p.realPars.data());
  return p;
}

void expectOneError(const std::string& text) {
  // Exactly one error, compared using the length the host recorded. Its length must equal the
  // expected size, and it must be the host's only call.
  ASSERT_EQ(standinErrorCount(), 1);
  EXPECT_EQ(std::string(standinErrorText(0), static_cast<size_t>(standinErrorLength(0))), text);
  EXPECT_EQ(standinErrorLength(0), static_cast<int64_t>(text.size()));
  EXPECT_EQ(standinCallCount(), 1);
}

TEST(WallPreparation, LayerCountBelowOneIsReportedAndPreparationGoesOn) {
  struct Case {
    int64_t n;
    std::string shown;
  };
  // The minimum int64 shows that the field fits even the longest value, 20 characters.
  const Case cases[] = {
      {0, "0"}, {-3, "-3"}, {std::numeric_limits<int64_t>::min(), "-9223372036854775808"}};
  for (Wall w : kBothWalls) {
    for (const Case& c : cases) {
      // Modes 1, 2, 7 and -1 all report the count, so the check does not depend on the mode.
      for (int64_t mode : {int64_t{1}, int64_t{2}, int64_t{7}, int64_t{-1}}) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " mode " << mode);
        const Prepared p = prepareStack(w, mode, wall_test::concreteLayer(), 5.3, c.n);
        expectOneError(rangeMessage(c.shown));
        // No derivation without layers: the derived parameters keep what the
        // host put there.
        for (int i = 1; i < wall_test::coreScalars(w); ++i) {
          EXPECT_EQ(p.realPars[static_cast<size_t>(i)], wall_test::kSentinel);
        }
        // The count in intPars is reported but left unchanged.
        EXPECT_EQ(p.intPars[0], c.n);
      }
    }
  }
  // Checks the layout of `rangeMessage` itself: lead at 0..11, 21 spaces at 12..32, the value at
  // 33 and the tail from 34.
  const std::string zero = rangeMessage("0");
  EXPECT_EQ(zero.substr(0, 12), "The value n=");
  EXPECT_EQ(zero.substr(12, 21), std::string(21, ' '));
  EXPECT_EQ(zero.substr(33, 1), "0");
  EXPECT_EQ(zero.substr(34, 39), " goes beyond limit. Valid range is n=>1");
}

TEST(WallPreparation, ModesOtherThanTwoDeriveNothing) {
  for (Wall w : kBothWalls) {
    for (int64_t mode : {int64_t{1}, int64_t{4}, int64_t{-2}}) {
      const Prepared p = prepareStack(w, mode, wall_test::concreteLayer(), 5.3, 1);
      // Other modes make no host call at all.
      EXPECT_EQ(standinCallCount(), 0);
      for (int i = 1; i < wall_test::coreScalars(w); ++i) {
        EXPECT_EQ(p.realPars[static_cast<size_t>(i)], wall_test::kSentinel);
      }
    }
  }
}

TEST(WallPreparation, DefaultLayerDerivesPositiveFiniteValuesSilently) {
  const std::vector<Layer> layers = wall_test::concreteLayer();
  const wall_test::ReferenceWall ref = wall_test::referenceWall(layers, 5.3);
  const Prepared sym = prepareStack(Wall::OneSided, 2, layers, 5.3, 1);
  // No host call, so no message, for a sound wall.
  EXPECT_EQ(standinCallCount(), 0);
  EXPECT_NEAR(sym.realPars[1], ref.C1, 1e-12 * ref.C1);
  EXPECT_NEAR(sym.realPars[2], ref.R1, 1e-12 * ref.R1);
  const Prepared two = prepareStack(Wall::TwoSided, 2, layers, 5.3, 1);
  EXPECT_EQ(standinCallCount(), 0);
  EXPECT_NEAR(two.realPars[1], ref.C1korr, 1e-12 * ref.C1korr);
  EXPECT_NEAR(two.realPars[2], ref.R1, 1e-12 * ref.R1);
  EXPECT_NEAR(two.realPars[3], ref.R2, 1e-12 * ref.R2);
  EXPECT_NEAR(two.realPars[4], ref.R3, 1e-12 * ref.R3);
  // The given parameters are left as they were, and nothing beyond them is written.
  const std::vector<double> given = wall_test::wallRealPars(layers, 5.3, 5, 0.0);
  // The layer data must be unchanged after preparation.
  for (size_t i = 5; i < given.size(); ++i) EXPECT_EQ(two.realPars[i], given[i]);
  EXPECT_EQ(two.realPars.back(), wall_test::kSentinel);
  EXPECT_EQ(sym.realPars.back(), wall_test::kSentinel);
  // Position 0 holds the area, which preparation leaves as given.
  EXPECT_EQ(two.realPars[0], 5.3);
}

TEST(WallPreparation, ModeTwoWritesWhatTheDerivationGives) {
  // Three layers, read at their offsets: l from the first array position, lambda
  // n later, and so on.
  const std::vector<Layer> layers = {
      {0.015, 0.7, 1400.0, 1000.0}, {0.2, 1.7, 2400.0, 880.0}, {0.08, 0.035, 20.0, 1400.0}};
  // Prepares with n = 3 so the layer arrays are read three elements apart.
  const Prepared two = prepareStack(Wall::TwoSided, 2, layers, 3.25, 3);
  const Prepared sym = prepareStack(Wall::OneSided, 2, layers, 3.25, 3);
  EXPECT_EQ(standinCallCount(), 0);
  const wall_test::ReferenceWall ref = wall_test::referenceWall(layers, 3.25);
  EXPECT_NEAR(two.realPars[1], ref.C1korr, 1e-12 * ref.C1korr);
  EXPECT_NEAR(two.realPars[4], ref.R3, 1e-12 * ref.R3);
  EXPECT_NEAR(sym.realPars[1], ref.C1, 1e-12 * ref.C1);
  EXPECT_NEAR(sym.realPars[2], ref.R1, 1e-12 * ref.R1);
}

struct MessageCase {
  const char* name;
  Wall wall;
  std::vector<Layer> layers;
  // Null expects no message; otherwise the exact text expected.
  const char* message;  // null: none
};

TEST(WallPreparation, DerivedValuesDrawAtMostOneMessageCapacityFirst) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const MessageCase cases[] = {
      {"negative thickness", Wall::OneSided, {{-0.15, 1.7, 2400.0, 880.0}}, "Capacity <= 0"},
      {"negative thickness", Wall::TwoSided, {{-0.15, 1.7, 2400.0, 880.0}}, "Capacity <= 0"},
      {"resistance only",
       Wall::OneSided,
       {{0.1, 1.7, 30.0, 880.0}, {-0.1, 0.04, 30.0, 880.0}},
       "Resistance <= 0"},
      {"resistances only",
       Wall::TwoSided,
       {{0.01, 0.04, 2400.0, 880.0}, {-0.1, 0.04, 30.0, 880.0}},
       "Resistance <= 0"},
      {"capacity and R3",
       Wall::TwoSided,
       {{0.01, 0.04, 30.0, 880.0}, {-0.1, 0.04, 30.0, 880.0}},
       "Capacity <= 0"},
      {"conductivity not a number", Wall::OneSided, {{0.15, nan, 2400.0, 880.0}}, "Capacity <= 0"},
      {"conductivity not a number", Wall::TwoSided, {{0.15, nan, 2400.0, 880.0}}, "Capacity <= 0"},
      {"sound wall", Wall::TwoSided, wall_test::insulatedWall(), nullptr},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " wall " << static_cast<int>(c.wall));
    const Prepared p =
        prepareStack(c.wall, 2, c.layers, 2.0, static_cast<int64_t>(c.layers.size()));
    if (c.message == nullptr) {
      EXPECT_EQ(standinCallCount(), 0);
    } else {
      // Anything other than exactly one message of this text fails.
      expectOneError(c.message);
    }
    // The derived values stay in realPars whatever the check found.
    const double capacity = p.realPars[1];
    // The derived capacity is written to realPars even when a message is raised.
    EXPECT_NE(capacity, wall_test::kSentinel);
    const std::string message = c.message == nullptr ? "" : c.message;
    if (message == "Capacity <= 0") {
      // Written as "not > 0" so that a not-a-number capacity also passes.
      EXPECT_FALSE(capacity > 0.0);
    }
    if (message == "Resistance <= 0") {
      // A resistance message only comes with a positive capacity, which shows the capacity is
      // checked first.
      EXPECT_GT(capacity, 0.0);
      bool someNotPositive = false;
      // Positions 2 onward hold the resistances, two for the one-sided wall and three for the
      // two-sided one.
      for (int i = 2; i < wall_test::coreScalars(c.wall); ++i) {
        someNotPositive = someNotPositive || !(p.realPars[static_cast<size_t>(i)] > 0.0);
      }
      EXPECT_TRUE(someNotPositive);
    }
  }
}

struct OneResistanceCase {
  const char* name;
  // Positions 2, 3 and 4 hold R1, R2 and R3.
  int failing;  // position in realPars of the one resistance that is not positive
  std::vector<Layer> layers;
};

TEST(WallPreparation, EachResistanceAloneDrawsTheResistanceMessage) {
  // Each stack gives a positive C1korr and exactly one resistance <= 0.
  const OneResistanceCase cases[] = {
      {"R1 only",
       2,
       {{-0.0448539, 0.385369, 539.335, 685.504}, {0.114285, 1.05611, 2478.67, 1365.27}}},
      {"R2 only",
       3,
       {{0.293212, 0.476655, 2427.38, 919.402}, {-0.0489268, 0.112827, 29.5749, 1335.08}}},
      {"R3 only",
       4,
       {{0.0596485, 0.103291, 1435.11, 830.65}, {-0.029486, 1.32912, 2423.96, 695.466}}},
  };
  for (const OneResistanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Prepared p = prepareStack(Wall::TwoSided, 2, c.layers, 2.0, 2);
    EXPECT_GT(p.realPars[1], 0.0);
    for (int i = 2; i <= 4; ++i) {
      const double R = p.realPars[static_cast<size_t>(i)];
      // Each resistance must be finite, so the failing one is negative or zero rather than a
      // not-a-number.
      EXPECT_TRUE(std::isfinite(R)) << "position " << i;
      if (i == c.failing) {
        EXPECT_LE(R, 0.0) << "position " << i;
      } else {
        EXPECT_GT(R, 0.0) << "position " << i;
      }
    }
    expectOneError("Resistance <= 0");
    // 15 is the length of "Resistance <= 0".
    EXPECT_EQ(standinErrorLength(0), 15);
  }
}

// Both checks would fail here, yet only the capacity message appears.
TEST(WallPreparation, CapacityAndResistanceBothFailingStillGiveOneMessage) {
  const std::vector<Layer> layers = {{0.01, 0.04, 30.0, 880.0}, {-0.1, 0.04, 30.0, 880.0}};
  const Prepared p = prepareStack(Wall::TwoSided, 2, layers, 2.0, 2);
  EXPECT_LE(p.realPars[1], 0.0);
  EXPECT_LE(p.realPars[4], 0.0);
  expectOneError("Capacity <= 0");
  // 13 is the length of "Capacity <= 0".
  EXPECT_EQ(standinErrorLength(0), 13);
}

TEST(WallPreparation, DerivedStepCanBeCalledDirectly) {
  const std::vector<Layer> layers = wall_test::insulatedWall();
  const Prepared viaPrep = prepareStack(Wall::TwoSided, 2, layers, 4.0, 2);
  std::vector<double> pars = wall_test::wallRealPars(layers, 4.0, 5, 0.0);
  // With n = 2 each layer array takes two elements. The two-sided layout puts l at 5, lambda at 7,
  // rho at 9 and cp at 11, after the area and four derived slots.
  const int64_t n = 2;
  // Position 0 is the area and positions 1 to 4 receive the outputs, the same positions
  // preparation writes.
  vdi::VDIWALL_PREP_DERIVED(&n, &pars[0], &pars[1], &pars[2], &pars[3], &pars[4], &pars[5],
                            &pars[7], &pars[9], &pars[11]);
  // Exact equality: the direct call and the preparation produce the same bits.
  for (int i = 1; i < 5; ++i)
    EXPECT_EQ(pars[static_cast<size_t>(i)], viaPrep.realPars[static_cast<size_t>(i)]);

  // The one-sided layout has three core scalars, so its arrays start at 3, 5, 7 and 9.
  std::vector<double> sym = wall_test::wallRealPars(layers, 4.0, 3, 0.0);
  const Prepared symPrep = prepareStack(Wall::OneSided, 2, layers, 4.0, 2);
  vdi::VDIWALLSYM_PREP_DERIVED(&n, &sym[0], &sym[1], &sym[2], &sym[3], &sym[5], &sym[7], &sym[9]);
  EXPECT_EQ(sym[1], symPrep.realPars[1]);
  EXPECT_EQ(sym[2], symPrep.realPars[2]);

  // A fresh host, so the call count checked below covers only the zero-layer call.
  vdi_test::useFreshStandinHost();
  const int64_t none = 0;
  double untouched[4] = {7.0, 7.0, 7.0, 7.0};
  // With a count of zero, none of the four outputs changes and the host is not called.
  vdi::VDIWALL_PREP_DERIVED(&none, &pars[0], &untouched[0], &untouched[1], &untouched[2],
                            &untouched[3], &pars[5], &pars[7], &pars[9], &pars[11]);
  EXPECT_EQ(untouched[0], 7.0);
  EXPECT_EQ(untouched[3], 7.0);
  EXPECT_EQ(standinCallCount(), 0);
}

}  // namespace
