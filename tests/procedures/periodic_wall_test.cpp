// Periodic response of a multilayer wall: transfer-matrix chain and areal heat
// capacities, against an independent complex-arithmetic transcription and the
// closed form of one layer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "procedures/elementary.h"
#include "procedures/periodic_wall.h"

namespace {

using cplx = std::complex<double>;

// One wall layer. The fields are used as d, lambda, rho and c in the penetration depth sqrt(2
// lambda / (omega rho c)) and in the layer matrix.
struct Layer {
  double d, lambda, rho, c;
};

// Transposes the layers into four parallel arrays, because the vdi procedures take one array per
// property plus a count.
struct Stack {
  std::vector<double> d, lambda, rho, c;
  explicit Stack(const std::vector<Layer>& layers) {
    for (const Layer& l : layers) {
      d.push_back(l.d);
      lambda.push_back(l.lambda);
      rho.push_back(l.rho);
      c.push_back(l.c);
    }
  }
  // The count is int64_t because the procedures receive it by address as a 64-bit integer.
  int64_t size() const { return static_cast<int64_t>(d.size()); }
};

// A 2x2 complex matrix in row order Z11, Z12, Z21, Z22.
struct Chain {
  cplx z11, z12, z21, z22;
};

Chain chainOf(const Stack& s, double omega) {
  // Each z[i] receives the real part and then the imaginary part of one matrix element, in the
  // order Z11, Z12, Z21, Z22.
  double z[4][2];
  const int64_t n = s.size();
  vdi::wallLayerMatrixChain(&omega, &n, s.d.data(), s.lambda.data(), s.rho.data(), s.c.data(),
                            z[0], z[1], z[2], z[3]);
  return {{z[0][0], z[0][1]}, {z[1][0], z[1][1]}, {z[2][0], z[2][1]}, {z[3][0], z[3][1]}};
}

struct Capacities {
  double kappa1, kappa2;
};

Capacities responseOf(const Stack& s, double periodHours) {
  // Both outputs are preset to -7 so that an output the procedure leaves unwritten would fail the
  // checks.
  Capacities k{-7.0, -7.0};
  const int64_t n = s.size();
  vdi::wallPeriodicResponse(&n, s.d.data(), s.lambda.data(), s.rho.data(), s.c.data(),
                            &periodHours, &k.kappa1, &k.kappa2);
  return k;
}

// The layer matrix with cosh(k d), -sinh(k d) / (lambda k) and -lambda k sinh(k d),
// k = (1 + i) / delta, by the standard library's complex functions.
Chain referenceChain(const std::vector<Layer>& layers, double omega) {
  // The chain starts at the identity and multiplies each new layer's matrix on the left, so the
  // result is M_n ... M_1 with the first layer in the vector applied first.
  Chain z{1.0, 0.0, 0.0, 1.0};
  for (const Layer& l : layers) {
    // For concrete at one day, 2 * 2.1 / (7.27e-5 * 2400 * 1000) is about 0.0241, giving a delta
    // of about 0.155 m.
    const double delta = std::sqrt(2.0 * l.lambda / (omega * l.rho * l.c));
    const cplx kd = cplx(1.0, 1.0) * (l.d / delta);
    const cplx k = cplx(1.0, 1.0) / delta;
    const Chain m{std::cosh(kd), -std::sinh(kd) / (l.lambda * k), -l.lambda * k * std::sinh(kd),
                  std::cosh(kd)};
    z = {m.z11 * z.z11 + m.z12 * z.z21, m.z11 * z.z12 + m.z12 * z.z22,
         m.z21 * z.z11 + m.z22 * z.z21, m.z21 * z.z12 + m.z22 * z.z22};
  }
  return z;
}

void expectClose(cplx actual, cplx expected, double relative, const char* what) {
  // The error is measured as the modulus of the complex difference, relative to the modulus of the
  // expected value.
  EXPECT_LE(std::abs(actual - expected), relative * std::abs(expected)) << what;
}

void expectChainsClose(const Chain& a, const Chain& b, double relative) {
  expectClose(a.z11, b.z11, relative, "Z11");
  expectClose(a.z12, b.z12, relative, "Z12");
  expectClose(a.z21, b.z21, relative, "Z21");
  expectClose(a.z22, b.z22, relative, "Z22");
}

const Layer kConcrete{0.2, 2.1, 2400.0, 1000.0};
const Layer kPlaster{0.015, 0.7, 1400.0, 1000.0};
const Layer kInsulation{0.1, 0.04, 30.0, 1450.0};
const Layer kBrick{0.24, 0.79, 1800.0, 880.0};

// The angular frequency of a one-day period, 2 pi / 86400 s.
const double kOmegaDay = 2.0 * 3.141592653589793 / 86400.0;

TEST(WallLayerMatrixChain, AgreesWithTheComplexTranscriptionAndHasDeterminantOne) {
  const std::vector<std::vector<Layer>> walls = {
      {kConcrete}, {kPlaster, kBrick, kInsulation, kPlaster}, {kInsulation, kConcrete}};
  for (const auto& layers : walls) {
    // Periods of a week, a day and an hour.
    for (double omega : {kOmegaDay, kOmegaDay / 7.0, kOmegaDay * 24.0}) {
      const Chain z = chainOf(Stack(layers), omega);
      expectChainsClose(z, referenceChain(layers, omega), 1e-12);
      // Each layer matrix has Z11 Z22 - Z12 Z21 = cosh^2 - sinh^2 = 1, so the product's
      // determinant is 1. The tolerance scales with |Z11 Z22| because for thick layers the two
      // large terms cancel.
      const cplx det = z.z11 * z.z22 - z.z12 * z.z21;
      const double scale = std::abs(z.z11 * z.z22);
      EXPECT_LE(std::abs(det - 1.0), 1e-13 * std::fmax(1.0, scale)) << layers.size() << " " << omega;
    }
  }
}

// By the addition formulas for cosh and sinh, two layers of thickness d/2 multiply to the matrix
// of one layer of thickness d.
TEST(WallLayerMatrixChain, HalvedLayerGivesTheWholeLayer) {
  for (const Layer& l : {kConcrete, kBrick, kInsulation}) {
    const Layer half{l.d / 2.0, l.lambda, l.rho, l.c};
    expectChainsClose(chainOf(Stack({half, half}), kOmegaDay), chainOf(Stack({l}), kOmegaDay),
                      1e-13);
  }
}

// Reversing the layer order swaps Z11 and Z22 and leaves the off-diagonal elements unchanged.
TEST(WallLayerMatrixChain, ReversedStackExchangesTheDiagonal) {
  const std::vector<Layer> forward = {kPlaster, kBrick, kInsulation};
  const std::vector<Layer> backward = {kInsulation, kBrick, kPlaster};
  const Chain a = chainOf(Stack(forward), kOmegaDay);
  const Chain b = chainOf(Stack(backward), kOmegaDay);
  expectClose(b.z11, a.z22, 1e-13, "Z11 <- Z22");
  expectClose(b.z22, a.z11, 1e-13, "Z22 <- Z11");
  expectClose(b.z12, a.z12, 1e-13, "Z12");
  expectClose(b.z21, a.z21, 1e-13, "Z21");
}

// With n of 0 or below, the procedure must read no array (null pointers are passed) and write no
// output; the -7 presets have to survive.
TEST(WallLayerMatrixChain, WritesNothingWithoutLayers) {
  const double omega = kOmegaDay;
  for (int64_t n : {0, -1, -100}) {
    double z[4][2];
    for (auto& e : z) e[0] = e[1] = -7.0;
    vdi::wallLayerMatrixChain(&omega, &n, nullptr, nullptr, nullptr, nullptr, z[0], z[1], z[2],
                              z[3]);
    for (auto& e : z) EXPECT_TRUE(e[0] == -7.0 && e[1] == -7.0) << n;
  }
}

// A single layer is symmetric, so both sides must give exactly the same capacity.
TEST(WallPeriodicResponse, OneConcreteLayerAgainstTheClosedForm) {
  // kappa = (lambda sqrt 2 / (delta omega)) |tanh((1 + i) xi / 2)| for one layer.
  for (double period : {24.0, 168.0, 1.0}) {
    for (double d : {0.2, 0.05, 0.4}) {
      const Layer l{d, kConcrete.lambda, kConcrete.rho, kConcrete.c};
      const Capacities k = responseOf(Stack({l}), period);
      const double omega = 2.0 * 3.141592653589793 / (3600.0 * period);
      const double delta = std::sqrt(2.0 * l.lambda / (omega * l.rho * l.c));
      const double closed = l.lambda * std::sqrt(2.0) / (delta * omega) *
                            std::abs(std::tanh(cplx(1.0, 1.0) * (d / delta / 2.0)));
      EXPECT_NEAR(k.kappa1, closed, 1e-12 * closed) << period << " " << d;
      EXPECT_EQ(k.kappa1, k.kappa2) << period << " " << d;
    }
  }
  // 200 mm of concrete at a day: about 228 kJ/(m2 K) either side, somewhat less
  // than half of the layer's 480 kJ/(m2 K), as the day's wave reaches only part
  // of the way in.
  const Capacities k = responseOf(Stack({kConcrete}), 24.0);
  EXPECT_NEAR(k.kappa1, 228125.57, 0.01);
}

// Here d / delta is about 0.002 / 0.124, so tanh is nearly its argument. Each side then holds rho
// c d / 2 = 2000 * 900 * 0.002 / 2 = 1800 J/(m2 K).
TEST(WallPeriodicResponse, ThinLayerHoldsHalfItsHeatCapacityEachSide) {
  const Layer thin{0.002, 1.0, 2000.0, 900.0};
  const Capacities k = responseOf(Stack({thin}), 24.0);
  const double half = thin.rho * thin.c * thin.d / 2.0;
  EXPECT_NEAR(k.kappa1, half, 1e-6 * half);
  EXPECT_NEAR(k.kappa2, half, 1e-6 * half);
}

TEST(WallPeriodicResponse, ReversedStackExchangesTheTwoCapacities) {
  const Capacities a = responseOf(Stack({kInsulation, kConcrete}), 24.0);
  const Capacities b = responseOf(Stack({kConcrete, kInsulation}), 24.0);
  EXPECT_NEAR(b.kappa1, a.kappa2, 1e-12 * a.kappa2);
  EXPECT_NEAR(b.kappa2, a.kappa1, 1e-12 * a.kappa1);
  // Insulation outside: the concrete side stores far more.
  EXPECT_GT(a.kappa2, 5.0 * a.kappa1);
}

// Splitting every layer into thirds must reproduce the capacities of the four-layer wall; the
// twelve layers also show the count is not capped.
TEST(WallPeriodicResponse, ManyLayersHaveNoLimit) {
  // A four-layer wall with every layer cut into three equal parts: twelve layers.
  const std::vector<Layer> four = {kPlaster, kBrick, kInsulation, kPlaster};
  std::vector<Layer> twelve;
  for (const Layer& l : four) {
    for (int i = 0; i < 3; ++i) twelve.push_back({l.d / 3.0, l.lambda, l.rho, l.c});
  }
  const Capacities a = responseOf(Stack(four), 24.0);
  const Capacities b = responseOf(Stack(twelve), 24.0);
  EXPECT_NEAR(b.kappa1, a.kappa1, 1e-11 * a.kappa1);
  EXPECT_NEAR(b.kappa2, a.kappa2, 1e-11 * a.kappa2);
}

// Unlike the chain procedure, which writes nothing, the response writes zeros when there are no
// layers.
TEST(WallPeriodicResponse, ZeroCapacitiesWithoutLayers) {
  const double period = 24.0;
  for (int64_t n : {0, -1, -100}) {
    double k1 = -7.0, k2 = -7.0;
    vdi::wallPeriodicResponse(&n, nullptr, nullptr, nullptr, nullptr, &period, &k1, &k2);
    EXPECT_EQ(k1, 0.0) << n;
    EXPECT_EQ(k2, 0.0) << n;
  }
}

// EXPECT_EQ demands bit equality: kappa is |Z - 1| / |Z12| / omega, formed with vdi::em functions
// and omega = 8 atan(1) / (3600 * period).
TEST(WallPeriodicResponse, BitsOfTheChainAtTwoPiFromEightAtanOne) {
  // The capacities as a caller forms them from the chain, with 2 pi = 8 atan(1);
  // density and heat capacity per kilogram may come in either order.
  const Stack s({kPlaster, kBrick, kInsulation});
  const double period = 24.0;
  const double omega = 8.0 * vdi::em::atan(1.0) / (3600.0 * period);
  const Chain z = chainOf(s, omega);
  const double z12 = vdi::em::hypot(z.z12.real(), z.z12.imag());
  const Capacities k = responseOf(s, period);
  EXPECT_EQ(k.kappa1, vdi::em::hypot(z.z11.real() - 1.0, z.z11.imag()) / z12 / omega);
  EXPECT_EQ(k.kappa2, vdi::em::hypot(z.z22.real() - 1.0, z.z22.imag()) / z12 / omega);

  Capacities swapped{-7.0, -7.0};
  const int64_t n = s.size();
  // rho and c are passed in swapped positions, and the results must still match bit for bit.
  vdi::wallPeriodicResponse(&n, s.d.data(), s.lambda.data(), s.c.data(), s.rho.data(), &period,
                            &swapped.kappa1, &swapped.kappa2);
  EXPECT_EQ(swapped.kappa1, k.kappa1);
  EXPECT_EQ(swapped.kappa2, k.kappa2);
  vdi::emptyRoutine();
}

}  // namespace
