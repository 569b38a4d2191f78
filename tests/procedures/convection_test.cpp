// Convection coefficients: every selector at worked points, the host's table
// service with its recorded arguments, and the finite-difference twin.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "frame/host_services.h"
#include "procedures/convection.h"
#include "tests/support/test_host.h"

namespace {

// NaN marks unused inputs and the twin's unfilled outputs.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// params(2..9) distinct so that each fixed value shows which rule chose it.
struct Params {
  // The fixed selectors return these values directly. Selector 0 uses p[1] to p[5] by orientation
  // and flow sign, and selector 5 uses p[6] to p[8] by tilt class.
  double p[9] = {0.0, 11.0, 12.0, 13.0, 14.0, 15.0, 17.0, 18.0, 19.0};
  explicit Params(double selector) { p[0] = selector; }
};

double h(double selector, double T1, double T2, double v, double tilt) {
  const Params params(selector);
  const double unused = kNaN;
  // The second argument is NaN in every call these tests make.
  return vdi::convectionCoefficient(params.p, &unused, &T1, &T2, &v, &tilt);
}

// Eight (x, y) pairs interleaved. The ends at -1e20 and 1e20 put any finite abscissa inside. Table
// A serves upper and lower surfaces; table B serves walls.
const double kTableA[16] = {-1e20, 0.58, 0.0,  0.58, 0.5,  1.86, 2.0,  2.79,
                            7.0,   4.19, 30.0, 6.63, 50.0, 7.67, 1e20, 10.0};
const double kTableB[16] = {-1e20, 0.58, 0.0, 0.58, 0.5,  1.63, 2.0, 2.44,
                            7.0,   3.6,  30.0, 5.7, 50.0, 6.4,  1e20, 10.0};

// Linear interpolation in an interleaved table, as the stand-in host does.
double interpolate(const double* table, double x) {
  for (int i = 1; i < 8; ++i) {
    const double x0 = table[2 * i - 2], y0 = table[2 * i - 1];
    const double x1 = table[2 * i], y1 = table[2 * i + 1];
    // The first segment whose right end reaches x is used. kTableB at 1.25 gives 1.63 + 0.81 *
    // 0.75 / 1.5 = 2.035.
    if (x <= x1) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  }
  // Reached only for x above 1e20 or NaN.
  return table[15];
}

double walton(double dT, double cosTilt, bool reduced) {
  const double root = std::cbrt(std::fabs(dT));
  // The cube root of |dT| over a tilt term. A vertical wall with dT = 8 gives 9.482 * 2 / 7.238,
  // about 2.62.
  return reduced ? 1.81 * root / (1.382 + std::fabs(cosTilt))
                 : 9.482 * root / (7.238 - std::fabs(cosTilt));
}

double cosDegrees(double tilt) { return std::cos(tilt * 3.141592653589793 / 180.0); }

class Convection : public ::testing::Test {
 protected:
  // A fresh host per test, so table and call records start empty.
  void SetUp() override { vdi_test::useFreshStandinHost(); }
};

TEST_F(Convection, ForcedCorrelationsByTiltClass) {
  // A velocity of 0 or below leaves only the constant a.
  EXPECT_EQ(h(2, 20, 10, 0.0, 90.0), 1.208);
  EXPECT_EQ(h(2, 20, 10, -3.0, 90.0), 1.208);
  struct Case {
    double tilt, a, b, n;
  };
  // Wall-like within 30 degrees of vertical, upper below, lower above.
  const Case cases[] = {{90, 1.208, 1.012, 0.604}, {60.5, 1.208, 1.012, 0.604},
                        {119.5, 1.208, 1.012, 0.604}, {60.0, 3.873, 0.082, 0.98},
                        {0, 3.873, 0.082, 0.98},   {120.0, 2.234, 4.099, 0.503},
                        {180, 2.234, 4.099, 0.503}};
  // The tilt boundaries: 60.5 and 119.5 are still wall-like, exactly 60 counts as upper, and
  // exactly 120 as lower.
  for (const Case& c : cases) {
    for (double v : {0.0, 0.5, 3.0, 12.0}) {
      const double expected = c.a + c.b * std::pow(v, c.n);
      EXPECT_NEAR(h(2, 5, 25, v, c.tilt), expected, 1e-14 * expected) << c.tilt << " " << v;
    }
  }
  // No forced case consults the host's table service.
  EXPECT_EQ(standinCallsOf("DLL_TABLE"), 0);
}

TEST_F(Convection, NaturalConvectionReducedAndEnhanced) {
  // Exactly vertical: the enhanced form whatever the sign of dT.
  EXPECT_NEAR(h(1, 28, 20, 0, 90), 9.482 * 2.0 / 7.238, 1e-15);
  EXPECT_NEAR(h(1, 12, 20, 0, 90), 9.482 * 2.0 / 7.238, 1e-15);
  struct Case {
    double dT, tilt;
    bool reduced;
  };
  const Case cases[] = {{8, 0, true},    {8, 45, true},    {-8, 0, false},  {-8, 45, false},
                        {-8, 180, true}, {-8, 135, true},  {8, 180, false}, {8, 135, false},
                        {0.3, 89, true}, {-27, 91, true},  {0, 30, false}};
  // Warm below (dT > 0, tilt under 90) or cold above takes the reduced form; the opposite layering
  // takes the enhanced one. dT = 0 gives 0.
  for (const Case& c : cases) {
    const double expected = walton(c.dT, cosDegrees(c.tilt), c.reduced);
    EXPECT_NEAR(h(1, 20 + c.dT, 20, 5.0, c.tilt), expected, 1e-14 * std::fmax(1.0, expected))
        << c.dT << " " << c.tilt;
  }
}

TEST_F(Convection, FixedValuesByOrientationInTheirOrder) {
  struct Case {
    double dT, tilt, expected;
  };
  const Case cases[] = {
      {5, 0, 11},   {-5, 180, 11}, {5, 9.9, 11},  {-5, 170.1, 11},  // horizontal, as reduced
      {-5, 0, 12},  {5, 180, 12},  {-5, -9, 12},                    // horizontal, as enhanced
      {5, 90, 13},  {-5, 85, 13},  {0, 99.9, 13},                   // vertical
      {5, 45, 14},  {-5, 135, 14}, {5, 10, 14},                     // tilted, as reduced
      {-5, 45, 15}, {5, 135, 15},  {5, 170, 15},                    // tilted, as enhanced
      {0, 0, 0},    {0, 180, 0},   {0, 45, 0},                      // no heat flow
  };
  for (const Case& c : cases) {
    // The velocity is 3 m/s throughout, so these results show that selector 0 ignores it.
    EXPECT_EQ(h(0, 20 + c.dT, 20, 3, c.tilt), c.expected) << c.dT << " " << c.tilt;
  }
}

TEST_F(Convection, FixedValuesByTiltClass) {
  // Tilts above 60 and below 120 give p[8]; 60 and less give p[6]; 120 and more give p[7].
  EXPECT_EQ(h(5, 20, 10, 1, 90), 19.0);
  EXPECT_EQ(h(5, 20, 10, 1, 61), 19.0);
  EXPECT_EQ(h(5, 20, 10, 1, 60), 17.0);
  EXPECT_EQ(h(5, 20, 10, 1, 0), 17.0);
  EXPECT_EQ(h(5, 20, 10, 1, 120), 18.0);
  EXPECT_EQ(h(5, 20, 10, 1, 180), 18.0);
}

TEST_F(Convection, MixedFormTakesTheLargerPart) {
  // Natural then mixed: v = 0 leaves the natural value.
  EXPECT_EQ(h(4, 28, 20, 0, 90), h(1, 28, 20, 0, 90));
  // The forced part at 10 m/s is about 5.1, larger than the natural 2.62.
  const double forced10 = 1.208 + 1.012 * std::pow(10.0, 0.604);
  EXPECT_NEAR(h(4, 28, 20, 10, 90), std::fmax(h(1, 28, 20, 0, 90), forced10), 1e-14 * forced10);
  // Below 5 m/s the constant part grows linearly with v.
  const double at2 = 1.012 * std::pow(2.0, 0.604) + 1.208 * 2.0 / 5.0;
  EXPECT_NEAR(h(4, 20.001, 20, 2, 90), at2, 1e-14 * at2);
  EXPECT_NEAR(h(4, 20.001, 20, 2, 0), 0.082 * std::pow(2.0, 0.98) + 3.873 * 2.0 / 5.0, 1e-14);
  EXPECT_NEAR(h(4, 20.001, 20, 2, 180), 4.099 * std::pow(2.0, 0.503) + 2.234 * 2.0 / 5.0, 1e-14);
  // A strong natural part wins.
  EXPECT_EQ(h(4, 80, 20, 0.5, 90), h(1, 80, 20, 0, 90));
  // Selector 6 and above: the forced part alone (natural part 0).
  for (double s : {6.0, 7.0, 1e300, kInf}) {
    EXPECT_NEAR(h(s, 80, 20, 10, 90), forced10, 1e-14 * forced10) << s;
    EXPECT_NEAR(h(s, 80, 20, 2, 90), at2, 1e-14 * at2) << s;
    // Without a natural part, a velocity of 0 or below gives 0.
    EXPECT_EQ(h(s, 80, 20, 0, 90), 0.0) << s;
    EXPECT_EQ(h(s, 80, 20, -2, 90), 0.0) << s;
  }
}

TEST_F(Convection, SelectorRoundedHalfAwayFromZeroAndOutOfRange) {
  // Rounding half away from zero: 0.5 and 1.4999 give 1, 1.5 gives 2, -0.4 gives 0, and -0.5 gives
  // -1, the tabulated rule.
  EXPECT_EQ(h(0.5, 28, 20, 0, 90), h(1, 28, 20, 0, 90));
  EXPECT_EQ(h(1.4999, 28, 20, 0, 90), h(1, 28, 20, 0, 90));
  EXPECT_EQ(h(1.5, 28, 20, 3, 90), h(2, 28, 20, 3, 90));
  EXPECT_EQ(h(-0.4, 25, 20, 3, 90), h(0, 25, 20, 3, 90));
  EXPECT_EQ(h(-0.5, 21.25, 20, 3, 90), h(-1, 21.25, 20, 3, 90));
  // Selectors from -1.5 downward give 0, and a NaN selector gives NaN.
  for (double s : {-1.5, -2.0, -7.0, -1e300, -kInf}) EXPECT_EQ(h(s, 28, 20, 3, 90), 0.0) << s;
  EXPECT_TRUE(std::isnan(h(kNaN, 28, 20, 3, 90)));
}

TEST_F(Convection, TabulatedValuesThroughTheHostsTableService) {
  struct Case {
    double dT, tilt;
    const double* table;
    double x;
  };
  // Walls: table B at |dT|; upper surfaces table A at -dT; lower ones at dT.
  const Case cases[] = {{1.25, 90, kTableB, 1.25}, {-1.25, 90, kTableB, 1.25},
                        {3.0, 30, kTableA, -3.0},  {-3.0, 30, kTableA, 3.0},
                        {3.0, 150, kTableA, 3.0},  {-3.0, 150, kTableA, -3.0},
                        {40, 80, kTableB, 40}};
  for (const Case& c : cases) {
    // Each case gets its own empty host record so index 0 is its own call.
    standinReset();
    EXPECT_NEAR(h(-1, 20 + c.dT, 20, 4, c.tilt), interpolate(c.table, c.x), 1e-12)
        << c.dT << " " << c.tilt;
    ASSERT_EQ(standinTableCallCount(), 1);
    EXPECT_EQ(standinTablePointCount(0), 8);
    EXPECT_EQ(standinTableMode(0), 2);
    EXPECT_NEAR(standinTableAbscissa(0), c.x, 1e-12);
    EXPECT_EQ(standinTableCellsDistinct(0), 1);
    // The host receives one DLL_TABLE call with 8 points, mode 2, and the whole 16-value table.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(standinTablePairValue(0, k), c.table[k]) << k;
    EXPECT_EQ(std::string(standinCall(0)), "DLL_TABLE 8 2");
  }
  // Tabulated then mixed: the larger of the table value and the forced part.
  standinReset();
  // At 0.5 m/s the table's 2.035 beats the forced part of about 0.79; at 8 m/s the forced part
  // wins.
  EXPECT_NEAR(h(3, 21.25, 20, 0.5, 90), interpolate(kTableB, 1.25), 1e-12);
  const double forced = 1.208 + 1.012 * std::pow(8.0, 0.604);
  EXPECT_NEAR(h(3, 21.25, 20, 8, 90), forced, 1e-14 * forced);
  EXPECT_EQ(standinTableCallCount(), 2);
}

// The host's table entry left empty for the scope (a later binding keeps
// the bound kernel entries, so the test puts it back itself).
class WithoutTableService {
 public:
  // Saves the table entry and clears it for the object's lifetime; the destructor puts it back.
  // Copying is deleted so the entry is restored exactly once.
  WithoutTableService() : saved_(vdi::hostServices.entries[vdi::DLL_TABLE_ENTRY]) {
    vdi::hostServices.entries[vdi::DLL_TABLE_ENTRY] = nullptr;
  }
  ~WithoutTableService() { vdi::hostServices.entries[vdi::DLL_TABLE_ENTRY] = saved_; }
  WithoutTableService(const WithoutTableService&) = delete;
  WithoutTableService& operator=(const WithoutTableService&) = delete;

 private:
  vdi::HostEntryAddress saved_;
};

TEST_F(Convection, NoTableServiceGivesZeroWithoutACall) {
  const WithoutTableService noTable;
  // Without the service the tabulated value is 0 and no call is made, so selector 3 falls back to
  // the forced part.
  EXPECT_EQ(h(-1, 21.25, 20, 4, 90), 0.0);
  const double forced = 1.208 + 1.012 * std::pow(8.0, 0.604);
  EXPECT_NEAR(h(3, 21.25, 20, 8, 90), forced, 1e-14 * forced);
  EXPECT_EQ(standinTableCallCount(), 0);
  EXPECT_EQ(standinCallsOf("DLL_TABLE"), 0);
}

double twin(double selector, double T1, double T2, double v, double tilt, double d[3]) {
  const Params params(selector);
  const double unused = kNaN;
  // Returns the value and writes d[0], d[1] and d[2] as partials in T1, T2 and v.
  return vdi::convectionCoefficientDerivs(params.p, &unused, &T1, &T2, &v, &tilt, d);
}

TEST_F(Convection, TwinReturnsTheValueAndItsFiniteDifferences) {
  struct Case {
    double s, T1, T2, v, tilt;
  };
  const Case cases[] = {{1, 28, 20, 2, 90}, {1, 12, 20, 2, 45},  {2, 28, 20, 2.5, 0},
                        {4, 28, 20, 7, 90}, {4, 28, 20, 0.3, 180}, {6, 28, 20, 3, 90},
                        {0, 28, 20, 2, 45}, {5, 28, 20, 2, 120}, {-1, 21.25, 20, 2, 90},
                        {3, 23, 20, 1, 30}};
  for (const Case& c : cases) {
    double d[3] = {kNaN, kNaN, kNaN};
    const double value = twin(c.s, c.T1, c.T2, c.v, c.tilt, d);
    EXPECT_EQ(value, h(c.s, c.T1, c.T2, c.v, c.tilt)) << c.s;
    // Central differences with a 0.01 K step on each temperature.
    EXPECT_EQ(d[0], (h(c.s, c.T1 + 0.01, c.T2, c.v, c.tilt) - h(c.s, c.T1 - 0.01, c.T2, c.v, c.tilt)) / 0.02)
        << c.s;
    EXPECT_EQ(d[1], (h(c.s, c.T1, c.T2 + 0.01, c.v, c.tilt) - h(c.s, c.T1, c.T2 - 0.01, c.v, c.tilt)) / 0.02)
        << c.s;
    // A forward difference with 0.001 m/s on v from the returned value.
    EXPECT_EQ(d[2], (h(c.s, c.T1, c.T2, c.v + 0.001, c.tilt) - value) / 0.001) << c.s;
  }
}

TEST_F(Convection, TwinAgreesWithTheAnalyticDerivatives) {
  // Natural convection on a wall, dT = 8: dh/dT1 = -dh/dT2 = C / (3 dT^(2/3)).
  double d[3];
  const double value = twin(1, 28, 20, 2, 90, d);
  // cbrt(64) = 4 = 8^(2/3), so the slope is 9.482 / 7.238 / 12.
  const double slope = 9.482 / (7.238 - std::fabs(cosDegrees(90))) / (3.0 * std::cbrt(64.0));
  EXPECT_NEAR(value, 9.482 * 2.0 / 7.238, 1e-14);
  EXPECT_NEAR(d[0], slope, 1e-6 * slope);
  EXPECT_NEAR(d[1], -slope, 1e-6 * slope);
  EXPECT_EQ(d[2], 0.0);
  // Forced convection on a wall at 3 m/s: dh/dv = b n v^(n - 1), forward difference.
  twin(2, 28, 20, 3, 90, d);
  const double dv = 1.012 * 0.604 * std::pow(3.0, 0.604 - 1.0);
  EXPECT_NEAR(d[2], dv, 1e-3 * dv);
  // The forced part does not depend on temperature, so both temperature partials are exactly 0.
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], 0.0);
  // Mixed form below 5 m/s: the constant part adds a / 5.
  twin(6, 28, 20, 3, 90, d);
  // Selector 6 adds 1.208 / 5 per m/s below 5 m/s.
  EXPECT_NEAR(d[2], dv + 1.208 / 5.0, 1e-3 * dv);
}

TEST_F(Convection, TwinAsksTheTableAtEachPerturbedPointInOrder) {
  double d[3];
  const double T1 = 21.25, T2 = 20.0;
  twin(-1, T1, T2, 2, 90, d);
  // Four calls come from the temperature steps in the order given below. Two more use the
  // unperturbed difference, because the velocity step does not move the abscissa.
  ASSERT_EQ(standinTableCallCount(), 6);
  const double abscissas[6] = {(T1 + 0.01) - T2, (T1 - 0.01) - T2, T1 - (T2 + 0.01),
                               T1 - (T2 - 0.01), T1 - T2,          T1 - T2};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(standinTableAbscissa(i), abscissas[i]) << i;
    EXPECT_EQ(standinTablePointCount(i), 8) << i;
    EXPECT_EQ(standinTableMode(i), 2) << i;
  }
  // Table B is linear around 1.25 K: slope (2.44 - 1.63) / 1.5.
  EXPECT_NEAR(d[0], 0.81 / 1.5, 1e-9);
  EXPECT_NEAR(d[1], -0.81 / 1.5, 1e-9);
  EXPECT_EQ(d[2], 0.0);
}

}  // namespace
