// The wall layer network: layer transfer matrices, their product, the reduction
// to a capacity node and the choice of the period it is made for.
#include "models/envelope/wall_layers.h"

#include <cmath>

#include "procedures/elementary.h"

namespace vdi {

namespace {

// Positions (row, column; 0-based) in the real 4 x 4 form, column-major.
constexpr int at(int row, int column) { return column * 4 + row; }

// The parts of a complex element, read from the first row of its block.
struct TransferParts {
  double reP11, imP11, reP12, imP12, reP22, imP22;
};

TransferParts partsOf(const double* P) {
  return {P[at(0, 0)], P[at(0, 1)], P[at(0, 2)], P[at(0, 3)], P[at(2, 2)], P[at(2, 3)]};
}

// Writes the complex number x + i y as the block (x y; -y x) with its upper left
// corner at (row, column).
void putBlock(double* M, int row, int column, double x, double y) {
  M[at(row, column)] = x;
  M[at(row, column + 1)] = y;
  M[at(row + 1, column)] = -y;
  M[at(row + 1, column + 1)] = x;
}

// Results of one pass over the layer stack at one period.
struct WallPass {
  double omega;
  double P[kWallMatrixSize];
  double R1;
  double C1;
  double R2;  // formed only when asked for
};

// One pass of period T: the wall's transfer matrix and, from Z = P12 / (P22 - 1),
// the series resistance R1 = Re Z / A and capacity C1 = -A / (omega Im Z); with
// withR2 also R2 = Re(P12 / (P11 - 1)) / A for the surface of layer n.  The
// order of the operations is the order of evaluation.
void runPass(int64_t n, double A, const double* l, const double* lambda, const double* rho,
             const double* cp, double twoPi, double periodSeconds, bool withR2, WallPass& pass) {
  pass.omega = twoPi / periodSeconds;
  wallTransferMatrix(n, l, lambda, rho, cp, pass.omega, pass.P);
  const TransferParts p = partsOf(pass.P);
  const double d = p.reP22 - 1.0;
  const double Q = p.imP22 * p.imP22 + d * d;
  pass.R1 = (d * p.reP12 + p.imP22 * p.imP12) / Q / A;
  pass.C1 = Q / (p.reP12 * p.imP22 - d * p.imP12) / pass.omega * A;
  if (withR2) {
    const double e = p.reP11 - 1.0;
    pass.R2 = (p.imP12 * p.imP11 + p.reP12 * e) / (p.imP11 * p.imP11 + e * e) / A;
  }
}

double periodSecondsOf(int64_t days) { return static_cast<double>(days) * kSecondsPerDay; }

}  // namespace

void matProductAccumulate(const int64_t* k, double* P, const double* M, const int64_t* step) {
  const int64_t order = *k;
  if (order <= 0) return;
  if (*step == 1) {
    // The first step copies M whatever its order: it needs no temporary.
    for (int64_t j = 0; j < order; ++j) {
      for (int64_t i = 0; i < order; ++i) P[j * order + i] = M[j * order + i];
    }
    return;
  }
  // The product goes through a temporary on the stack, which bounds its order.
  if (order > kMaxProductOrder) return;
  const int64_t size = order * order;
  double product[kMaxProductOrder * kMaxProductOrder];
  for (int64_t j = 0; j < order; ++j) {
    for (int64_t i = 0; i < order; ++i) {
      double sum = 0.0;
      for (int64_t m = 0; m < order; ++m) sum = sum + P[m * order + i] * M[j * order + m];
      product[j * order + i] = sum;
    }
  }
  for (int64_t e = 0; e < size; ++e) P[e] = product[e];
}

void cmatProductAccumulate(const int64_t* k, float* P, const float* M, const int64_t* step) {
  const int64_t order = *k;
  if (order <= 0) return;
  if (*step == 1) {
    // The first step copies M whatever its order: it needs no temporary.
    for (int64_t j = 0; j < order; ++j) {
      for (int64_t i = 0; i < order; ++i) {
        const int64_t e = 2 * (j * order + i);
        P[e] = M[e];
        P[e + 1] = M[e + 1];
      }
    }
    return;
  }
  // The product goes through a temporary on the stack, which bounds its order.
  if (order > kMaxProductOrder) return;
  const int64_t size = order * order;
  float product[2 * kMaxProductOrder * kMaxProductOrder];
  for (int64_t j = 0; j < order; ++j) {
    for (int64_t i = 0; i < order; ++i) {
      float sumRe = 0.0f;
      float sumIm = 0.0f;
      for (int64_t m = 0; m < order; ++m) {
        const float* p = P + 2 * (m * order + i);
        const float* q = M + 2 * (j * order + m);
        sumRe = sumRe + (p[0] * q[0] - p[1] * q[1]);
        sumIm = sumIm + (p[0] * q[1] + p[1] * q[0]);
      }
      product[2 * (j * order + i)] = sumRe;
      product[2 * (j * order + i) + 1] = sumIm;
    }
  }
  for (int64_t e = 0; e < 2 * size; ++e) P[e] = product[e];
}

void layerTransferMatrix(double omega, double l, double lambda, double rho, double cp, double* M) {
  // r: the layer's resistance per unit area; v: its thickness over the periodic
  // penetration depth, so that k l = (1 + i) v.
  const double r = l / lambda;
  const double v = std::sqrt((omega * 0.5 * r) * ((cp * rho) * l));
  const double ch = em::cosh(v);
  const double c = em::cos(v);
  const double sh = em::sinh(v);
  const double s = em::sin(v);
  const double F = ch * s + sh * c;
  const double G = ch * s - sh * c;
  // cosh(k l); sinh(k l) / (lambda k); lambda k sinh(k l).
  const double reDiagonal = ch * c;
  const double imDiagonal = sh * s;
  putBlock(M, 0, 0, reDiagonal, imDiagonal);
  putBlock(M, 0, 2, r * F / v * 0.5, r * G / v * 0.5);
  putBlock(M, 2, 0, -v * G / r, v * F / r);
  putBlock(M, 2, 2, reDiagonal, imDiagonal);
}

void wallTransferMatrix(int64_t n, const double* l, const double* lambda, const double* rho,
                        const double* cp, double omega, double* P) {
  const int64_t order = kWallMatrixOrder;
  double M[kWallMatrixSize];
  for (int64_t i = 0; i < n; ++i) {
    layerTransferMatrix(omega, l[i], lambda[i], rho[i], cp[i], M);
    const int64_t step = i + 1;
    matProductAccumulate(&order, P, M, &step);
  }
}

int64_t chooseWallPeriodDays(double qR, double qC) {
  const int64_t t = qC < 0.95 ? kShortPeriodDays : kLongPeriodDays;
  if (qR > 0.99) return t;
  if (qR < 0.95) return std::fabs(qR - qC) > 0.3 ? t : kLongPeriodDays;
  return kLongPeriodDays;
}

namespace {

// The three passes: a week, two days, then the period chosen from how much the
// two differ (which repeats one of them exactly, so its results are reused).
// publish writes a pass's results after every pass; pass holds the last one on
// return.
template <typename Publish>
void runPeriodPasses(int64_t n, double A, const double* l, const double* lambda, const double* rho,
                     const double* cp, bool withR2, WallPass& pass, Publish publish) {
  const double twoPi = 4.0 * em::atan(1.0) * 2.0;
  runPass(n, A, l, lambda, rho, cp, twoPi, periodSecondsOf(kLongPeriodDays), withR2, pass);
  publish(pass);
  const WallPass longPass = pass;
  runPass(n, A, l, lambda, rho, cp, twoPi, periodSecondsOf(kShortPeriodDays), withR2, pass);
  publish(pass);
  const int64_t days = chooseWallPeriodDays(pass.R1 / longPass.R1, pass.C1 / longPass.C1);
  // The third pass at the chosen period gives bit for bit the pass already
  // made at that period: it is taken instead of computed again.
  if (days != kShortPeriodDays) pass = longPass;
  publish(pass);
}

}  // namespace

void wallRcSymFromLayers(const int64_t* n, const double* A, const double* l, const double* lambda,
                         const double* rho, const double* cp, double* C1, double* R1) {
  const int64_t layers = *n;
  const double area = *A;
  if (layers < 1) return;
  WallPass pass;
  runPeriodPasses(layers, area, l, lambda, rho, cp, false, pass, [&](const WallPass& p) {
    *C1 = p.C1;
    *R1 = p.R1;
  });
}

void wallRcFromLayers(const int64_t* n, const double* A, const double* l, const double* lambda,
                      const double* rho, const double* cp, double* C1korr, double* R1, double* R2,
                      double* R3) {
  const int64_t layers = *n;
  const double area = *A;
  if (layers < 1) return;
  WallPass pass;
  runPeriodPasses(layers, area, l, lambda, rho, cp, true, pass, [&](const WallPass& p) {
    *R1 = p.R1;
    *R2 = p.R2;
  });

  // The steady-state resistance; R3 completes R1 + R2 to it, and the capacity is
  // corrected so that the node reproduces the wall's periodic response through
  // side a at the chosen period.
  double sumR = 0.0;
  for (int64_t i = 0; i < layers; ++i) sumR = sumR + l[i] / lambda[i];
  const double RsumA = sumR / area;
  *R3 = RsumA - pass.R1 - pass.R2;
  const TransferParts p = partsOf(pass.P);
  *C1korr = (area * RsumA - p.reP12 * p.reP22 - p.imP22 * p.imP12) /
            (p.imP12 * p.reP22 - p.reP12 * p.imP22) / pass.omega / pass.R1;
}

}  // namespace vdi
