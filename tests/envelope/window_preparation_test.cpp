// Preparation of the window: the nSpec range message, the pane-count message,
// and the derived parameters against values computed independently (at 40
// digits from the defining formulas) and against the frame-fraction identities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "models/envelope/window.h"
#include "tests/envelope/window_host.h"
#include "tests/support/test_host.h"

namespace {

using window_test::Window;
namespace par = window_test::par;

// The value is right-aligned in a 22-character field after "nSpec=", then the fixed text follows,
// and the whole is blank-filled to 400 characters. For "0" this gives 21 leading blanks and puts
// the digit at index 37. The value may be at most 22 characters; the longest used, 19 digits,
// leaves three blanks.
std::string rangeMessage(const std::string& value) {
  std::string text = "The value nSpec=" + std::string(22 - value.size(), ' ') + value +
                     " goes beyond limits. Valid range is 1<=nSpec<=2";
  text.resize(400, ' ');
  return text;
}

// The text is copied using the length the host recorded rather than a terminator, so trailing
// blanks take part in the comparison.
std::string errorText(int i) {
  return std::string(standinErrorText(i), static_cast<size_t>(standinErrorLength(i)));
}

// Compares bit patterns, which is stricter than ==: -0.0 and 0.0 differ, and there is no rounding
// allowance.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A window at the defaults with every derived parameter set to a sentinel.
Window underived() {
  // The host is made fresh before building the window.
  vdi_test::useFreshStandinHost();
  Window w = window_test::defaultWindow(1);
  // The slots from kGivenPars up to kRealPars are the derived parameters; the sentinel lets tests
  // tell slots that were written from untouched ones.
  for (int i = window_test::kGivenPars; i < window_test::kRealPars; ++i) {
    w.realPars[static_cast<size_t>(i)] = window_test::kSentinel;
  }
  // A second reset discards anything recorded while the window was built, so error and call counts
  // seen by a test belong only to the call under test.
  vdi_test::useFreshStandinHost();
  return w;
}

// Changes one given parameter on a sentinel window and derives. Errors counted afterwards come
// from this derive call alone.
Window derivedWith(int position, double value) {
  Window w = underived();
  w.realPars[static_cast<size_t>(position)] = value;
  w.derive();
  return w;
}

// Each of the four bad counts is run through four modes; every run must record exactly one range
// error, and only mode 2 must go on to derive.
TEST(WindowPreparation, BandCountOutsideOneToTwoIsReportedAndPreparationGoesOn) {
  struct Case {
    int64_t nSpec;
    std::string shown;
  };
  // int64 max is shown with all 19 digits, so the message must carry the full 64-bit value.
  const Case cases[] = {{0, "0"}, {3, "3"}, {-7, "-7"},
                        {std::numeric_limits<int64_t>::max(), "9223372036854775807"}};
  for (const Case& c : cases) {
    for (int64_t mode : {int64_t{1}, int64_t{2}, int64_t{7}, int64_t{-1}}) {
      SCOPED_TRACE(testing::Message() << "nSpec " << c.nSpec << " mode " << mode);
      Window w = underived();
      w.intPars[0] = c.nSpec;
      window_test::prepare(mode, w.intPars.data(), w.realPars.data());
      // ASSERT stops the case before errorText(0) is read when no error was recorded.
      ASSERT_EQ(standinErrorCount(), 1);
      EXPECT_EQ(errorText(0), rangeMessage(c.shown));
      EXPECT_EQ(standinErrorLength(0), 400);
      // Mode 2 derives all the same; every other mode writes no parameter.
      EXPECT_EQ(w.realPars[par::rB] == 0.13, mode == 2);
      if (mode != 2) {
        for (size_t i = window_test::kGivenPars; i < w.realPars.size(); ++i) {
          EXPECT_EQ(w.realPars[i], window_test::kSentinel) << i;
        }
      }
      // The out-of-range count is reported but left as it was.
      EXPECT_EQ(w.intPars[0], c.nSpec);
      EXPECT_TRUE(w.guardsIntact());
    }
  }
  // Checks the helper itself: "The value nSpec=" is 16 characters, then 21 blanks, then the
  // 48-character tail starting with the digit.
  const std::string zero = rangeMessage("0");
  EXPECT_EQ(zero.substr(0, 16), "The value nSpec=");
  EXPECT_EQ(zero.substr(16, 21), std::string(21, ' '));
  EXPECT_EQ(zero.substr(37, 48), "0 goes beyond limits. Valid range is 1<=nSpec<=2");

  // With a valid count, modes 1 and 7 make no host call at all and leave rB at the sentinel, so
  // those modes neither report nor derive.
  for (int64_t nSpec : {int64_t{1}, int64_t{2}}) {
    Window w = underived();
    w.intPars[0] = nSpec;
    window_test::prepare(1, w.intPars.data(), w.realPars.data());
    window_test::prepare(7, w.intPars.data(), w.realPars.data());
    EXPECT_EQ(standinCallCount(), 0);
    EXPECT_EQ(w.realPars[par::rB], window_test::kSentinel);
  }
}

TEST(WindowPreparation, DerivedParametersAtTheDefaults) {
  Window w = underived();
  // The 30 given parameters are snapshotted and compared bytewise after derive.
  const std::vector<double> given(w.realPars.begin(), w.realPars.begin() + 30);
  w.derive();
  EXPECT_EQ(standinCallCount(), 0);
  // The given parameters are read only.
  EXPECT_EQ(0, std::memcmp(given.data(), w.realPars.data(), 30 * sizeof(double)));
  EXPECT_TRUE(w.guardsIntact());
  const double* p = w.realPars.data();

  // These are 3.1415927/180 and 180/3.1415927, matching the rounded pi used in the slope case
  // further down.
  EXPECT_TRUE(sameBits(p[par::deg2rad], 0.01745329277777778));
  EXPECT_TRUE(sameBits(p[par::rad2deg], 57.29577866666166));
  // The seven coefficients sit in consecutive slots from par::A0.
  const double polynomial[] = {0.918, 0.000221, -2.75e-05, -3.82e-07, 5.83e-08, -1.15e-09,
                               4.74e-12};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(p[par::A0 + k], polynomial[k]) << "A" << k;
  EXPECT_EQ(p[par::Ts_op], 0.84);
  EXPECT_EQ(p[par::Ti_Diff], 0.903);
  EXPECT_EQ(p[par::rA], 0.04);  // aOutside 1
  EXPECT_EQ(p[par::rB], 0.13);
  EXPECT_EQ(p[par::bOutside], 0.0);
  EXPECT_EQ(p[par::reflMin_0], 0.0);
  EXPECT_EQ(p[par::reflMin_1], 0.05);
  EXPECT_EQ(p[par::RelShadePos], 0.0);  // ShadePos 0
  EXPECT_EQ(p[par::aFrame], 0.1);
  // aGlass is stored as the complement of aFrame, so the two shares add to 1.
  EXPECT_EQ(p[par::aGlass], 1.0 - 0.1);

  struct Reference {
    int position;
    double value;
  };
  // 40-digit values of the formulas at the defaults, rounded to 20 digits.
  const Reference references[] = {
      {par::T_0, 0.62188888888888888889},       {par::T_Dir, 0.62188888888888888889},
      {par::T_Diff, 0.62188888888888888889},    {par::Ts_gr, 0.83999999999999980098},
      {par::U_0, 2.99},                         {par::U_1, 2.99},
      {par::hp_0, 6.0809436648362822859},       {par::hp_1, 6.0809436648362822859},
      {par::fFrA_0, 0.0},                       {par::xFrA_0, 1.0},
      {par::absInFrA_0, 0.40587454786702292019}, {par::reflFrA_0, -0.027763436755911809077},
      {par::fFrA_1, 0.0},                       {par::xFrA_1, 1.0},
      {par::absInFrA_1, 0.40587454786702292019}, {par::reflFrA_1, -0.027763436755911809077},
      {par::fFrB_0, 0.83822898204555893691},    {par::xFrB_0, 0.72988367633572657662},
      {par::absOtFrB_0, 0.20569315074684202201}, {par::reflFrB_0, 0.0},
      {par::fFrB_1, 0.33803143455364413779},    {par::xFrB_1, 0.87013861316847578445},
      {par::absOtFrB_1, 0.24521928456827785687}, {par::reflFrB_1, 0.05},
  };
  // The tolerance is 1e-14 times (1 + |value|). For hp_0, about 6.08, that allows about 7.1e-14;
  // for values near zero it allows 1e-14.
  for (const Reference& r : references) {
    EXPECT_NEAR(p[r.position], r.value, 1e-14 * (1.0 + std::fabs(r.value))) << r.position;
  }
}

TEST(WindowPreparation, PaneCountBelowOneStopsAfterTheAngleConversions) {
  // 0.5 shows that a fractional count below one is rejected as well.
  for (double nPanes : {0.5, 0.0, -2.0}) {
    SCOPED_TRACE(nPanes);
    Window w = derivedWith(par::nPanes, nPanes);
    ASSERT_EQ(standinErrorCount(), 1);
    EXPECT_EQ(errorText(0), "nPanes must be larger or equal to 1");
    EXPECT_EQ(standinErrorLength(0), 35);
    EXPECT_TRUE(sameBits(w.realPars[par::deg2rad], 0.01745329277777778));
    EXPECT_TRUE(sameBits(w.realPars[par::rad2deg], 57.29577866666166));
    // Every other derived slot keeps the sentinel, so the two conversions are the only work done
    // before the pane check.
    for (int i = window_test::kGivenPars; i < window_test::kRealPars; ++i) {
      if (i == par::deg2rad || i == par::rad2deg) continue;
      EXPECT_EQ(w.realPars[static_cast<size_t>(i)], window_test::kSentinel) << i;
    }
  }
  // Exactly one pane raises no error; the bound is inclusive.
  Window one = derivedWith(par::nPanes, 1.0);
  EXPECT_EQ(standinErrorCount(), 0);
}

TEST(WindowPreparation, ShareOfTheDeviceBeforeThePanes) {
  struct Case {
    double nPanes, shadePos, expected;
  };
  // The cases fit (nPanes - ShadePos + 1) / nPanes for ShadePos from 1 to nPanes: nPanes 3 with
  // ShadePos 2 gives 2/3. Positions below 1 or beyond nPanes give 0.
  const Case cases[] = {
      {1, 0, 0},   {1, 0.9, 0}, {1, 1, 1},   {2, 1, 1},  {2, 2, 0.5},
      {2, 3, 0},   {2, 4, 0},   {3, 2, 2.0 / 3.0},       {3, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "nPanes " << c.nPanes << " ShadePos " << c.shadePos);
    Window w = underived();
    w.realPars[par::nPanes] = c.nPanes;
    w.realPars[par::ShadePos] = c.shadePos;
    w.derive();
    EXPECT_EQ(w.realPars[par::RelShadePos], c.expected);
    // signbit rules out -0.0, which EXPECT_EQ against 0 would accept.
    EXPECT_FALSE(std::signbit(w.realPars[par::RelShadePos]));
  }
}

TEST(WindowPreparation, SolarTransmittances) {
  // A convective share at or above 2.7/7.7 leaves no transmittance.
  for (double aConv : {2.7 / 7.7, 0.5, 1.0}) {
    // 2.7/7.7 is where the factor 1 - 7.7 aConv / 2.7, seen in T0 below, reaches zero.
    Window w = derivedWith(par::aConv_0, aConv);
    EXPECT_EQ(w.realPars[par::T_0], 0.0) << aConv;
    EXPECT_EQ(w.realPars[par::T_Dir], 0.0);
    EXPECT_EQ(w.realPars[par::T_Diff], 0.0);
  }
  // No visible transmittance: nothing with active shading either.
  Window dark = underived();
  dark.realPars[par::Tv_0] = 0.0;
  dark.realPars[par::Tv_dir] = 0.9;
  dark.realPars[par::Tv_diff] = 0.9;
  dark.derive();
  EXPECT_EQ(dark.realPars[par::T_Dir], 0.0);
  EXPECT_EQ(dark.realPars[par::T_Diff], 0.0);
  EXPECT_GT(dark.realPars[par::T_0], 0.6);
  // The visible ratio scales T_0, capped by the total transmittances.
  Window scaled = underived();
  scaled.realPars[par::Tv_0] = 0.8;
  scaled.realPars[par::Tv_dir] = 0.4;
  scaled.realPars[par::Tv_diff] = 0.9;
  scaled.realPars[par::G_dir] = 0.5;
  scaled.realPars[par::G_diff] = 0.3;
  scaled.derive();
  // Worked: (1 - 0.77/2.7) × 0.87 ≈ 0.6219, the same value as the default T_0 above.
  const double T0 = (1.0 - 7.7 * 0.1 / 2.7) * 0.87;
  EXPECT_NEAR(scaled.realPars[par::T_0], T0, 1e-15);
  // Tv_dir / Tv_0 scales T0: 0.5 × 0.6219 ≈ 0.311, which lies below G_dir 0.5 and so is not
  // capped.
  EXPECT_NEAR(scaled.realPars[par::T_Dir], 0.4 * T0 / 0.8, 1e-15);
  // 0.9/0.8 × 0.6219 ≈ 0.70 exceeds G_diff 0.3, so the result is capped at exactly 0.3.
  EXPECT_EQ(scaled.realPars[par::T_Diff], 0.3);
}

TEST(WindowPreparation, GroundReflectedFactorAndFilms) {
  struct Case {
    double slope, expected, tolerance;
  };
  // Flat (0) and overhead (180) slopes give the floor 0.0001 exactly; vertical (90) gives the full
  // 0.84.
  const Case cases[] = {
      {0.0, 0.0001, 0.0},
      {180.0, 0.0001, 0.0},
      {90.0, 0.84, 1e-15},
      // 45 degrees: the exponent is (1 - 0.5) 0.88.
      {45.0, 0.84 * std::pow(std::sin(45.0 * 3.1415927 / 180.0), 0.44), 1e-15},
  };
  for (const Case& c : cases) {
    Window w = derivedWith(par::slopeWind, c.slope);
    EXPECT_NEAR(w.realPars[par::Ts_gr], c.expected, c.tolerance) << c.slope;
  }
  // The switch sits at 0.5 inclusive: 0.5 and below give 0.13, and anything above gives 0.04.
  EXPECT_EQ(derivedWith(par::aOutside, 0.5).realPars[par::rA], 0.13);
  EXPECT_EQ(derivedWith(par::aOutside, 0.5000001).realPars[par::rA], 0.04);
  EXPECT_EQ(derivedWith(par::aOutside, 0.0).realPars[par::rA], 0.13);
}

TEST(WindowPreparation, ConductanceIsCappedWhereTheGlazingHasNoResistanceLeft) {
  // hp_0 comes out at this same value for h of 5.9, 5.82 and 100, so it is a ceiling rather than a
  // function of h.
  const double cap = 1.0 / 0.002413793103448275;
  EXPECT_NEAR(cap, 414.29, 0.01);
  for (double h : {5.9, 5.82, 100.0}) {
    Window w = underived();
    w.realPars[par::frameRat] = 0.0;
    w.realPars[par::h_0] = h;
    w.realPars[par::h_1] = 2.0;
    w.derive();
    EXPECT_EQ(w.realPars[par::U_0], h);
    EXPECT_EQ(w.realPars[par::hp_0], cap) << h;
    // With h_1 at 2, hp_1 is 1/(0.5 - 0.17) ≈ 3.03, where 0.17 is the sum of the two default
    // films, 0.04 and 0.13.
    EXPECT_NEAR(w.realPars[par::hp_1], 1.0 / (0.5 - 0.17), 1e-13);
  }
}

// The results of the frame-fraction step: (fFr, xFr, absFr, reflFr) for side
// A and side B in both states, in realPars.
struct Fractions {
  double fFr, xFr, absFr, reflFr;
};
// Each quantity occupies two adjacent slots, state 0 then state 1. Side 0 reads the A slots
// (absIn) and side 1 reads the B slots (absOt).
Fractions stored(const Window& w, int side, int state) {
  const int fBase[2] = {par::fFrA_0, par::fFrB_0};
  const int xBase[2] = {par::xFrA_0, par::xFrB_0};
  const int absBase[2] = {par::absInFrA_0, par::absOtFrB_0};
  const int reflBase[2] = {par::reflFrA_0, par::reflFrB_0};
  const double* p = w.realPars.data();
  return {p[fBase[side] + state], p[xBase[side] + state], p[absBase[side] + state],
          p[reflBase[side] + state]};
}

// rB is set to 7 before derive. The stored results match a recomputation with 0.13 bit for bit, so
// the step cannot have used the stale slot.
TEST(WindowPreparation, FrameFractionsAreTheProcedureWithTheInnerFilmConstant) {
  // rB stands at 7 before preparation: the step takes the constant 0.13.
  for (double aOutside : {1.0, 0.0}) {
    Window w = underived();
    w.realPars[par::aOutside] = aOutside;
    w.realPars[par::frameRat] = 0.3;
    w.realPars[par::h_1] = 1.2;
    w.realPars[par::G_dir] = 0.5;
    w.realPars[par::rB] = 7.0;
    w.derive();
    const double* p = w.realPars.data();
    EXPECT_EQ(p[par::rB], 0.13);
    const double inner = 0.13;
    const double U[2] = {p[par::U_0], p[par::U_1]};
    // State 0 pairs U_0 with G_0 and T_0; state 1 pairs U_1 with G_dir and T_Dir. The reflMin
    // values match the defaults of reflMin_0 and reflMin_1.
    const double G[2] = {p[par::G_0], p[par::G_dir]};
    const double T[2] = {p[par::T_0], p[par::T_Dir]};
    const double reflMin[2] = {0.0, 0.05};
    for (int side = 0; side < 2; ++side) {
      for (int state = 0; state < 2; ++state) {
        SCOPED_TRACE(testing::Message() << "aOutside " << aOutside << " side " << side
                                        << " state " << state);
        // Side A arrives through the outer film rA with the inner constant on the far side; side B
        // swaps the two.
        const double* rX = side == 0 ? &p[par::rA] : &inner;
        const double* rY = side == 0 ? &inner : &p[par::rA];
        Fractions f;
        vdi::windowFrameFraction(rX, rY, &U[state], &G[state], &T[state], &reflMin[state],
                                 &f.fFr, &f.xFr, &f.absFr, &f.reflFr);
        const Fractions s = stored(w, side, state);
        EXPECT_TRUE(sameBits(f.fFr, s.fFr));
        EXPECT_TRUE(sameBits(f.xFr, s.xFr));
        EXPECT_TRUE(sameBits(f.absFr, s.absFr));
        EXPECT_TRUE(sameBits(f.reflFr, s.reflFr));
      }
    }
  }
}

TEST(WindowPreparation, FrameFractionIdentities) {
  struct Case {
    double rX, rY, U, G, T, reflMin;
  };
  // The counts checked at the end require exactly one capped case, two on the second factor and
  // two on the first.
  const Case cases[] = {
      {0.04, 0.13, 2.99, 0.87, 0.621888, 0.0},  // xFr capped at 1
      {0.13, 0.04, 2.99, 0.87, 0.621888, 0.0},  // the first factor
      {0.13, 0.04, 1.4, 0.9, 0.3, 0.05},
      {0.13, 0.13, 2.99, 0.7, 0.7, 0.05},       // G = T: the second factor
      {0.04, 0.13, 1.1, 0.6, 0.59999999, 0.0},
  };
  int firstFactor = 0, secondFactor = 0, capped = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rX " << c.rX << " U " << c.U << " T " << c.T);
    Fractions f;
    vdi::windowFrameFraction(&c.rX, &c.rY, &c.U, &c.G, &c.T, &c.reflMin, &f.fFr, &f.xFr,
                             &f.absFr, &f.reflFr);
    // R is the total resistance and Rg what remains after both films are removed. In the first
    // case R ≈ 0.3344, Rg ≈ 0.1644 and Re ≈ 0.2044.
    const double R = 1.0 / c.U, Rg = R - c.rX - c.rY, Re = c.rX + Rg, q = c.G - c.T;
    EXPECT_LE(f.xFr, 1.0);
    EXPECT_NEAR(f.absFr, R / Re * q * f.xFr, 1e-15);
    // The reflected, absorbed and released shares add up to 1 - T.
    EXPECT_NEAR(f.reflFr + f.absFr + R / c.rX * q * (1.0 - f.xFr), 1.0 - c.T, 1e-14);
    // Heat released at the arrival side per unit released at the far side.
    EXPECT_NEAR(f.fFr * f.xFr * c.rX, (1.0 - f.xFr) * Re, 1e-14);
    if (f.xFr == 1.0) {
      ++capped;
      EXPECT_EQ(f.fFr, 0.0);
    } else if (std::fabs(f.xFr - Re / (2.0 * c.rX + Rg)) < 1e-15) {
      ++secondFactor;
      EXPECT_NEAR(f.fFr, 1.0, 1e-14);
    } else {
      ++firstFactor;
      // On the first factor the reflection is the least one assumed.
      EXPECT_NEAR(f.reflFr, c.reflMin, 1e-13);
    }
    // q of zero means nothing is absorbed, so all of 1 - T must come out as reflection.
    if (q == 0.0) {
      EXPECT_EQ(f.absFr, 0.0);
      EXPECT_EQ(f.reflFr, 1.0 - c.T);
    }
  }
  // Fixing the branch counts catches a change in which branch is taken, even when the identities
  // still hold.
  EXPECT_EQ(capped, 1);
  EXPECT_EQ(secondFactor, 2);
  EXPECT_EQ(firstFactor, 2);
}

}  // namespace
