// The wall layer network: periodic heat-conduction transfer matrices of a layer
// stack, multiplied into the transfer matrix of the whole wall, and reduced to one
// capacity node with its resistances.
//
// A complex number x + i y is held as the real 2 x 2 block (x y; -y x); a complex
// 2 x 2 matrix as the real 4 x 4 matrix of four such blocks, stored column by
// column.  The product of two such matrices is the form of the complex product, so
// the whole chain is multiplied in real arithmetic.
#pragma once

#include <cstdint>

namespace vdi {

// Order of the real form of a complex 2 x 2 matrix, and its element count.
constexpr int64_t kWallMatrixOrder = 4;
constexpr int kWallMatrixSize = 16;

// Largest order a matrix product handles: its temporary lives on the stack.  A
// product step of larger order changes nothing; the first step (a copy) has no
// such limit.
constexpr int64_t kMaxProductOrder = 16;

// Periods of the two passes and their choice, in days and seconds.
constexpr int64_t kLongPeriodDays = 7;
constexpr int64_t kShortPeriodDays = 2;
constexpr double kSecondsPerDay = 86400.0;

// P := M when step == 1, else P := P * M; k x k doubles, column-major.  Each
// element of the product sums its k products in the order of the inner index,
// starting from 0.0.  For k <= 0 nothing changes, nor for a step other than 1
// with k above kMaxProductOrder.
void matProductAccumulate(const int64_t* k, double* P, const double* M, const int64_t* step);

// The same for single-precision complex matrices: each element is a pair of
// floats (real part, imaginary part).
void cmatProductAccumulate(const int64_t* k, float* P, const float* M, const int64_t* step);

// The real 4 x 4 form of one layer's transfer matrix at angular frequency omega.
void layerTransferMatrix(double omega, double l, double lambda, double rho, double cp, double* M);

// The real form of the wall's transfer matrix P = M1 M2 ... Mn (layer 1 first) at
// angular frequency omega; nothing is written for n < 1.
void wallTransferMatrix(int64_t n, const double* l, const double* lambda, const double* rho,
                        const double* cp, double omega, double* P);

// The period in days (2 or 7) chosen from the ratios of the short-period to the
// long-period resistance (qR) and capacity (qC).  A ratio that is not a number
// leads to the long period.
int64_t chooseWallPeriodDays(double qR, double qC);

// Capacity C1 (J/K) and resistance R1 (K/W) of the one-sided wall: the series RC
// branch that carries the same periodic heat flow through the surface of layer 1
// as the wall does when both its surfaces follow one harmonic temperature.
// Outputs are left as they are for n < 1.
void wallRcSymFromLayers(const int64_t* n, const double* A, const double* l, const double* lambda,
                         const double* rho, const double* cp, double* C1, double* R1);

// Corrected capacity C1korr (J/K) and resistances R1, R2, R3 (K/W) of the
// two-sided wall: R1 to side a (layer 1), R2 + R3 to side b (layer n), with
// R1 + R2 + R3 the wall's steady-state resistance.  Outputs are left as they are
// for n < 1.
void wallRcFromLayers(const int64_t* n, const double* A, const double* l, const double* lambda,
                      const double* rho, const double* cp, double* C1korr, double* R1, double* R2,
                      double* R3);

}  // namespace vdi
