// VDIWIND6's equations: the sun on the window, the shading activity, the
// transmittance factors of direct and diffuse radiation through glazing and
// device, the radiation transmitted, absorbed and reflected at both sides, the
// heat flows through frame and glass, the residuals and the solar control.
#include <cmath>

#include "models/envelope/window.h"
#include "models/envelope/window_model.h"
#include "models/envelope/window_positions.h"
#include "procedures/elementary.h"
#include "procedures/integer_power.h"

namespace vdi {

namespace window {

namespace {

// Arc cosine of a computed cosine, its argument held to -1..1 (rounding may
// carry it just beyond); not-a-number stays.
double boundedAcos(double x) { return em::acos(x < -1.0 ? -1.0 : (x > 1.0 ? 1.0 : x)); }

// Direct transmittance factor of a pane surface at incidence x (degrees): the
// angle polynomial in Horner form, at least 0.0001, and 0.0001 from 90 on.
double surfaceTransmittance(const double* p, double x) {
  if (!(x < 90.0)) return 0.0001;
  const double poly =
      (((((p[par::A6] * x + p[par::A5]) * x + p[par::A4]) * x + p[par::A3]) * x + p[par::A2]) *
           x +
       p[par::A1]) *
          x +
      p[par::A0];
  return std::fmax(0.0001, poly);
}

}  // namespace

void windowPass(int64_t n, const double* realPars, const double* inputs, double on,
                double* coreLocals, double* localVars, WindowTerms* terms) {
  const double* p = realPars;
  const double* x = inputs;
  double* c = coreLocals;
  WindowTerms& w = *terms;
  const double d = p[par::deg2rad];
  const double* nPanes = &p[par::nPanes];
  auto g = [nPanes](double A, double B) { return glazingGRatio(&A, &B, nPanes); };
  auto inBand = [x, n](int k, int64_t i) { return x[bandElement(in::kScalarCount, n, k, i)]; };
  auto locBand = [localVars, n](int k, int64_t i) -> double& {
    return localVars[bandElement(loc::kScalarCount, n, k, i)];
  };

  // The sun on the window.
  c[loc::AzSun2Wind] = (x[in::AzimutSun] + 180.0) - p[par::azimutWind];
  const double slope = p[par::slopeWind] * d;
  const double elevation = x[in::ElevSun] * d;
  const double cosIncidence =
      em::sin(slope) * em::cos(c[loc::AzSun2Wind] * d) * em::cos(elevation) -
      em::cos(slope) * em::sin(elevation);
  const double angleInc = boundedAcos(cosIncidence) * p[par::rad2deg];
  c[loc::AngleInc] = angleInc;

  // Shading activity: wind, air temperature and a device in place allow it;
  // then the schedule, or the solar control through On (as passed).
  w.scheduleBranch = false;
  double s = 0.0;
  if (x[in::WindVel] < p[par::wShadLimit] && x[in::TAAir] > p[par::tShadLimit] &&
      p[par::ShadePos] >= 0.5) {
    if (p[par::solarCtrl] <= 0.5) {
      w.scheduleBranch = true;
      s = x[in::schedShading];
    } else {
      s = (on > 0.5 && angleInc < p[par::ctrlAngle]) ? 1.0 : 0.0;
    }
  }
  w.s = s;
  c[loc::ShadingOn] = s;

  c[loc::AIA] = angleInc;
  c[loc::AIB] = 180.0 - angleInc;
  c[loc::Ts_dirA] = surfaceTransmittance(p, c[loc::AIA]);
  c[loc::Ts_dirB] = surfaceTransmittance(p, c[loc::AIB]);
  // Internal transmittance 0.907 over the path of the ray refracted with index 1.515.
  c[loc::Ti_Dir] =
      em::pow(0.907, 1.0 / std::sqrt(1.0 - integerPower(em::sin(angleInc * d) / 1.515, 2)));

  // Normalised transmittance factors, with the device's shares on each side.
  w.shadeShareA = s * p[par::RelShadePos];
  w.shadeShareB = (1.0 - p[par::RelShadePos]) * s;
  w.gUnshaded = g(0.918, 0.917);
  w.gShaded = g(0.84, 0.903);
  w.gOpaque = g(p[par::Ts_op], p[par::Ti_Diff]);
  w.gDirA = g(c[loc::Ts_dirA], c[loc::Ti_Dir]);
  w.gDirB = g(c[loc::Ts_dirB], c[loc::Ti_Dir]);
  c[loc::T_normA] = w.gUnshaded * (1.0 - w.shadeShareA) + w.gShaded * w.shadeShareA;
  c[loc::T_normB] = w.gUnshaded * (1.0 - w.shadeShareB) + w.gShaded * w.shadeShareB;
  c[loc::FThruADir] =
      (w.gDirA * (1.0 - w.shadeShareA) + w.shadeShareA * w.gOpaque) / c[loc::T_normA];
  c[loc::FThruBDir] =
      (w.gDirB * (1.0 - w.shadeShareB) + w.shadeShareB * w.gOpaque) / c[loc::T_normB];

  const double slopeWind = p[par::slopeWind];
  c[loc::Ts_cl] = integerPower(em::cos(angleInc * d) + 0.15, 2) *
                      (integerPower(slopeWind / 90.0 - 1.0, 2) * 0.033 + 0.052) -
                  0.075 * integerPower(slopeWind / 70.0 - 1.0, 2) + 0.83;
  c[loc::FDiffGround] = g(p[par::Ts_gr], p[par::Ti_Diff]) / c[loc::T_normA];
  c[loc::FDiffClear] = g(c[loc::Ts_cl], p[par::Ti_Diff]) / c[loc::T_normA];
  c[loc::FDiffOpaque] = w.gOpaque / c[loc::T_normA];
  const double GPart = x[in::GPart], CPart = x[in::CPart];
  c[loc::FThruADiff] = (1.0 - CPart) * (1.0 - GPart) * c[loc::FDiffOpaque] +
                       (1.0 - GPart) * CPart * c[loc::FDiffClear] + GPart * c[loc::FDiffGround];
  // FDiffOpaque already carries the division by T_normA.
  c[loc::FThruBDiff] = c[loc::FDiffOpaque] / c[loc::T_normB];

  // The radiation the control sensor sees, per square metre of glass.
  const double RADirIn1 = inBand(in::RADirIn, 0), RADiffIn1 = inBand(in::RADiffIn, 0);
  const double RBDirIn1 = inBand(in::RBDirIn, 0), RBDiffIn1 = inBand(in::RBDiffIn, 0);
  const double sensor =
      p[par::SensorSide] <= 1.5
          ? RADirIn1 + RADiffIn1
          : (c[loc::FThruADiff] * RADiffIn1 + c[loc::FThruADir] * RADirIn1) * p[par::T_0];
  c[loc::f_diff] = 1.0;
  w.fr = 1.0 - p[par::frameRat];
  const double fr = w.fr;
  const double multF = p[par::multF], multB = p[par::multB];
  c[loc::RThruCurrA] = ((sensor * fr) / p[par::aGlass]) / multB;

  c[loc::aConv] = shadingBlend(p[par::aConv_0], p[par::aConv_1], s);
  c[loc::G] = shadingBlend(p[par::G_0], p[par::G_dir], s);
  const double hPanes = shadingBlend(p[par::hp_0], p[par::hp_1], s);
  c[loc::hPanes] = hPanes;

  // Transmittance and diffuse factors of the bands: the solar band, then the
  // visible bands.
  const double diffRatio1 = p[par::T_Dir] > 0.0 ? (p[par::T_Diff] / p[par::T_Dir]) * s : 0.0;
  const double diffRatioV = p[par::Tv_dir] > 0.0 ? (p[par::Tv_diff] / p[par::Tv_dir]) * s : 0.0;
  locBand(loc::T, 0) = shadingBlend(p[par::T_0], p[par::T_Dir], s);
  locBand(loc::IAMDA, 0) = (1.0 - s) * c[loc::FThruADiff] + diffRatio1;
  locBand(loc::IAMDB, 0) = diffRatio1 + (1.0 - s) * c[loc::FThruBDiff];
  for (int64_t i = 1; i < n; ++i) {
    locBand(loc::T, i) = (p[par::lumeffdr] / p[par::lumeffdf]) *
                         shadingBlend(p[par::Tv_0], p[par::Tv_dir], s);
    locBand(loc::IAMDA, i) = (1.0 - s) * c[loc::FThruADiff] + diffRatioV;
    locBand(loc::IAMDB, i) = (1.0 - s) * c[loc::FThruBDiff] + diffRatioV;
  }

  const double rA = p[par::rA], rB = p[par::rB];
  c[loc::xA] = rA / ((rB + 1.0 / hPanes) + rA);
  c[loc::xB] = (1.0 / hPanes + rA) / ((rB + 1.0 / hPanes) + rA);

  // Band-1 radiation through the glass, heat through frame and glass, and the
  // solar heat absorbed in the frame.
  c[loc::RThruARef] =
      ((c[loc::FThruADiff] * RADiffIn1 + c[loc::FThruADir] * RADirIn1) * fr) / multB;
  c[loc::RThruBRef] =
      ((c[loc::FThruBDiff] * RBDiffIn1 + c[loc::FThruBDir] * RBDirIn1) * fr) / multF;
  const double dT = x[in::TASurf] - x[in::TBSurf];
  c[loc::QGlassTransm] = p[par::aGlass] * hPanes * dT;
  c[loc::QFrameTransm] = hPanes * p[par::aFrame] * dT;
  c[loc::QAbsAFrame] =
      ((1.0 - p[par::reflAFrame]) * p[par::frameRat] * (RADirIn1 + RADiffIn1)) / multB;
  c[loc::QAbsBFrame] =
      ((1.0 - p[par::reflBFrame]) * p[par::frameRat] * (RBDirIn1 + RBDiffIn1)) / multF;

  // Solar heat absorbed in the glazing and where it is released.
  w.absInFrA = shadingBlend(p[par::absInFrA_0], p[par::absInFrA_1], s);
  w.fFrA = shadingBlend(p[par::fFrA_0], p[par::fFrA_1], s);
  w.absOtFrB = shadingBlend(p[par::absOtFrB_0], p[par::absOtFrB_1], s);
  w.fFrB = shadingBlend(p[par::fFrB_0], p[par::fFrB_1], s);
  c[loc::QAbsFrA] = w.absInFrA * c[loc::RThruARef];
  c[loc::QAbsAFrA] = w.fFrA * c[loc::QAbsFrA];
  c[loc::QAbsFrB] = w.absOtFrB * c[loc::RThruBRef];
  c[loc::QAbsBFrB] = w.fFrB * c[loc::QAbsFrB];
  c[loc::QBAbsorb] = c[loc::QAbsFrA] + c[loc::QAbsBFrB];
  c[loc::QAAbsorb] = c[loc::QAbsAFrA] + c[loc::QAbsFrB];
  w.QAbsSideA = (c[loc::QAbsAFrame] + c[loc::QAbsAFrA]) + c[loc::QAbsFrB];
  w.QAbsSideB = (c[loc::QAbsBFrame] + c[loc::QAbsFrA]) + c[loc::QAbsBFrB];

  // Radiation transmitted in every band.
  for (int64_t i = 0; i < n; ++i) {
    const double T = locBand(loc::T, i);
    locBand(loc::RA2BDir, i) = (c[loc::FThruADir] * T * inBand(in::RADirIn, i) * fr) / multB;
    locBand(loc::RB2ADir, i) = (c[loc::FThruBDir] * T * inBand(in::RBDirIn, i) * fr) / multF;
    locBand(loc::RA2BDiff, i) =
        (locBand(loc::IAMDA, i) * T * inBand(in::RADiffIn, i) * fr) / multB;
    locBand(loc::RB2ADiff, i) =
        (T * locBand(loc::IAMDB, i) * inBand(in::RBDiffIn, i) * fr) / multF;
  }

  // Reflected diffuse radiation: what band 1 brings in and does not absorb or
  // transmit, one value for every band.
  const double reflB =
      (RBDirIn1 + RBDiffIn1) / multF - (c[loc::QAbsBFrB] + c[loc::QAbsFrB] +
                                        locBand(loc::RB2ADir, 0) + locBand(loc::RB2ADiff, 0) +
                                        c[loc::QAbsBFrame]);
  const double reflA =
      (RADirIn1 + RADiffIn1) / multB - (c[loc::QAbsFrA] + locBand(loc::RA2BDir, 0) +
                                        locBand(loc::RA2BDiff, 0) + c[loc::QAbsAFrA] +
                                        c[loc::QAbsAFrame]);
  for (int64_t i = 0; i < n; ++i) {
    locBand(loc::ReflBDiff, i) = reflB;
    locBand(loc::ReflADiff, i) = reflA;
  }
}

}  // namespace window

using namespace window;

void VDIWIND6_RES_WORK(const int64_t* nSpec, double* residuals, const double* realPars,
                       const double* inputs, const double* ownVars, double* localVars) {
  const int64_t n = *nSpec;
  if (n < 1) return;
  const double* p = realPars;
  const double* x = inputs;
  double* c = localVars;
  WindowTerms w;
  windowPass(n, realPars, inputs, localVars[loc::On], localVars, localVars, &w);

  auto ownBand = [ownVars, n](int k, int64_t i) {
    return ownVars[bandElement(own::kScalarCount, n, k, i)];
  };
  auto inBand = [x, n](int k, int64_t i) { return x[bandElement(in::kScalarCount, n, k, i)]; };
  auto locBand = [c, n](int k, int64_t i) {
    return c[bandElement(loc::kScalarCount, n, k, i)];
  };
  const double multF = p[par::multF], multB = p[par::multB];

  // Rows in the residual order: the back flows, four rows per band, the sides.
  residuals[0] = ownVars[own::QABackCv];
  residuals[1] = ownVars[own::QBBackCv];
  for (int64_t i = 0; i < n; ++i) {
    double* band = residuals + 2 + 4 * i;
    // The transmitted direct share enters the direct rows with the factor 0, so
    // the direct outputs are held at 0 and the beam leaves in the diffuse rows.
    band[0] = 0.0 * multF * locBand(loc::RA2BDir, i) - ownBand(own::RBDirOut, i);
    band[1] = 0.0 * multB * locBand(loc::RB2ADir, i) - ownBand(own::RADirOut, i);
    band[2] = (locBand(loc::RA2BDiff, i) + locBand(loc::RA2BDir, i) + locBand(loc::ReflBDiff, i)) *
                  multF -
              ownBand(own::RBDiffOut, i);
    band[3] = (locBand(loc::RB2ADiff, i) + locBand(loc::RB2ADir, i) + locBand(loc::ReflADiff, i)) *
                  multB -
              ownBand(own::RADiffOut, i);
  }
  double* sides = residuals + 2 + 4 * n;
  sides[0] = ((w.QAbsSideA - c[loc::QFrameTransm]) - c[loc::QGlassTransm]) * multB +
             ownVars[own::QA];
  sides[1] = (c[loc::QFrameTransm] + w.QAbsSideB + c[loc::QGlassTransm]) * multF +
             ownVars[own::QB];

  // Output locals at the current iterate.
  const double netRadB = ownBand(own::RBDirOut, 0) + ownBand(own::RBDiffOut, 0) -
                         inBand(in::RBDirIn, 0) - inBand(in::RBDiffIn, 0);
  c[loc::QSolar1] = c[loc::QAbsFrA] * c[loc::xB] + c[loc::QAbsAFrA] * c[loc::xA] +
                    (locBand(loc::RA2BDir, 0) + locBand(loc::RA2BDiff, 0));
  c[loc::QSolar] = w.QAbsSideB * c[loc::xB] + w.QAbsSideA * c[loc::xA] + netRadB / multF;
  c[loc::QAtot] = (ownBand(own::RADirOut, 0) + ownBand(own::RADiffOut, 0) -
                   inBand(in::RADirIn, 0) - inBand(in::RADiffIn, 0) - ownVars[own::QA]) /
                  multB;
  c[loc::QBtot] = (netRadB - ownVars[own::QB]) / multF;
  c[loc::QTransm] = c[loc::QBtot] - c[loc::QSolar];
  c[loc::reflFractA] = p[par::reflFrA_1];

  // Solar control with hysteresis: a change takes effect from the next
  // evaluation; inside the bands, and at their edges, On keeps its value.
  if (p[par::solarCtrl] > 0.5) {
    const double level = p[par::ctrlLevel];
    const double sched = x[in::schedShading];
    if (c[loc::RThruCurrA] < level - 0.5 || sched < 0.49) {
      c[loc::On] = 0.0;
    } else if (c[loc::RThruCurrA] > level + 0.5 && sched > 0.51) {
      c[loc::On] = 1.0;
    }
  }
}

void VDIWIND6_RES(VDI_RES_PARAMS) {
  (void)resUnused1, (void)resUnused2, (void)resUnused3, (void)resUnused4, (void)resUnused5,
      (void)resUnused6, (void)stateDerivs;
  const int64_t nSpec = intPars[size::nSpec];
  VDIWIND6_RES_WORK(&nSpec, residuals, realPars, inputs, ownVars, localVars);
}

}  // namespace vdi
