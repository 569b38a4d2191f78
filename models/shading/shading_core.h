// The evaluation core shared by the four shading models: the sun on the facade,
// the unshaded irradiance, the table factors, the control of the movable device
// and the shaded outputs.  Each model maps its own variable order onto these
// records; the sky model and the control rule are switches.
#pragma once

#include <cstdint>

namespace vdi {

// Sky diffuse on the facade: isotropic or Perez from one diffuse input and the
// cloud cover, or the VDI 2078 clear/overcast chain from two diffuse inputs and
// the sunshine probability.
enum class ShadingSky { CloudCover, ClearOvercast };
// Blend: the device closes by ctrl_in (fractions blend fixed and closed) and
// only while IFix exceeds rLimit.  SelfClosing: on/off, and the device closes
// by itself while IFix exceeds rLimit.
enum class ShadingControl { Blend, SelfClosing };
// CPart from the cloud cover as SkyCover / (-100) + 1 or SkyCover (-0.01) + 1,
// or the clear-sky share of the sky diffuse.
enum class ShadingClearShare { CoverDividedBy100, CoverTimesHundredth, ClearSkyShare };

struct ShadingVariant {
  ShadingSky sky;
  ShadingControl control;
  ShadingClearShare clearShare;
};

// The sizes as the evaluation uses them.  valid is false when nSpec < 1,
// nElev < 1, nTime < 0 or nFix < 0: the band count, the table rows and the
// table columns are then taken as 0 where they are negative, and a negative
// nCtrl counts as 0 throughout.
struct ShadingSizes {
  int64_t nCtrl, nTime, nFix, nElev, bands;
  bool valid;
};
ShadingSizes shadingSizes(const int64_t *intPars);

// The arrays that follow CORE's scalars in realPars; a table of no rows or no
// columns is never read.
struct ShadingArrays {
  const double *splitDir;
  const double *splitDiff;
  const double *transFix;
  const double *transTot;
};
ShadingArrays shadingArrays(const double *realPars, const ShadingSizes &sizes);

struct ShadingInputs {
  double ctrl_in, TAmb_in, IDifHor, IDifHor0, IDifHor1, IDirNorm, IDifRefl, SkyCover, ssw,
      Azimut_in, Elev_in, WindVel, SolTime, ElevMax_in;
};

// Every quantity of one evaluation.  The flags tell which of the locals that
// are written only on some paths this call formed.
struct ShadingState {
  // Geometry and unshaded irradiance on the facade.
  double AzSun2Face, CosIncFace, AngleIncFace, IDir_in, IDifSkyIn, IDifGrdIn, iElev;
  // The VDI 2078 clear/overcast sky.
  double fb, PdiffHorSsw, ysr, R180, Rwbl0, Rwbl1, Rwbl, Rwbln, CosX, Rx, Rcorr, RdiffBed,
      RdiffKlar, PdiffKlarF1, PdiffKlarF, PdiffBedF0, PdiffBedF;
  // Control and shading factors.
  double ctrl, DirectShad, IFix, DirShadFix, DirShadAll, iTime;
  double fixedFactor, totalFactor, skyFactor;
  bool movablePath, formedIFix, formedDirShadAll, formedITime;
  // Shaded outputs.
  double IDirSurfOut, IDifSkyOut, IDirOutTot, IDifOutTot, QDirOutTot, QDifOutTot, GPart, CPart,
      ITotOut, IFixOut;
};

// One evaluation.  corePars are the 17 CORE scalars; diffuseModel and
// heightAboveSea are read only by the cloud-cover sky.  PdiffHorSsw is formed
// only when withReportedSum is set (the evaluation does, the Jacobian does
// not).
void evaluateShading(const ShadingVariant &variant, const ShadingSizes &sizes,
                     const double *corePars, const ShadingArrays &arrays, const ShadingInputs &x,
                     bool withReportedSum, ShadingState &s);

// The four band arrays (QDifOut, QDir_out, IDifOut, IDirOut, each of
// sizes.bands values, stored one after the other from bandStart).
void writeShadingBands(const ShadingSizes &sizes, const ShadingArrays &arrays,
                       const ShadingState &s, double *bandStart);

// The unknowns of the residual-form models: CORE's five and the band arrays.
struct ShadingUnknowns {
  double TAmb_out, ITotOut, IFixOut, GPart, CPart;
  const double *bandStart;  // QDifOut, QDir_out, IDifOut, IDirOut
};
// The 4 bands + 5 residual rows, in their row order.
void writeShadingResiduals(const ShadingSizes &sizes, const ShadingArrays &arrays,
                           const ShadingState &s, double TAmb_in, const ShadingUnknowns &u,
                           double *residuals);

}  // namespace vdi
