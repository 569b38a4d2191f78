// The wall layer network against an independent complex-matrix computation, its
// invariants, the choice of the period and the matrix products.
#include "models/envelope/wall_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "tests/envelope/wall_reference.h"
#include "tests/envelope/wall_transcription.h"

namespace {

using wall_test::Complex;
using wall_test::Layer;

// The four layer arrays of a stack, as the derivations read them.
struct LayerArrays {
  // Copies each field of the layers, in stack order, into its own array, so that element i of `l`,
  // `lambda`, `rho` and `cp` all describe layer i, the shape the derivations' pointer arguments
  // read.
  explicit LayerArrays(const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
      l.push_back(layer.l);
      lambda.push_back(layer.lambda);
      rho.push_back(layer.rho);
      cp.push_back(layer.cp);
    }
    n = static_cast<int64_t>(layers.size());
  }
  // Kept as `int64_t` because the derivations take the layer count by pointer to a 64-bit integer.
  int64_t n;
  std::vector<double> l, lambda, rho, cp;
};

struct SymResult {
  double C1, R1;
};
struct TwoSidedResult {
  double C1korr, R1, R2, R3;
};

// The outputs start at -1.0, so a result the derivation never writes shows up as -1 in the
// comparisons rather than as an uninitialized value; every scalar goes in by address, as the
// derivation takes them.
SymResult deriveSym(const std::vector<Layer>& layers, double area) {
  LayerArrays a(layers);
  SymResult r = {-1.0, -1.0};
  vdi::wallRcSymFromLayers(&a.n, &area, a.l.data(), a.lambda.data(), a.rho.data(), a.cp.data(),
                           &r.C1, &r.R1);
  return r;
}

// Same pattern as `deriveSym`, for the four outputs of the two-sided derivation in the order it
// writes them.
TwoSidedResult deriveTwoSided(const std::vector<Layer>& layers, double area) {
  LayerArrays a(layers);
  TwoSidedResult r = {-1.0, -1.0, -1.0, -1.0};
  vdi::wallRcFromLayers(&a.n, &area, a.l.data(), a.lambda.data(), a.rho.data(), a.cp.data(),
                        &r.C1korr, &r.R1, &r.R2, &r.R3);
  return r;
}

// Complex element (row, column; 0-based of the complex 2 x 2 matrix) read from the
// first row of its block in the real form, checking that the block has the
// (x y; -y x) pattern: exactly in a layer matrix, up to rounding in a product.
Complex complexElement(const double* P, int row, int column, bool exactPattern = true) {
  // The real form is a column-major 4 x 4 array (index column * 4 + row). Complex element (row,
  // column) fills rows 2row..2row+1 and columns 2column..2column+1, with x at the block's top left
  // and y to its right. For element (1, 0), x = P[2] and y = P[6], and the row below must hold
  // P[3] = -y and P[7] = x.
  const int r = 2 * row;
  const int c = 2 * column;
  const double x = P[c * 4 + r];
  const double y = P[(c + 1) * 4 + r];
  if (exactPattern) {
    EXPECT_EQ(P[c * 4 + r + 1], -y);
    EXPECT_EQ(P[(c + 1) * 4 + r + 1], x);
  } else {
    // In a product the two copies of x and y are rounded separately, so the pattern is checked
    // only to 1e-14 of the element's size.
    const double scale = 1e-14 * (std::abs(x) + std::abs(y));
    EXPECT_NEAR(P[c * 4 + r + 1], -y, scale);
    EXPECT_NEAR(P[(c + 1) * 4 + r + 1], x, scale);
  }
  return {x, y};
}

// Determinant of the complex 2 x 2 matrix held in real form, and the size of its
// two products (the scale its rounding error is measured against).
Complex determinant(const double* P, bool exactPattern, double* scale) {
  // Every element is read with the same pattern check. The scale is the sum of the magnitudes of
  // a11 a22 and a12 a21, because a determinant near 1 can come from two large terms that cancel,
  // and its error grows with them.
  const Complex a11 = complexElement(P, 0, 0, exactPattern);
  const Complex a12 = complexElement(P, 0, 1, exactPattern);
  const Complex a21 = complexElement(P, 1, 0, exactPattern);
  const Complex a22 = complexElement(P, 1, 1, exactPattern);
  *scale = std::abs(a11 * a22) + std::abs(a12 * a21);
  return a11 * a22 - a12 * a21;
}

void expectNear(Complex actual, Complex expected, double relative) {
  // Both parts are held to a tolerance relative to the modulus of the expected value, so a part
  // near zero is not held to an impossible tolerance relative to itself.
  const double scale = std::abs(expected);
  EXPECT_NEAR(actual.real(), expected.real(), relative * scale);
  EXPECT_NEAR(actual.imag(), expected.imag(), relative * scale);
}

void expectRelative(double actual, double expected, double relative) {
  // The tolerance scales with |expected|, so an expected value of zero demands exact equality.
  EXPECT_NEAR(actual, expected, relative * std::abs(expected)) << "expected " << expected;
}

// Compares each of three layers with the reference complex slab matrix at a week, two days and one
// hour (3600 s). A single layer's real form must hold the (x y; -y x) pattern exactly, and its
// determinant must be 1 to within rounding.
TEST(WallLayerMatrix, MatchesTheComplexSlabMatrix) {
  const Layer layers[] = {
      {0.15, 1.7, 2400.0, 880.0}, {0.3, 0.04, 30.0, 1500.0}, {0.02, 0.7, 1200.0, 1000.0}};
  for (double period : {wall_test::kWeek, wall_test::kTwoDays, 3600.0}) {
    // Angular frequency of the period: omega = 2 pi / period.
    const double omega = 2.0 * wall_test::kPi / period;
    for (const Layer& layer : layers) {
      double M[16];
      vdi::layerTransferMatrix(omega, layer.l, layer.lambda, layer.rho, layer.cp, M);
      const wall_test::Matrix2 ref = wall_test::referenceLayer(omega, layer);
      expectNear(complexElement(M, 0, 0), ref.a11, 1e-13);
      expectNear(complexElement(M, 0, 1), ref.a12, 1e-13);
      expectNear(complexElement(M, 1, 0), ref.a21, 1e-13);
      expectNear(complexElement(M, 1, 1), ref.a22, 1e-13);
      double scale = 0.0;
      // The exact-pattern check also runs here, on every element.
      const Complex det = determinant(M, true, &scale);
      EXPECT_NEAR(det.real(), 1.0, 1e-14 * scale);
      EXPECT_NEAR(det.imag(), 0.0, 1e-14 * scale);
    }
  }
}

// The four-layer product only keeps the pattern up to rounding, so the checks run with
// `exactPattern` false and looser tolerances (1e-12, 1e-13), since error builds up over the three
// multiplications.
TEST(WallLayerMatrix, StackProductMatchesComplexProductAndHasDeterminantOne) {
  const std::vector<Layer> layers = {{0.02, 0.7, 1200.0, 1000.0},
                                     {0.2, 1.7, 2400.0, 880.0},
                                     {0.1, 0.04, 30.0, 1500.0},
                                     {0.015, 0.7, 1400.0, 1000.0}};
  LayerArrays a(layers);
  const double omega = 2.0 * wall_test::kPi / wall_test::kTwoDays;
  double P[16];
  // Unlike the derivations, `wallTransferMatrix` takes the count and omega by value.
  vdi::wallTransferMatrix(a.n, a.l.data(), a.lambda.data(), a.rho.data(), a.cp.data(), omega, P);
  const wall_test::Matrix2 ref = wall_test::referenceStack(omega, layers);
  expectNear(complexElement(P, 0, 0, false), ref.a11, 1e-12);
  expectNear(complexElement(P, 0, 1, false), ref.a12, 1e-12);
  expectNear(complexElement(P, 1, 0, false), ref.a21, 1e-12);
  expectNear(complexElement(P, 1, 1, false), ref.a22, 1e-12);
  double scale = 0.0;
  const Complex det = determinant(P, false, &scale);
  EXPECT_NEAR(det.real(), 1.0, 1e-13 * scale);
  EXPECT_NEAR(det.imag(), 0.0, 1e-13 * scale);
}

// For one layer the stack product must return the layer matrix unchanged. `memcmp` compares all 16
// doubles bit for bit, so even the sign of a zero counts.
TEST(WallLayerMatrix, OneLayerProductIsTheLayerMatrix) {
  const Layer layer = {0.15, 1.7, 2400.0, 880.0};
  LayerArrays a({layer});
  const double omega = 2.0 * wall_test::kPi / wall_test::kWeek;
  double M[16];
  double P[16];
  vdi::layerTransferMatrix(omega, layer.l, layer.lambda, layer.rho, layer.cp, M);
  vdi::wallTransferMatrix(1, a.l.data(), a.lambda.data(), a.rho.data(), a.cp.data(), omega, P);
  EXPECT_EQ(0, std::memcmp(M, P, sizeof M));
}

// Reference walls: each row names the period the reference chooses, so that the
// table covers both periods and both branches of the rule.
struct ReferenceCase {
  // Label shown by `SCOPED_TRACE` when a case fails.
  const char* name;
  std::vector<Layer> layers;
  double area;
  // The period, in the units of `wall_test::kWeek` and `kTwoDays`, that the reference is expected
  // to choose for this wall.
  double period;
};

// The same walls serve as fixtures for several tests below. Their areas and layer orders are fixed
// so that each expected period holds.
std::vector<ReferenceCase> referenceCases() {
  return {
      {"homogeneous concrete", wall_test::concreteLayer(), 5.3, wall_test::kWeek},
      {"insulation on side b", wall_test::insulatedWall(), 12.0, wall_test::kWeek},
      {"insulation on side a", wall_test::reversed(wall_test::insulatedWall()), 12.0,
       wall_test::kTwoDays},
      // qR < 0.95 and qR - qC far beyond 0.3: the short period.
      {"light insulation before a timber layer",
       {{0.2, 0.04, 30.0, 1500.0}, {0.3, 0.13, 500.0, 1600.0}},
       1.0,
       wall_test::kTwoDays},
      // qR < 0.95 but qR close to qC: the week, although qC < 0.95.
      {"thick concrete with insulation behind",
       {{0.3, 1.7, 2400.0, 880.0}, {0.1, 0.04, 30.0, 1500.0}},
       2.5,
       wall_test::kWeek},
  };
}

TEST(WallDerivation, ReferenceWallsAgreeWithTheComplexComputation) {
  for (const ReferenceCase& c : referenceCases()) {
    SCOPED_TRACE(c.name);
    const wall_test::ReferenceWall ref = wall_test::referenceWall(c.layers, c.area);
    // If the reference picks another period, the test ends at this case before comparing results
    // computed at different periods.
    ASSERT_EQ(ref.period, c.period);
    const SymResult sym = deriveSym(c.layers, c.area);
    // The one-sided R1 is checked against the same reference R1 as the two-sided R1.
    expectRelative(sym.C1, ref.C1, 1e-12);
    expectRelative(sym.R1, ref.R1, 1e-12);
    const TwoSidedResult two = deriveTwoSided(c.layers, c.area);
    expectRelative(two.R1, ref.R1, 1e-12);
    expectRelative(two.R2, ref.R2, 1e-12);
    expectRelative(two.R3, ref.R3, 1e-12);
    expectRelative(two.C1korr, ref.C1korr, 1e-12);
  }
}

TEST(WallDerivation, ThePeriodsGiveDistinguishableResults) {
  // The agreement above would not hold at the other period: the results differ
  // far beyond the tolerance between the two periods.
  for (const ReferenceCase& c : referenceCases()) {
    SCOPED_TRACE(c.name);
    // The period the case does not choose: the week when two days is chosen, and the reverse.
    const double other = c.period == wall_test::kWeek ? wall_test::kTwoDays : wall_test::kWeek;
    const wall_test::ReferencePass atOther = wall_test::referencePass(c.layers, c.area, other);
    const SymResult sym = deriveSym(c.layers, c.area);
    // The difference must exceed 1e-6 of R1, far wider than the 1e-12 agreement above. A wrong
    // period therefore cannot pass that test.
    EXPECT_GT(std::abs(sym.R1 - atOther.R1), 1e-6 * std::abs(sym.R1));
  }
}

TEST(WallDerivation, InsulatedWallSidesSwapWithOrientation) {
  // Side b of one orientation is side a of the other at the same period; here the
  // periods differ, so R2 of the wall reversed is the side-a value at its period.
  const std::vector<Layer> wall = wall_test::insulatedWall();
  // The insulated wall chooses the week in this orientation and two days reversed (see
  // `referenceCases`).
  const TwoSidedResult forward = deriveTwoSided(wall, 12.0);
  const TwoSidedResult backward = deriveTwoSided(wall_test::reversed(wall), 12.0);
  const wall_test::ReferencePass forwardWeek =
      wall_test::referencePass(wall_test::reversed(wall), 12.0, wall_test::kWeek);
  // So the forward R2 is compared with a reference pass over the reversed wall forced to the week,
  // not with `backward.R1`.
  expectRelative(forward.R2, forwardWeek.R1, 1e-12);
  // The total resistance does not depend on orientation, to 1e-14.
  expectRelative(forward.R1 + forward.R2 + forward.R3, backward.R1 + backward.R2 + backward.R3,
                 1e-14);
}

TEST(WallDerivation, ResistancesAddUpToTheSteadyStateResistance) {
  for (const ReferenceCase& c : referenceCases()) {
    SCOPED_TRACE(c.name);
    double perArea = 0.0;
    // Per-area steady resistance of the stack.
    for (const Layer& layer : c.layers) perArea += layer.l / layer.lambda;
    const TwoSidedResult two = deriveTwoSided(c.layers, c.area);
    expectRelative(two.R1 + two.R2 + two.R3, perArea / c.area, 1e-14);
  }
}

// Cuts the 0.25 concrete layer into 0.1 + 0.15 and the 0.1 insulation into 0.04 + 0.06 with the
// same materials. The looser 1e-11 allows for the rounding of twice as many matrix products.
TEST(WallDerivation, SplittingALayerChangesNothing) {
  const std::vector<Layer> whole = {{0.25, 1.7, 2400.0, 880.0}, {0.1, 0.04, 30.0, 1500.0}};
  const std::vector<Layer> split = {{0.1, 1.7, 2400.0, 880.0},
                                    {0.15, 1.7, 2400.0, 880.0},
                                    {0.04, 0.04, 30.0, 1500.0},
                                    {0.06, 0.04, 30.0, 1500.0}};
  const SymResult a = deriveSym(whole, 3.0);
  const SymResult b = deriveSym(split, 3.0);
  expectRelative(b.C1, a.C1, 1e-11);
  expectRelative(b.R1, a.R1, 1e-11);
  const TwoSidedResult x = deriveTwoSided(whole, 3.0);
  const TwoSidedResult y = deriveTwoSided(split, 3.0);
  expectRelative(y.C1korr, x.C1korr, 1e-11);
  expectRelative(y.R1, x.R1, 1e-11);
  expectRelative(y.R2, x.R2, 1e-11);
  expectRelative(y.R3, x.R3, 1e-11);
}

// At 7.5 times the area, capacities scale by 7.5 and resistances by 1 / 7.5. C1korr and the
// two-sided R3 get 1e-13 rather than 1e-14 for their extra rounding.
TEST(WallDerivation, AreaScalesCapacitiesUpAndResistancesDown) {
  for (const ReferenceCase& c : referenceCases()) {
    SCOPED_TRACE(c.name);
    const SymResult one = deriveSym(c.layers, 1.0);
    const SymResult big = deriveSym(c.layers, 7.5);
    expectRelative(big.C1, 7.5 * one.C1, 1e-14);
    expectRelative(big.R1, one.R1 / 7.5, 1e-14);
    const TwoSidedResult u = deriveTwoSided(c.layers, 1.0);
    const TwoSidedResult v = deriveTwoSided(c.layers, 7.5);
    expectRelative(v.C1korr, 7.5 * u.C1korr, 1e-13);
    expectRelative(v.R1, u.R1 / 7.5, 1e-14);
    expectRelative(v.R2, u.R2 / 7.5, 1e-14);
    expectRelative(v.R3, u.R3 / 7.5, 1e-13);
  }
}

// The numbers here: capacity = 2 * 2400 * 880 * 0.005 = 21120 and resistance = 0.005 / (1.7 * 2) ≈
// 1.4706e-3. So C1 should be near 10560, R1 and R2 near 2.451e-4, R3 near 9.80e-4 and C1korr near
// 12672.
TEST(WallDerivation, ThinLayerApproachesTheLumpedValues) {
  // v about 0.013: half the capacity at the node, a sixth of the resistance on
  // each side and two thirds in the middle; the corrected capacity 0.6 of the whole.
  const Layer layer = {0.005, 1.7, 2400.0, 880.0};
  const double area = 2.0;
  const double capacity = area * layer.rho * layer.cp * layer.l;
  const double resistance = layer.l / (layer.lambda * area);
  const SymResult sym = deriveSym({layer}, area);
  expectRelative(sym.C1, capacity / 2.0, 1e-4);
  expectRelative(sym.R1, resistance / 6.0, 1e-3);
  const TwoSidedResult two = deriveTwoSided({layer}, area);
  expectRelative(two.R1, resistance / 6.0, 1e-3);
  expectRelative(two.R2, resistance / 6.0, 1e-3);
  expectRelative(two.R3, resistance * 2.0 / 3.0, 1e-3);
  expectRelative(two.C1korr, 0.6 * capacity, 1e-3);
}

// Derives one stack, then another, then the first again. The first results must come back
// identical bit for bit, so no state carried between calls may change them.
TEST(WallDerivation, ResultsDependOnlyOnTheirOwnStack) {
  const std::vector<Layer> x = wall_test::insulatedWall();
  const std::vector<Layer> y = {{0.01, 0.2, 800.0, 1500.0}};
  const TwoSidedResult first = deriveTwoSided(x, 4.0);
  const SymResult firstSym = deriveSym(x, 4.0);
  // The results are thrown away; only the calls matter.
  deriveTwoSided(y, 1.0);
  deriveSym(y, 1.0);
  const TwoSidedResult again = deriveTwoSided(x, 4.0);
  const SymResult againSym = deriveSym(x, 4.0);
  // `memcmp` over the whole struct compares every double's bits.
  EXPECT_EQ(0, std::memcmp(&first, &again, sizeof first));
  EXPECT_EQ(0, std::memcmp(&firstSym, &againSym, sizeof firstSym));
}

TEST(WallDerivation, NoLayersLeavesTheResultsAsTheyWere) {
  // A count of zero and a negative count must both leave every output as it was.
  for (int64_t n : {int64_t{0}, int64_t{-4}}) {
    const double area = 5.3;
    double dummy = 1.0;
    double C1 = 11.0, R1 = 12.0, R2 = 13.0, R3 = 14.0;
    // All four array arguments point at one double.
    vdi::wallRcSymFromLayers(&n, &area, &dummy, &dummy, &dummy, &dummy, &C1, &R1);
    EXPECT_EQ(C1, 11.0);
    EXPECT_EQ(R1, 12.0);
    vdi::wallRcFromLayers(&n, &area, &dummy, &dummy, &dummy, &dummy, &C1, &R1, &R2, &R3);
    EXPECT_EQ(C1, 11.0);
    EXPECT_EQ(R1, 12.0);
    EXPECT_EQ(R2, 13.0);
    EXPECT_EQ(R3, 14.0);
  }
}

// A not-a-number conductivity in the only layer must come out in C1 and R1 and, for the two-sided
// form, in C1korr and R3. R1 to R2 of the two-sided form are not checked.
TEST(WallDerivation, NotANumberPropagates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Layer> layers = {{0.15, nan, 2400.0, 880.0}};
  const SymResult sym = deriveSym(layers, 5.3);
  EXPECT_TRUE(std::isnan(sym.C1));
  EXPECT_TRUE(std::isnan(sym.R1));
  const TwoSidedResult two = deriveTwoSided(layers, 5.3);
  EXPECT_TRUE(std::isnan(two.C1korr));
  EXPECT_TRUE(std::isnan(two.R3));
}

// ---------------------------------------------------------------------------
// The order of the operations: bit for bit against the plain transcription.

uint64_t bitsOf(double value) {
  // `memcpy` reads the object representation without breaking aliasing rules.
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Equal bits (so also the same not-a-number), shown in hexadecimal.
void expectSameBits(double actual, double expected, const char* name) {
  // Comparing bits also tells +0 from -0 and matches not-a-number results, which compare unequal
  // as doubles.
  EXPECT_EQ(bitsOf(actual), bitsOf(expected))
      << name << ": " << std::hex << bitsOf(actual) << " against " << bitsOf(expected);
}

void expectTranscribedBits(const std::vector<Layer>& layers, double area) {
  // Every output of both derivations must have the exact bits of the plain transcription of the
  // same steps.
  const wall_test::TranscribedWall ref = wall_test::transcribedWall(layers, area);
  const SymResult sym = deriveSym(layers, area);
  expectSameBits(sym.C1, ref.C1, "C1");
  expectSameBits(sym.R1, ref.R1, "R1 (one-sided)");
  const TwoSidedResult two = deriveTwoSided(layers, area);
  expectSameBits(two.C1korr, ref.C1korr, "C1korr");
  expectSameBits(two.R1, ref.R1, "R1");
  expectSameBits(two.R2, ref.R2, "R2");
  expectSameBits(two.R3, ref.R3, "R3");
}

struct BitwiseCase {
  const char* name;
  std::vector<Layer> layers;
  double area;
  int days;  // the period the transcription chooses
};

// Named stacks of one to five layers, with both periods (7 and 2 days) among them.
TEST(WallDerivationBits, StacksOfOneToFiveLayersRoundExactlyAsWritten) {
  const Layer concrete = {0.2, 1.7, 2400.0, 880.0};
  const Layer insulation = {0.1, 0.04, 30.0, 1500.0};
  const Layer timber = {0.1, 0.13, 500.0, 1600.0};
  const Layer plaster = {0.015, 0.7, 1400.0, 1000.0};
  const BitwiseCase cases[] = {
      {"concrete", wall_test::concreteLayer(), 5.3, 7},
      {"thin concrete", {{0.005, 1.7, 2400.0, 880.0}}, 2.7, 7},
      {"insulation on side b", wall_test::insulatedWall(), 11.3, 7},
      {"insulation on side a", wall_test::reversed(wall_test::insulatedWall()), 11.3, 2},
      {"insulation before timber", {{0.2, 0.04, 30.0, 1500.0}, {0.3, 0.13, 500.0, 1600.0}}, 1.9, 2},
      {"plaster, concrete, insulation",
       {{0.015, 0.7, 1400.0, 1000.0}, concrete, {0.08, 0.035, 20.0, 1400.0}},
       3.7,
       7},
      {"insulation before two timber layers",
       {{0.2, 0.04, 30.0, 1500.0}, timber, {0.2, 0.13, 500.0, 1600.0}},
       4.3,
       2},
      {"four layers", {{0.02, 0.7, 1200.0, 1000.0}, concrete, insulation, plaster}, 6.1, 7},
      {"four layers, insulation first",
       {insulation, insulation, {0.15, 0.13, 500.0, 1600.0}, {0.15, 0.13, 500.0, 1600.0}},
       2.9,
       2},
      {"five layers",
       {plaster,
        {0.175, 2.1, 2400.0, 1000.0},
        {0.12, 0.035, 25.0, 1450.0},
        {0.04, 0.13, 600.0, 1600.0},
        {0.0125, 0.25, 900.0, 1000.0}},
       9.7,
       7},
      {"five layers, insulation first",
       {{0.05, 0.04, 30.0, 1500.0},
        {0.15, 0.04, 30.0, 1500.0},
        timber,
        {0.15, 0.13, 500.0, 1600.0},
        {0.01, 0.7, 1200.0, 1000.0}},
       3.3,
       2},
  };
  for (const BitwiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The period is checked first, so a mismatch ends the test before the bits are compared.
    ASSERT_EQ(wall_test::transcribedWall(c.layers, c.area).days, c.days);
    expectTranscribedBits(c.layers, c.area);
  }
}

TEST(WallDerivationBits, SeededRandomStacksRoundExactlyAsWritten) {
  // A fixed seed: the same stacks on every run.  Both periods occur.
  std::mt19937_64 generator(20780);
  // Each draw scales this to a range: thickness 0.005 to 0.405, conductivity 0.02 to 2.52, density
  // 10 to 2510, heat capacity 500 to 2000.
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int shortPeriods = 0;
  for (int trial = 0; trial < 400; ++trial) {
    // Layer counts cycle 1, 2, 3, 4, 5, so each count occurs in 80 of the 400 trials.
    const int n = 1 + trial % 5;
    std::vector<Layer> layers;
    for (int i = 0; i < n; ++i) {
      layers.push_back({0.005 + 0.4 * unit(generator), 0.02 + 2.5 * unit(generator),
                        10.0 + 2500.0 * unit(generator), 500.0 + 1500.0 * unit(generator)});
    }
    // Area between 0.5 and 20.5.
    const double area = 0.5 + 20.0 * unit(generator);
    SCOPED_TRACE(trial);
    // Counts the trials on the two-day period so the end of the test can check that both periods
    // occurred.
    if (wall_test::transcribedWall(layers, area).days == 2) ++shortPeriods;
    expectTranscribedBits(layers, area);
    if (HasFailure()) break;  // the first stack that differs tells enough
  }
  // At least one trial chose two days and at least one chose the week. If an early failure broke
  // the loop, these counts are incomplete, but the test has already failed.
  EXPECT_GT(shortPeriods, 0);
  EXPECT_LT(shortPeriods, 400);
}

// Pins the outputs for the concrete layer at area 5.3 to fixed bit patterns.
TEST(WallDerivationBits, DefaultConcreteWallHasItsKnownBits) {
  const SymResult sym = deriveSym(wall_test::concreteLayer(), 5.3);
  EXPECT_EQ(bitsOf(sym.C1), 0x41299dfb5f0880dfu);
  EXPECT_EQ(bitsOf(sym.R1), 0x3f66bac31206ede2u);
  const TwoSidedResult two = deriveTwoSided(wall_test::concreteLayer(), 5.3);
  EXPECT_EQ(bitsOf(two.C1korr), 0x412ebc7b3e91587bu);
  // The two-sided R1 must carry the same bits as the one-sided R1 above.
  EXPECT_EQ(bitsOf(two.R1), 0x3f66bac31206ede2u);
  // One layer is symmetric, and the two side formulas round alike.
  EXPECT_EQ(bitsOf(two.R2), 0x3f66bac31206ede2u);
  // R3 is checked against its own pattern.
  EXPECT_EQ(bitsOf(two.R3), 0x3f86bb0dd7dfd6a2u);
}

// ---------------------------------------------------------------------------

struct PeriodCase {
  // Inputs of the period rule and the number of days it must return.
  double qR, qC;
  int64_t days;
};

// Each threshold is probed exactly and at the adjacent double on the other side, to show where the
// comparison is strict. Any comparison involving a not-a-number yields the week.
TEST(WallPeriodRule, ThresholdsAreStrict) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // `nextafter` gives the next representable double past the threshold.
  const double above099 = std::nextafter(0.99, 1.0);
  const double below095 = std::nextafter(0.95, 0.0);
  const double above03 = std::nextafter(0.3, 1.0);
  const PeriodCase cases[] = {
      // qR above 0.99 follows the capacity ratio.
      {above099, 0.5, 2},
      {1.0, below095, 2},
      {1.0, 0.95, 7},
      {1.2, 0.2, 2},
      // The middle band, both ends included, is the week.
      {0.99, 0.5, 7},
      {0.97, 0.1, 7},
      {0.95, 0.5, 7},
      // Below 0.95: the capacity ratio's choice only when the two ratios lie more
      // than 0.3 apart (0.0 - 0.3 is exactly 0.3).
      {below095, 0.5, 2},
      {0.0, 0.3, 7},
      {0.0, above03, 2},
      {0.3, 0.0, 7},
      {0.5, 0.9, 2},
      {0.5, 1.0, 7},
      {0.9, 0.8, 7},
      // Not a number: the week.
      {nan, 0.5, 7},
      {1.0, nan, 7},
      {0.5, nan, 7},
      {nan, nan, 7},
  };
  for (const PeriodCase& c : cases) {
    // Prints both ratios on failure, since several cases share one branch.
    EXPECT_EQ(vdi::chooseWallPeriodDays(c.qR, c.qC), c.days) << "qR " << c.qR << " qC " << c.qC;
  }
}

// ---------------------------------------------------------------------------

TEST(WallMatrixProduct, FirstStepCopiesLaterStepsMultiply) {
  // Small integers: every product is exact.
  const int64_t k = 3;
  const double A[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};   // columns (1 2 3), (4 5 6), (7 8 10)
  const double B[9] = {2, 0, 1, -1, 3, 0, 0, 1, -2};  // columns (2 0 1), (-1 3 0), (0 1 -2)
  double P[9];
  // Every element starts at 99, so a step that failed to write all of P would show.
  for (double& p : P) p = 99.0;
  const int64_t first = 1;
  // Step 1 copies A into P and does not multiply by P's prior contents.
  vdi::matProductAccumulate(&k, P, A, &first);
  EXPECT_EQ(0, std::memcmp(P, A, sizeof A));
  const int64_t second = 2;
  // Any later step replaces P by P times B in place, so P now holds A B.
  vdi::matProductAccumulate(&k, P, B, &second);
  // (A B)(i, j) = sum over m of A(i, m) B(m, j).
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double expected = 0.0;
      // Element (i, m) of a column-major 3 x 3 matrix sits at m * 3 + i.
      for (int m = 0; m < 3; ++m) expected += A[m * 3 + i] * B[j * 3 + m];
      EXPECT_EQ(P[j * 3 + i], expected) << i << "," << j;
    }
  }
  // Traced from the columns: row 1 of A is (1 4 7) and column 1 of B is (2 0 1), giving 1*2 + 4*0
  // + 7*1 = 9.
  EXPECT_EQ(P[0], 2.0 + 0.0 + 7.0);  // row 1 of A times column 1 of B
}

// An order of zero or below must leave P alone on both the copy step and a product step. Only the
// first and last of its four elements are checked.
TEST(WallMatrixProduct, NonPositiveOrderChangesNothing) {
  const double M[4] = {1, 2, 3, 4};
  for (int64_t k : {int64_t{0}, int64_t{-3}}) {
    double P[4] = {5, 6, 7, 8};
    for (int64_t step : {int64_t{1}, int64_t{2}}) {
      vdi::matProductAccumulate(&k, P, M, &step);
      EXPECT_EQ(P[0], 5.0);
      EXPECT_EQ(P[3], 8.0);
    }
  }
}

// Small integers, column-major k x k: every product and sum is exact.
std::vector<double> integerMatrix(int64_t k, int seed) {
  // Entries (e * seed) mod 7 - 3 lie in -3..3. For seed 5 the first three are -3, 2, 0 (0, 5 and
  // 10 mod 7 = 3, each less 3).
  std::vector<double> m(static_cast<size_t>(k * k));
  for (size_t e = 0; e < m.size(); ++e)
    m[e] = static_cast<double>((static_cast<int>(e) * seed) % 7 - 3);
  return m;
}

// The copy at step 1 is checked at the largest order, one above it and at 40. Four trailing
// elements at 99 must stay, so nothing is written past k * k.
TEST(WallMatrixProduct, FirstStepCopiesWhateverTheOrder) {
  // Above the order the product's temporary holds, step 1 still copies M; a
  // guard after P stays as it was.
  for (int64_t k : {vdi::kMaxProductOrder, vdi::kMaxProductOrder + 1, int64_t{40}}) {
    SCOPED_TRACE(k);
    const std::vector<double> M = integerMatrix(k, 5);
    // Four elements beyond k * k act as the guard.
    std::vector<double> P(static_cast<size_t>(k * k + 4), 99.0);
    const int64_t first = 1;
    vdi::matProductAccumulate(&k, P.data(), M.data(), &first);
    EXPECT_EQ(0, std::memcmp(P.data(), M.data(), M.size() * sizeof(double)));
    for (size_t e = M.size(); e < P.size(); ++e) EXPECT_EQ(P[e], 99.0);
  }
}

TEST(WallMatrixProduct, ProductUpToTheLimitBeyondItNothing) {
  // At the largest order the product is formed in full; one more and a product
  // step leaves P as it was (its temporary would not fit).
  const int64_t k = vdi::kMaxProductOrder;
  const std::vector<double> A = integerMatrix(k, 3);
  const std::vector<double> B = integerMatrix(k, 5);
  // P starts as A, so step 2 leaves A B in it.
  std::vector<double> P = A;
  const int64_t step = 2;
  vdi::matProductAccumulate(&k, P.data(), B.data(), &step);
  for (int64_t i = 0; i < k; ++i) {
    for (int64_t j = 0; j < k; ++j) {
      double expected = 0.0;
      for (int64_t m = 0; m < k; ++m) expected += A[m * k + i] * B[j * k + m];
      EXPECT_EQ(P[j * k + i], expected) << i << "," << j;
    }
  }

  // One above the limit, a product step must leave Q exactly equal to C.
  const int64_t over = k + 1;
  const std::vector<double> C = integerMatrix(over, 3);
  std::vector<double> Q = C;
  // The second matrix is a temporary that lives until the end of this statement, which covers the
  // call.
  vdi::matProductAccumulate(&over, Q.data(), integerMatrix(over, 5).data(), &step);
  EXPECT_EQ(Q, C);
}

// The complex form stores each element as a real float followed by its imaginary part, so a k x k
// matrix takes 2 k * k floats.
TEST(WallComplexProduct, FirstStepCopiesWhateverTheOrderProductUpToTheLimit) {
  using CF = std::complex<float>;
  for (int64_t k : {vdi::kMaxProductOrder + 1, int64_t{33}}) {
    SCOPED_TRACE(k);
    std::vector<float> M(static_cast<size_t>(2 * k * k));
    // Entries cycle through -5..5, so every copied value is exact.
    for (size_t e = 0; e < M.size(); ++e) M[e] = static_cast<float>(static_cast<int>(e % 11) - 5);
    std::vector<float> P(M.size() + 4, -7.0f);
    const int64_t first = 1;
    vdi::cmatProductAccumulate(&k, P.data(), M.data(), &first);
    EXPECT_EQ(0, std::memcmp(P.data(), M.data(), M.size() * sizeof(float)));
    for (size_t e = M.size(); e < P.size(); ++e) EXPECT_EQ(P[e], -7.0f);
    // A product step beyond the limit changes nothing.
    std::vector<float> before = P;
    // Step 3 is a product step like any step after the first. Above the limit it leaves P
    // unchanged.
    const int64_t step = 3;
    vdi::cmatProductAccumulate(&k, P.data(), M.data(), &step);
    EXPECT_EQ(P, before);
  }

  // At the limit: against std::complex<float> arithmetic on small integers,
  // where every operation is exact.
  const int64_t k = vdi::kMaxProductOrder;
  std::vector<CF> A(static_cast<size_t>(k * k));
  std::vector<CF> B(A.size());
  for (size_t e = 0; e < A.size(); ++e) {
    const int i = static_cast<int>(e);
    // Real and imaginary parts lie in -2..2 and -1..1 (B in -1..2 and -3..3), so every
    // single-precision product and sum is exact.
    A[e] = CF(static_cast<float>(i % 5 - 2), static_cast<float>(i % 3 - 1));
    B[e] = CF(static_cast<float>(i % 4 - 1), static_cast<float>(i % 7 - 3));
  }
  std::vector<float> P(2 * A.size());
  std::vector<float> M(2 * B.size());
  for (size_t e = 0; e < A.size(); ++e) {
    // Interleaves each element into the real, imaginary float layout `cmatProductAccumulate`
    // reads.
    P[2 * e] = A[e].real();
    P[2 * e + 1] = A[e].imag();
    M[2 * e] = B[e].real();
    M[2 * e + 1] = B[e].imag();
  }
  const int64_t step = 2;
  // P holds A, so it becomes A B.
  vdi::cmatProductAccumulate(&k, P.data(), M.data(), &step);
  for (int64_t i = 0; i < k; ++i) {
    for (int64_t j = 0; j < k; ++j) {
      CF expected = 0.0f;
      for (int64_t m = 0; m < k; ++m) expected += A[m * k + i] * B[j * k + m];
      // Element (i, j) is at float 2 (j k + i) for the real part, with the imaginary part right
      // after it.
      EXPECT_EQ(P[2 * (j * k + i)], expected.real()) << i << "," << j;
      EXPECT_EQ(P[2 * (j * k + i) + 1], expected.imag()) << i << "," << j;
    }
  }
}

// Multiplying two layer matrices in the 4 x 4 real form with the general product must give the
// real form of their complex 2 x 2 product. This shows the (x y; -y x) form carries complex
// multiplication through.
TEST(WallMatrixProduct, RealFormMultipliesLikeComplexMatrices) {
  const double omega = 2.0 * wall_test::kPi / wall_test::kTwoDays;
  const Layer a = {0.2, 1.7, 2400.0, 880.0};
  const Layer b = {0.05, 0.04, 30.0, 1500.0};
  double P[16];
  double M[16];
  vdi::layerTransferMatrix(omega, a.l, a.lambda, a.rho, a.cp, P);
  vdi::layerTransferMatrix(omega, b.l, b.lambda, b.rho, b.cp, M);
  // The real form of a 2 x 2 complex matrix has order 4.
  const int64_t k = 4;
  const int64_t step = 2;
  vdi::matProductAccumulate(&k, P, M, &step);
  const wall_test::Matrix2 ref =
      wall_test::referenceLayer(omega, a) * wall_test::referenceLayer(omega, b);
  expectNear(complexElement(P, 0, 0, false), ref.a11, 1e-13);
  expectNear(complexElement(P, 0, 1, false), ref.a12, 1e-13);
  expectNear(complexElement(P, 1, 0, false), ref.a21, 1e-13);
  expectNear(complexElement(P, 1, 1, false), ref.a22, 1e-13);
}

TEST(WallComplexProduct, MatchesSinglePrecisionComplexArithmetic) {
  using CF = std::complex<float>;
  const int64_t k = 2;
  const CF A[4] = {{1, 2}, {3, -1}, {0, 4}, {-2, 1}};  // column-major
  const CF B[4] = {{2, 0}, {1, 1}, {-1, 3}, {0, -2}};
  float P[8];
  float M[8];
  for (int e = 0; e < 4; ++e) {
    // P starts at -7 so the copy at step 1 must overwrite every float.
    P[2 * e] = -7.0f;
    P[2 * e + 1] = -7.0f;
    M[2 * e] = A[e].real();
    M[2 * e + 1] = A[e].imag();
  }
  const int64_t first = 1;
  vdi::cmatProductAccumulate(&k, P, M, &first);
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(P[2 * e], A[e].real());
    EXPECT_EQ(P[2 * e + 1], A[e].imag());
    M[2 * e] = B[e].real();
    M[2 * e + 1] = B[e].imag();
  }
  // A step of 5 multiplies just as step 2 does.
  const int64_t second = 5;
  vdi::cmatProductAccumulate(&k, P, M, &second);
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const CF expected = A[0 * 2 + i] * B[j * 2 + 0] + A[1 * 2 + i] * B[j * 2 + 1];
      EXPECT_EQ(P[2 * (j * 2 + i)], expected.real());
      EXPECT_EQ(P[2 * (j * 2 + i) + 1], expected.imag());
    }
  }
  // An order of zero leaves the two floats of Q as they were.
  const int64_t none = 0;
  float Q[2] = {3.0f, 4.0f};
  vdi::cmatProductAccumulate(&none, Q, M, &second);
  EXPECT_EQ(Q[0], 3.0f);
  EXPECT_EQ(Q[1], 4.0f);
}

}  // namespace
