// A second, plain transcription of the wall layer network for bit-for-bit
// comparison: the same formulas with the same order of operations, written with
// a row-and-column indexed 4 x 4 array and scalar arithmetic only, so that any
// change to the order in which the library rounds shows up as different bits.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "procedures/elementary.h"
#include "tests/envelope/wall_reference.h"

namespace wall_test {

struct Real4 {
  double at[4][4];  // [row][column]
};

// Puts x + i y as the block (x y; -y x) of complex element (I, J).
inline void putComplex(Real4& m, int I, int J, double x, double y) {
  m.at[2 * I][2 * J] = x;
  m.at[2 * I][2 * J + 1] = y;
  m.at[2 * I + 1][2 * J] = -y;
  m.at[2 * I + 1][2 * J + 1] = x;
}

inline Real4 transcribedLayer(double omega, const Layer& layer) {
  const double r = layer.l / layer.lambda;
  const double v = std::sqrt((omega * 0.5 * r) * ((layer.cp * layer.rho) * layer.l));
  const double ch = vdi::em::cosh(v);
  const double c = vdi::em::cos(v);
  const double sh = vdi::em::sinh(v);
  const double s = vdi::em::sin(v);
  const double F = ch * s + sh * c;
  const double G = ch * s - sh * c;
  Real4 m;
  putComplex(m, 0, 0, ch * c, sh * s);
  putComplex(m, 0, 1, (r * F / v) * 0.5, (r * G / v) * 0.5);
  putComplex(m, 1, 0, -v * G / r, v * F / r);
  putComplex(m, 1, 1, ch * c, sh * s);
  return m;
}

// Each element of p q sums its four products in the order of the inner index,
// starting from 0.0.
inline Real4 transcribedProduct(const Real4& p, const Real4& q) {
  Real4 out;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      double sum = 0.0;
      for (int inner = 0; inner < 4; ++inner) sum = sum + p.at[row][inner] * q.at[inner][column];
      out.at[row][column] = sum;
    }
  }
  return out;
}

struct TranscribedPass {
  double omega, R1, C1, R2;
  Real4 P;
};

inline TranscribedPass transcribedPass(const std::vector<Layer>& layers, double area,
                                       double period) {
  TranscribedPass pass;
  const double twoPi = 2.0 * (4.0 * vdi::em::atan(1.0));
  pass.omega = twoPi / period;
  pass.P = transcribedLayer(pass.omega, layers.front());
  for (size_t i = 1; i < layers.size(); ++i) {
    pass.P = transcribedProduct(pass.P, transcribedLayer(pass.omega, layers[i]));
  }
  const double reP11 = pass.P.at[0][0], imP11 = pass.P.at[0][1];
  const double reP12 = pass.P.at[0][2], imP12 = pass.P.at[0][3];
  const double reP22 = pass.P.at[2][2], imP22 = pass.P.at[2][3];
  const double d = reP22 - 1.0;
  const double Q = imP22 * imP22 + d * d;
  pass.R1 = (d * reP12 + imP22 * imP12) / Q / area;
  pass.C1 = Q / (reP12 * imP22 - d * imP12) / pass.omega * area;
  pass.R2 = (imP12 * imP11 + reP12 * (reP11 - 1.0)) /
            (imP11 * imP11 + (reP11 - 1.0) * (reP11 - 1.0)) / area;
  return pass;
}

struct TranscribedWall {
  int days;
  double C1, R1;          // one-sided
  double C1korr, R2, R3;  // two-sided (R1 shared)
};

inline TranscribedWall transcribedWall(const std::vector<Layer>& layers, double area) {
  const TranscribedPass week = transcribedPass(layers, area, 604800.0);
  const TranscribedPass twoDays = transcribedPass(layers, area, 172800.0);
  const double qR = twoDays.R1 / week.R1;
  const double qC = twoDays.C1 / week.C1;
  const int t = qC < 0.95 ? 2 : 7;
  int days = 7;
  if (qR > 0.99) {
    days = t;
  } else if (qR < 0.95 && std::fabs(qR - qC) > 0.3) {
    days = t;
  }
  const TranscribedPass last = transcribedPass(layers, area, days * 86400.0);

  TranscribedWall wall;
  wall.days = days;
  wall.C1 = last.C1;
  wall.R1 = last.R1;
  wall.R2 = last.R2;
  double sum = 0.0;
  for (const Layer& layer : layers) sum = sum + layer.l / layer.lambda;
  const double RsumA = sum / area;
  wall.R3 = RsumA - last.R1 - last.R2;
  const double reP12 = last.P.at[0][2], imP12 = last.P.at[0][3];
  const double reP22 = last.P.at[2][2], imP22 = last.P.at[2][3];
  wall.C1korr = (area * RsumA - reP12 * reP22 - imP22 * imP12) / (imP12 * reP22 - reP12 * imP22) /
                last.omega / last.R1;
  return wall;
}

}  // namespace wall_test
