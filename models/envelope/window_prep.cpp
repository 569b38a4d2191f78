// VDIWIND6's derived parameters: angle conversions, the angle polynomial of
// direct transmittance, the shading position, the solar transmittances, the
// ground-reflected diffuse factor, areas, conductances and the frame fractions.
#include <cmath>

#include "models/angle_constants.h"
#include "models/envelope/window.h"
#include "models/envelope/window_positions.h"
#include "procedures/elementary.h"

namespace vdi {

namespace {

using namespace window;

// Film resistance of an inner surface, and of an outer one.
constexpr double kInnerFilm = 0.13;
constexpr double kOuterFilm = 0.04;
// Least 1/U - 0.17 (two units in the last place below the double nearest to
// 0.07/29): caps the surface-to-surface conductance at about 414.29.
constexpr double kLeastGlazingResistance = 0.002413793103448275;

struct FrameFraction {
  double fFr, xFr, absFr, reflFr;
};

// How the heat absorbed in glazing and frame splits between the two sides.
FrameFraction frameFraction(double rX, double rY, double U, double G, double T, double reflMin) {
  const double R = 1.0 / U;
  const double Rg = (R - rX) - rY;
  const double Re = rX + Rg;
  const double q = G - T;
  const double Q = std::fmax(1e-10, q);
  const double alpha = (1.0 - T) - reflMin;
  const double c1 = (1.0 - ((Re / R) * alpha) / Q) * (rX / Rg) + 1.0;
  const double c2 = Re / (2.0 * rX + Rg);
  FrameFraction f;
  f.xFr = std::fmin(1.0, std::fmax(c1, c2));
  f.absFr = ((R / Re) * q) * f.xFr;
  f.fFr = ((1.0 - f.xFr) / f.xFr) * Re / rX;
  // The reflection takes 1 - T; reflMin acts only through alpha.
  f.reflFr = ((1.0 - T) - f.absFr) - ((R / rX) * q) * (1.0 - f.xFr);
  return f;
}

double surfaceConductance(double U) {
  return 1.0 / std::fmax(kLeastGlazingResistance, 1.0 / U - 0.17);
}

}  // namespace

void windowFrameFraction(const double* rX, const double* rY, const double* U, const double* G,
                         const double* T, const double* reflMin, double* fFr, double* xFr,
                         double* absFr, double* reflFr) {
  const FrameFraction f = frameFraction(*rX, *rY, *U, *G, *T, *reflMin);
  *fFr = f.fFr;
  *xFr = f.xFr;
  *absFr = f.absFr;
  *reflFr = f.reflFr;
}

void VDIWIND6_PREP_DERIVED(double* realPars) {
  double* p = realPars;
  angles::writeAngleConstants(&p[par::deg2rad], &p[par::rad2deg]);
  if (p[par::nPanes] < 1.0) {
    reportFixedMessage("nPanes must be larger or equal to 1");
    return;
  }

  p[par::A0] = 0.918;
  p[par::A1] = 0.000221;
  p[par::A2] = -2.75e-05;
  p[par::A3] = -3.82e-07;
  p[par::A4] = 5.83e-08;
  p[par::A5] = -1.15e-09;
  p[par::A6] = 4.74e-12;

  // The share of the device that acts on radiation arriving at side A: the
  // panes behind it over all panes; never negative.
  const double nPanes = p[par::nPanes];
  const double shadePos = p[par::ShadePos];
  double relShadePos = 0.0;
  if (!(shadePos < 1.0)) {
    const double r = ((nPanes - shadePos) + 1.0) / nPanes;
    relShadePos = r > 0.0 ? r : 0.0;
  }
  p[par::RelShadePos] = relShadePos;

  const double T0 = std::fmax(0.0, 1.0 - (7.7 * p[par::aConv_0]) / 2.7) * p[par::G_0];
  p[par::T_0] = T0;
  if (p[par::Tv_0] > 0.0) {
    const double k = T0 / p[par::Tv_0];
    p[par::T_Dir] = std::fmin(p[par::Tv_dir] * k, p[par::G_dir]);
    p[par::T_Diff] = std::fmin(k * p[par::Tv_diff], p[par::G_diff]);
  } else {
    p[par::T_Dir] = 0.0;
    p[par::T_Diff] = 0.0;
  }

  const double d = angles::kDegToRad;
  const double slope = p[par::slopeWind];
  const double e = (1.0 - 0.5 * std::fabs(em::sin((2.0 * slope) * d))) * 0.88;
  p[par::Ts_gr] = std::fmax(0.0001, 0.84 * em::pow(std::fabs(em::sin(slope * d)), e));

  const double rA = p[par::aOutside] > 0.5 ? kOuterFilm : kInnerFilm;
  p[par::rA] = rA;

  const double frameRat = p[par::frameRat];
  p[par::aFrame] = frameRat * p[par::a];
  p[par::aGlass] = p[par::a] - p[par::aFrame];

  const double U0 = p[par::h_0] * (1.0 - frameRat) + frameRat * p[par::h_frame];
  const double U1 = (1.0 - frameRat) * p[par::h_1] + frameRat * p[par::h_frame];
  p[par::U_0] = U0;
  p[par::U_1] = U1;
  p[par::hp_0] = surfaceConductance(U0);
  p[par::hp_1] = surfaceConductance(U1);

  // Side A sees its own film rA and the inner 0.13 beyond the glazing; side B
  // the other way round.  The constant 0.13 here, not the parameter rB.
  const FrameFraction a0 = frameFraction(rA, kInnerFilm, U0, p[par::G_0], T0, 0.0);
  const FrameFraction a1 = frameFraction(rA, kInnerFilm, U1, p[par::G_dir], p[par::T_Dir], 0.05);
  const FrameFraction b0 = frameFraction(kInnerFilm, rA, U0, p[par::G_0], T0, 0.0);
  const FrameFraction b1 = frameFraction(kInnerFilm, rA, U1, p[par::G_dir], p[par::T_Dir], 0.05);
  p[par::fFrA_0] = a0.fFr;
  p[par::xFrA_0] = a0.xFr;
  p[par::absInFrA_0] = a0.absFr;
  p[par::reflFrA_0] = a0.reflFr;
  p[par::fFrA_1] = a1.fFr;
  p[par::xFrA_1] = a1.xFr;
  p[par::absInFrA_1] = a1.absFr;
  p[par::reflFrA_1] = a1.reflFr;
  p[par::fFrB_0] = b0.fFr;
  p[par::xFrB_0] = b0.xFr;
  p[par::absOtFrB_0] = b0.absFr;
  p[par::reflFrB_0] = b0.reflFr;
  p[par::fFrB_1] = b1.fFr;
  p[par::xFrB_1] = b1.xFr;
  p[par::absOtFrB_1] = b1.absFr;
  p[par::reflFrB_1] = b1.reflFr;

  p[par::Ts_op] = 0.84;
  p[par::Ti_Diff] = 0.903;
  p[par::rB] = kInnerFilm;
  p[par::reflMin_1] = 0.05;
  p[par::bOutside] = 0.0;
  p[par::reflMin_0] = 0.0;
}

}  // namespace vdi
