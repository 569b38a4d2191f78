// The evaluation core of the four shading models.
#include "models/shading/shading_core.h"

#include <cmath>
#include <cstddef>

#include "models/shading/shading_positions.h"
#include "models/shading/shading_table.h"
#include "procedures/elementary.h"
#include "procedures/integer_power.h"
#include "procedures/perez.h"

namespace vdi {

using namespace shading;

namespace {

// Negative host sizes become 0 here, so loops and table offsets built from them see an empty
// range. For example, nFix = -3 gives 0 table rows.
int64_t notBelowZero(int64_t n) { return n < 0 ? 0 : n; }

// The argument of an arc cosine of a computed cosine, limited to -1..1 (a value
// that is not a number stays one).
double cosineInRange(double c) { return c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c); }

// One table factor: row position (SolTime - firstRowTime) / TStep, column
// iElev, 0 before the first and after the last row.
double tableFactor(const double *table, int64_t rows, const ShadingSizes &sizes, double position,
                   double iElev) {
  // The same zero is passed as both outer end values, and every argument goes by address because
  // the table routine takes pointers.
  const double rampEnd = 0.0;
  return interpShadeTable(table, &rows, &sizes.nElev, &position, &iElev, &rampEnd, &rampEnd);
}

// The sky diffuse of the cloud-cover models: isotropic below 1.5, Perez
// otherwise (also for a diffuseModel that is not a number).
void cloudCoverSky(const double *p, const ShadingInputs &x, double cosSlope, ShadingState &s) {
  // diffuseModel 0 or 1 selects the isotropic sky. Any value of 1.5 or more, including the upper
  // bound 2, selects Perez.
  if (p[par::diffuseModel] < 1.5) {
    // This is the isotropic view factor (1 + cos slope) / 2. A vertical facade has cos 90° = 0, so
    // it sees half of IDifHor.
    s.IDifSkyIn = (cosSlope + 1.0) * x.IDifHor * 0.5;
  } else {
    s.IDifSkyIn = perezDiffuseTilted(&p[par::heightAboveSea], &p[par::slopeFace], &x.Elev_in,
                                     &s.AngleIncFace, &x.IDifHor, &x.IDirNorm);
  }
}

// The VDI 2078 clear/overcast sky on the tilted facade.
void clearOvercastSky(const double *p, const ShadingInputs &x, double h, double b,
                      bool withReportedSum, ShadingState &s) {
  const double slope = p[par::slopeFace];
  const double sinH = em::sin(h), cosH = em::cos(h);
  const double sinB = em::sin(b), cosB = em::cos(b);
  // fb runs from 1 at ssw = 0, where (1 - 0.6) / 0.4 = 1, to 2.5 at ssw = 1, where 1 / 0.4 = 2.5.
  s.fb = (1.0 - 0.6 * em::pow(1.0 - x.ssw, 2.2)) / 0.4;
  if (withReportedSum) {
    // Both end branches give what the blend below gives at ssw = 0 or 1, since fb is 1 at ssw = 0.
    // They only skip the arithmetic.
    if (x.ssw == 0.0) {
      s.PdiffHorSsw = x.IDifHor0;
    } else if (x.ssw == 1.0) {
      s.PdiffHorSsw = x.IDifHor1;
    } else {
      s.PdiffHorSsw = x.ssw * x.IDifHor1 + (1.0 - x.ssw) * x.IDifHor0 * s.fb;
    }
  }
  // Capping the elevation at 21.5 bounds R180. It is -21 at elevation 0 and about -0.93 from 21.5
  // degrees upward.
  s.ysr = x.Elev_in > 21.5 ? 21.5 : x.Elev_in;
  s.R180 = -21.0 * (1.0 - 4.0 * s.ysr / 90.0);
  // Rwbl0 peaks at 6 for elevation 15. It falls to 0 at elevation 0 and at 30, and is 0 from 30
  // upward.
  s.Rwbl0 = x.Elev_in < 30.0 ? 6.0 * (1.0 - integerPower((x.Elev_in - 15.0) / 15.0, 2)) : 0.0;
  // The bowl is -6.5 at slope 40 and 0 at slopes -5 and 85. Positive values beyond that range are
  // clipped below, so Rwbl1 stays in -6.5..0.
  const double bowl = -6.5 * (1.0 - integerPower((slope - 40.0) / 45.0, 2));
  s.Rwbl1 = bowl < 0.0 ? bowl : 0.0;
  // fabs keeps the sine under the square root non-negative for any elevation between -180 and 180
  // degrees.
  s.Rwbl = (1.0 - slope / 180.0) * (s.Rwbl0 - 64.5 * std::sqrt(em::sin(std::fabs(h)))) + s.Rwbl1;
  s.Rwbln = 13.0 * (1.0 - em::cos(2.0 * b));
  const double azimuthDifference =
      std::fabs(p[par::azimutFace] - (x.Azimut_in + 180.0)) * p[par::deg2rad];
  s.CosX = sinH * cosB + em::cos(azimuthDifference) * (cosH * sinB);
  // CosX in -1..1 maps to (CosX + 0.7) / 1.7 in about -0.18..1 before squaring.
  s.Rx = integerPower((s.CosX + 0.7) / 1.7, 2) * (126.5 - 60.0 * sinH);
  // The four corrections are in percent, so the sum is divided by 100 to give a fraction that adds
  // to RdiffBed.
  s.Rcorr = (s.R180 + s.Rwbl + s.Rwbln + s.Rx) / 100.0;
  s.RdiffBed = 0.182 * ((kPi - slope * kPi / 180.0) * cosB + 1.178 * (cosB + 1.0) + sinB);
  const double clear = s.Rcorr + s.RdiffBed;
  // A negative clear-sky ratio is clipped to 0, so PdiffKlarF and IDifSkyIn never get a negative
  // clear part.
  s.RdiffKlar = clear > 0.0 ? clear : 0.0;
  s.PdiffKlarF1 = x.IDifHor1 * s.RdiffKlar;
  s.PdiffKlarF = x.ssw * s.PdiffKlarF1;
  s.PdiffBedF0 = s.RdiffBed * x.IDifHor0;
  s.PdiffBedF = s.fb * ((1.0 - x.ssw) * s.PdiffBedF0);
  // IDifSkyIn = ssw · IDifHor1 · RdiffKlar + fb · (1 - ssw) · RdiffBed · IDifHor0, the clear part
  // plus the overcast part.
  s.IDifSkyIn = s.PdiffBedF + s.PdiffKlarF;
}

// The control of the movable device and the two paths.
void control(const ShadingVariant &variant, const ShadingSizes &sizes, const double *p,
             const ShadingArrays &arrays, const ShadingInputs &x, ShadingState &s) {
  const bool cloudCover = variant.sky == ShadingSky::CloudCover;
  // The VDI 2078 models keep the row position of the last lookup in iTime.
  auto lookUp = [&](const double *table, int64_t rows, double firstRowTime) {
    const double position = (x.SolTime - firstRowTime) / p[par::TStep];
    if (!cloudCover) {
      // iTime ends as the position of the last table read. That is the transTot position on the
      // movable path and the transFix position otherwise. It is not formed when neither table is
      // read.
      s.iTime = position;
      s.formedITime = true;
    }
    return tableFactor(table, rows, sizes, position, s.iElev);
  };
  const bool retract = x.WindVel >= p[par::wLimit] || x.TAmb_in <= p[par::tLimit];
  // These resets make the flags describe this call only. With nCtrl = 0, fixedFactor stays 0, and
  // so does DirShadFix in the Blend rule.
  s.fixedFactor = 0.0;
  s.formedIFix = false;
  s.formedITime = false;
  if (sizes.nCtrl > 0) {
    s.fixedFactor = lookUp(arrays.transFix, sizes.nFix, p[par::transTminFix]);
    s.IFix = s.IDir_in * s.fixedFactor + p[par::DifShSkyFx] * s.IDifSkyIn + s.IDifGrdIn;
    s.formedIFix = true;
  }
  if (variant.control == ShadingControl::Blend) {
    s.DirShadFix = s.fixedFactor;
    // With nCtrl = 0 both rules take the movable path and give DirectShad = totalFactor and
    // skyFactor = DifShSky. Only the reported ctrl differs: 1 for Blend, 0 for SelfClosing.
    if (sizes.nCtrl == 0) {
      s.ctrl = 1.0;
      s.movablePath = true;
    } else if (retract || s.IFix <= p[par::rLimit]) {
      s.ctrl = 0.0;
      s.movablePath = false;
    } else {
      s.ctrl = x.ctrl_in;
      s.movablePath = x.ctrl_in > 0.0;
    }
  } else {
    if (sizes.nCtrl == 0) {
      s.ctrl = 0.0;
      s.movablePath = true;
    } else if (retract) {
      s.ctrl = 0.0;
      s.movablePath = false;
    } else if (s.IFix > p[par::rLimit]) {
      s.ctrl = 1.0;
      s.movablePath = true;
    } else {
      s.ctrl = x.ctrl_in;
      s.movablePath = x.ctrl_in > 0.0;
    }
  }
  s.formedDirShadAll = false;
  // The fixed path skips the transTot lookup entirely.
  if (!s.movablePath) {
    s.DirectShad = s.fixedFactor;
    s.skyFactor = p[par::DifShSkyFx];
    return;
  }
  s.totalFactor = lookUp(arrays.transTot, sizes.nTime, p[par::transTmin]);
  if (variant.control == ShadingControl::Blend) {
    s.DirShadAll = s.totalFactor;
    s.formedDirShadAll = true;
    // This is a linear blend. For example, fixed 0.8, total 0.2 and ctrl 0.25 give 0.8 · 0.75 +
    // 0.2 · 0.25 = 0.65.
    s.DirectShad = s.fixedFactor * (1.0 - s.ctrl) + s.totalFactor * s.ctrl;
    s.skyFactor = (1.0 - s.ctrl) * p[par::DifShSkyFx] + s.ctrl * p[par::DifShSky];
  } else {
    s.DirectShad = s.totalFactor;
    s.skyFactor = p[par::DifShSky];
  }
}

}  // namespace

ShadingSizes shadingSizes(const int64_t *intPars) {
  ShadingSizes sizes;
  const int64_t nSpec = intPars[size::nSpec];
  sizes.nCtrl = notBelowZero(intPars[size::nCtrl]);
  sizes.nTime = notBelowZero(intPars[size::nTime]);
  sizes.nFix = notBelowZero(intPars[size::nFix]);
  sizes.nElev = notBelowZero(intPars[size::nElev]);
  sizes.bands = notBelowZero(nSpec);
  // valid tests the raw values, while the fields above are already clamped. nCtrl takes no part in
  // validity.
  sizes.valid = nSpec >= 1 && intPars[size::nElev] >= 1 && intPars[size::nTime] >= 0 &&
                intPars[size::nFix] >= 0;
  return sizes;
}

ShadingArrays shadingArrays(const double *realPars, const ShadingSizes &sizes) {
  const size_t bands = static_cast<size_t>(sizes.bands);
  const size_t fixCells = static_cast<size_t>(sizes.nFix) * static_cast<size_t>(sizes.nElev);
  ShadingArrays a;
  // Layout after the scalars: splitDir and splitDiff of `bands` values each, then transFix of nFix
  // · nElev cells, then transTot. With bands 3, nFix 2 and nElev 4, the offsets from splitDir are
  // 0, 3, 6 and 14.
  a.splitDir = realPars + par::kScalarCount;
  a.splitDiff = a.splitDir + bands;
  a.transFix = a.splitDiff + bands;
  a.transTot = a.transFix + fixCells;
  return a;
}

void evaluateShading(const ShadingVariant &variant, const ShadingSizes &sizes,
                     const double *corePars, const ShadingArrays &arrays, const ShadingInputs &x,
                     bool withReportedSum, ShadingState &s) {
  const double *p = corePars;
  const double h = x.Elev_in * p[par::deg2rad];
  const double b = p[par::slopeFace] * p[par::deg2rad];
  const double cosB = em::cos(b);

  s.AzSun2Face = (x.Azimut_in + 180.0) - p[par::azimutFace];
  s.CosIncFace =
      em::sin(h) * cosB + em::sin(b) * (em::cos(s.AzSun2Face * p[par::deg2rad]) * em::cos(h));
  // Rounding can push the computed cosine just past ±1, which is why it is limited before the arc
  // cosine.
  s.AngleIncFace = em::acos(cosineInRange(s.CosIncFace)) * p[par::rad2deg];
  // At 90 degrees or more the sun is behind the facade, so the direct part is 0.
  s.IDir_in = s.AngleIncFace < 90.0 ? s.CosIncFace * x.IDirNorm : 0.0;
  if (variant.sky == ShadingSky::CloudCover) {
    cloudCoverSky(p, x, cosB, s);
  } else {
    clearOvercastSky(p, x, h, b, withReportedSum, s);
  }
  s.IDifGrdIn = (1.0 - cosB) * x.IDifRefl * 0.5;
  // With a single column the index is 0 and elevStep is not divided by. Otherwise, for example,
  // ElevMax 50, elevMin 20 and elevStep 10 give column 3.
  s.iElev = sizes.nElev == 1 ? 0.0 : (x.ElevMax_in - p[par::elevMin]) / p[par::elevStep];

  // control reads IDir_in, IDifSkyIn, IDifGrdIn and iElev, so it must come after they are formed.
  control(variant, sizes, p, arrays, x, s);

  s.IDirSurfOut = s.IDir_in * s.DirectShad;
  s.IDifSkyOut = s.IDifSkyIn * s.skyFactor;
  s.IDirOutTot = x.IDirNorm * s.DirectShad;
  s.IDifOutTot = s.IDifSkyOut + s.IDifGrdIn;
  s.QDirOutTot = s.IDirSurfOut * p[par::aWind];
  s.QDifOutTot = p[par::aWind] * s.IDifOutTot;
  s.GPart = s.IDifOutTot == 0.0 ? 0.0 : s.IDifGrdIn / s.IDifOutTot;
  switch (variant.clearShare) {
    case ShadingClearShare::CoverDividedBy100:
      // A negative SkyCover yields CPart 0.5. Otherwise, for example, SkyCover 40 gives 0.6.
      s.CPart = x.SkyCover < 0.0 ? 0.5 : x.SkyCover / (-100.0) + 1.0;
      break;
    case ShadingClearShare::CoverTimesHundredth:
      s.CPart = x.SkyCover < 0.0 ? 0.5 : x.SkyCover * (-0.01) + 1.0;
      break;
    case ShadingClearShare::ClearSkyShare:
      // PdiffKlarF is formed only by the clear/overcast sky, so this share is meaningful only with
      // that sky.
      s.CPart = s.IDifSkyIn == 0.0 ? 0.0 : s.PdiffKlarF / s.IDifSkyIn;
      break;
  }
  s.ITotOut = s.IDifOutTot + s.IDirSurfOut;
  // With nCtrl = 0 no IFix is formed, so IFixOut reports the total instead.
  s.IFixOut = sizes.nCtrl == 0 ? s.ITotOut : s.IFix;
}

void writeShadingBands(const ShadingSizes &sizes, const ShadingArrays &arrays,
                       const ShadingState &s, double *bandStart) {
  const size_t n = static_cast<size_t>(sizes.bands);
  double *QDifOut = bandStart + n * band::QDifOut;
  double *QDir_out = bandStart + n * band::QDir_out;
  double *IDifOut = bandStart + n * band::IDifOut;
  double *IDirOut = bandStart + n * band::IDirOut;
  // The band i value is the total times that band's split share. The four arrays sit at offsets
  // band::X · n from bandStart.
  for (size_t i = 0; i < n; ++i) {
    QDir_out[i] = s.QDirOutTot * arrays.splitDir[i];
    QDifOut[i] = s.QDifOutTot * arrays.splitDiff[i];
    IDirOut[i] = arrays.splitDir[i] * s.IDirOutTot;
    IDifOut[i] = arrays.splitDiff[i] * s.IDifOutTot;
  }
}

void writeShadingResiduals(const ShadingSizes &sizes, const ShadingArrays &arrays,
                           const ShadingState &s, double TAmb_in, const ShadingUnknowns &u,
                           double *residuals) {
  const size_t n = static_cast<size_t>(sizes.bands);
  const double *QDifOut = u.bandStart + n * band::QDifOut;
  const double *QDir_out = u.bandStart + n * band::QDir_out;
  const double *IDifOut = u.bandStart + n * band::IDifOut;
  const double *IDirOut = u.bandStart + n * band::IDirOut;
  // Row r is residuals[r - 1]; band i (1-based) has rows 4i .. 4i + 3.
  residuals[0] = TAmb_in - u.TAmb_out;
  residuals[1] = s.GPart - u.GPart;
  residuals[2] = s.CPart - u.CPart;
  for (size_t i = 0; i < n; ++i) {
    // For band i, counted from 0, the rows start at index 4i + 3. With n = 2, indices 0..2 are the
    // core rows, 3..6 are band 0, 7..10 are band 1, and 11 and 12 are ITotOut and IFixOut: 4n + 5
    // entries in all.
    double *rows = residuals + 4 * (i + 1) - 1;
    rows[0] = s.QDirOutTot * arrays.splitDir[i] - QDir_out[i];
    rows[1] = s.QDifOutTot * arrays.splitDiff[i] - QDifOut[i];
    rows[2] = arrays.splitDir[i] * s.IDirOutTot - IDirOut[i];
    rows[3] = arrays.splitDiff[i] * s.IDifOutTot - IDifOut[i];
  }
  residuals[4 * n + 3] = (s.IDifOutTot + s.IDirSurfOut) - u.ITotOut;
  // Without movable control this row ties the unknown IFixOut to the unknown ITotOut rather than
  // to a computed value.
  residuals[4 * n + 4] = sizes.nCtrl == 0 ? u.ITotOut - u.IFixOut : s.IFix - u.IFixOut;
}

}  // namespace vdi
