// Periodic response of a multilayer wall by complex transfer matrices.
#include "procedures/periodic_wall.h"

#include <cmath>

#include "procedures/elementary.h"

namespace vdi {

namespace {

struct Complex {
  double re, im;
};

Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
Complex operator*(Complex a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
Complex scaled(double s, Complex a) { return {s * a.re, s * a.im}; }

Complex complexExp(Complex z) {
  const double magnitude = em::exp(z.re);
  return {magnitude * em::cos(z.im), magnitude * em::sin(z.im)};
}

double modulus(Complex z) { return em::hypot(z.re, z.im); }

struct Matrix {
  Complex z11, z12, z21, z22;
};

// a * b.
Matrix product(const Matrix& a, const Matrix& b) {
  return {a.z11 * b.z11 + a.z12 * b.z21, a.z11 * b.z12 + a.z12 * b.z22,
          a.z21 * b.z11 + a.z22 * b.z21, a.z21 * b.z12 + a.z22 * b.z22};
}

// The transfer matrix of one layer: with the periodic penetration depth
// delta = sqrt(2 lambda / (omega rho c)) and xi = d / delta, the hyperbolic
// functions of (1 + i) xi from the two complex exponentials.
Matrix layerMatrix(double omega, double d, double lambda, double heatCapacity) {
  const double inverseDepth = std::sqrt(omega / (2.0 * lambda / heatCapacity));
  const double depth = 1.0 / inverseDepth;
  const double xi = d * inverseDepth;
  const Complex up = complexExp({xi, xi});
  const Complex down = complexExp({-xi, -xi});
  const Complex cosh = scaled(0.5, up + down);
  const Complex sinh = scaled(0.5, up - down);
  const Complex onePlusI = {1.0, 1.0};
  const Complex oneMinusI = {1.0, -1.0};
  return {cosh, scaled(-(depth / (2.0 * lambda)), oneMinusI * sinh),
          scaled(-(lambda / depth), onePlusI * sinh), cosh};
}

void store(Complex z, double* out) {
  out[0] = z.re;
  out[1] = z.im;
}

}  // namespace

void wallLayerMatrixChain(const double* omega, const int64_t* n, const double* thickness,
                          const double* conductivity, const double* third, const double* fourth,
                          double* Z11, double* Z12, double* Z21, double* Z22) {
  const int64_t layers = *n;
  if (layers < 1) return;
  const double w = *omega;
  Matrix Z = layerMatrix(w, thickness[0], conductivity[0], third[0] * fourth[0]);
  for (int64_t j = 1; j < layers; ++j) {
    Z = product(layerMatrix(w, thickness[j], conductivity[j], third[j] * fourth[j]), Z);
  }
  store(Z.z11, Z11);
  store(Z.z12, Z12);
  store(Z.z21, Z21);
  store(Z.z22, Z22);
}

void wallPeriodicResponse(const int64_t* n, const double* thickness, const double* conductivity,
                          const double* third, const double* fourth, const double* P,
                          double* kappa1, double* kappa2) {
  // The chain reads the caller's layer arrays directly, so there is no limit on
  // the number of layers; with none there is no matrix and no capacity.
  if (*n < 1) {
    *kappa1 = 0.0;
    *kappa2 = 0.0;
    return;
  }
  const double twoPi = 8.0 * em::atan(1.0);
  const double omega = twoPi / (3600.0 * *P);
  double Z11[2], Z12[2], Z21[2], Z22[2];
  wallLayerMatrixChain(&omega, n, thickness, conductivity, third, fourth, Z11, Z12, Z21, Z22);
  const double z12 = modulus({Z12[0], Z12[1]});
  *kappa1 = modulus({Z11[0] - 1.0, Z11[1]}) / z12 / omega;
  *kappa2 = modulus({Z22[0] - 1.0, Z22[1]}) / z12 / omega;
}

void emptyRoutine() {}

}  // namespace vdi
