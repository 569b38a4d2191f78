// Independent reference for the wall tests: the layer stack's periodic transfer
// matrices as complex 2 x 2 matrices (std::complex), the node values read off
// their product, and the host-side arrays of the two wall models.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

namespace wall_test {

using Complex = std::complex<double>;

struct Layer {
  double l, lambda, rho, cp;
};

struct Matrix2 {
  Complex a11, a12, a21, a22;
};

inline Matrix2 operator*(const Matrix2& x, const Matrix2& y) {
  return {x.a11 * y.a11 + x.a12 * y.a21, x.a11 * y.a12 + x.a12 * y.a22,
          x.a21 * y.a11 + x.a22 * y.a21, x.a21 * y.a12 + x.a22 * y.a22};
}

// Conduction through a homogeneous slab at angular frequency omega: with the
// complex wave number k, (1 + i) / depth, the matrix (cosh kl, sinh kl / (lambda
// k); lambda k sinh kl, cosh kl).
inline Matrix2 referenceLayer(double omega, const Layer& layer) {
  const double depth = std::sqrt(2.0 * layer.lambda / (omega * layer.rho * layer.cp));
  const Complex k = Complex(1.0, 1.0) / depth;
  const Complex kl = k * layer.l;
  const Complex lambdaK = layer.lambda * k;
  return {std::cosh(kl), std::sinh(kl) / lambdaK, lambdaK * std::sinh(kl), std::cosh(kl)};
}

inline Matrix2 referenceStack(double omega, const std::vector<Layer>& layers) {
  Matrix2 product = {1.0, 0.0, 0.0, 1.0};
  for (const Layer& layer : layers) product = product * referenceLayer(omega, layer);
  return product;
}

constexpr double kPi = 3.14159265358979323846;
constexpr double kWeek = 7.0 * 86400.0;
constexpr double kTwoDays = 2.0 * 86400.0;

// Node values at one period: side a sees Z = P12 / (P22 - 1) = A (R1 + 1/(i w C1)).
struct ReferencePass {
  double omega, R1, C1, R2;
  Matrix2 P;
};

inline ReferencePass referencePass(const std::vector<Layer>& layers, double area, double period) {
  ReferencePass pass;
  pass.omega = 2.0 * kPi / period;
  pass.P = referenceStack(pass.omega, layers);
  const Complex Za = pass.P.a12 / (pass.P.a22 - 1.0);
  const Complex Zb = pass.P.a12 / (pass.P.a11 - 1.0);
  pass.R1 = Za.real() / area;
  pass.C1 = -area / (pass.omega * Za.imag());
  pass.R2 = Zb.real() / area;
  return pass;
}

// The short period is taken only when the capacity ratio falls below 0.95 and
// the resistance ratio either stays above 0.99 or falls below 0.95 while moving
// more than 0.3 away from the capacity ratio.
inline double referencePeriod(const std::vector<Layer>& layers, double area) {
  const ReferencePass week = referencePass(layers, area, kWeek);
  const ReferencePass twoDays = referencePass(layers, area, kTwoDays);
  const double qR = twoDays.R1 / week.R1;
  const double qC = twoDays.C1 / week.C1;
  const bool shortPeriod = qC < 0.95 && (qR > 0.99 || (qR < 0.95 && std::abs(qR - qC) > 0.3));
  return shortPeriod ? kTwoDays : kWeek;
}

struct ReferenceWall {
  double period;
  double C1, R1;            // one-sided
  double C1korr, R2, R3;    // two-sided (R1 shared)
  double steadyResistance;  // sum of l / lambda over A
};

inline ReferenceWall referenceWall(const std::vector<Layer>& layers, double area) {
  ReferenceWall wall;
  wall.period = referencePeriod(layers, area);
  const ReferencePass pass = referencePass(layers, area, wall.period);
  wall.C1 = pass.C1;
  wall.R1 = pass.R1;
  wall.R2 = pass.R2;
  double perArea = 0.0;
  for (const Layer& layer : layers) perArea += layer.l / layer.lambda;
  wall.steadyResistance = perArea / area;
  wall.R3 = wall.steadyResistance - wall.R1 - wall.R2;
  const Complex x = pass.P.a12 * std::conj(pass.P.a22);
  wall.C1korr = (area * wall.steadyResistance - x.real()) / (x.imag() * pass.omega * wall.R1);
  return wall;
}

// realPars of a wall model: the CORE scalars (A, then derived values filled with
// the given sentinel), then l, lambda, rho, cp of all layers.
inline std::vector<double> wallRealPars(const std::vector<Layer>& layers, double area,
                                        int coreScalars, double sentinel) {
  std::vector<double> pars(static_cast<size_t>(coreScalars), sentinel);
  pars[0] = area;
  for (int k = 0; k < 4; ++k) {
    for (const Layer& layer : layers) {
      const double values[4] = {layer.l, layer.lambda, layer.rho, layer.cp};
      pars.push_back(values[k]);
    }
  }
  return pars;
}

// Layer stacks used throughout.
inline std::vector<Layer> concreteLayer() { return {{0.15, 1.7, 2400.0, 880.0}}; }
// Heavy concrete with thick insulation on side b; reversed, insulation on side a.
inline std::vector<Layer> insulatedWall() {
  return {{0.2, 1.7, 2400.0, 880.0}, {0.3, 0.04, 30.0, 1500.0}};
}
inline std::vector<Layer> reversed(std::vector<Layer> layers) {
  return std::vector<Layer>(layers.rbegin(), layers.rend());
}

}  // namespace wall_test
