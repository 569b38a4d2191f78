// Positions (0-based) of the four shading models' sizes, real parameters, own
// variables, inputs and locals in the host's arrays, in the order of the
// definitions' names.  The real parameters and the given sizes stand at the
// same places in all four models.
#pragma once

#include <cstdint>

#include "models/angle_constants.h"

namespace vdi {
namespace shading {

// intPars: the given sizes, then the derived ones.
namespace size {
enum : int {
  nCtrl,
  nTime,
  nFix,
  nElev,
  nSpec,
  kGivenCount,
  // VDISHADECF_A, VDISHADECF_C, VDI2078SHADE_A.
  nFix_nElev = kGivenCount,
  nTime_nElev,
  // VDI2078SHADE_C: Three before the two products.
  Three = kGivenCount,
  ThreeFix_nElev,
  ThreeTime_nElev,
};
}  // namespace size
constexpr int64_t kThree = 3;

// realPars: the 17 CORE scalars, then splitDir(nSpec), splitDiff(nSpec),
// transFix(nFix_nElev), transTot(nTime_nElev).
namespace par {
enum : int {
  diffuseModel,
  aWind,
  slopeFace,
  azimutFace,
  heightAboveSea,
  transTmin,
  transTminFix,
  TStep,
  elevMin,
  elevStep,
  wLimit,
  tLimit,
  rLimit,
  DifShSky,
  DifShSkyFx,
  deg2rad,
  rad2deg,
  kScalarCount,
};
}  // namespace par
constexpr int kGivenScalars = par::deg2rad;  // the first 15 are given
constexpr double kPi = angles::kPi;

// The four band arrays of the own variables, in name order, after CORE's own
// variables: QDifOut, QDir_out, IDifOut, IDirOut.
namespace band {
enum : int { QDifOut, QDir_out, IDifOut, IDirOut, kCount };
}  // namespace band

// ---------------------------------------------------------------------------
// Per model: own variables, inputs and locals, each a type so that code shared
// by the models can take one model's order as a template argument.

// The locals that open both cloud-cover models' lists (DirectShad .. ctrl);
// each model's own locals follow them.
struct cloudCoverLoc {
  enum : int {
    DirectShad,
    DirShadFix,
    DirShadAll,
    QDifOutTot,
    QDirOutTot,
    IDifOutTot,
    IDirOutTot,
    IFix,
    ctrl,
    kCount
  };
};

// VDISHADECF_A (index 10).
namespace cfa {
struct own {
  enum : int {
    TAmb_out,
    ITotOut,
    IFixOut,
    IDirSurfOut,
    IDifSkyOut,
    IDifGrdIn,
    GPart,
    CPart,
    AzSun2Face,
    AngleIncFace,
    kCount
  };
};
struct in {
  enum : int {
    ctrl_in,
    TAmb_in,
    IDifHor,
    IDirNorm,
    IDifRefl,
    SkyCover,
    Azimut_in,
    Elev_in,
    WindVel,
    SolTime,
    ElevMax_in,
    kCount
  };
};
struct loc : cloudCoverLoc {
  enum : int {
    IDir_in = cloudCoverLoc::kCount,
    IDifSkyIn,
    CosIncFace,
    iElev,
    kCount
  };
};
}  // namespace cfa

// VDISHADECF_C (index 11).
namespace cfc {
struct own {
  enum : int { TAmb_out, ITotOut, IFixOut, GPart, CPart, kCount };
};
using in = cfa::in;
struct loc : cloudCoverLoc {
  enum : int {
    IDirSurfOut = cloudCoverLoc::kCount,
    IDir_in,
    IDifSkyIn,
    IDifSkyOut,
    IDifGrdIn,
    AzSun2Face,
    AngleIncFace,
    CosIncFace,
    iElev,
    kCount
  };
};
}  // namespace cfc

// The locals that open both clear/overcast models' lists (DirectShad .. fb);
// each model's own locals follow them.
struct clearOvercastLoc {
  enum : int {
    DirectShad,
    QDifOutTot,
    QDirOutTot,
    IDifOutTot,
    IDirOutTot,
    IFix,
    ctrl,
    RdiffKlar,
    RdiffBed,
    ysr,
    R180,
    Rwbl0,
    Rwbl1,
    Rwbl,
    Rwbln,
    CosX,
    Rx,
    Rcorr,
    PdiffKlarF,
    PdiffKlarF1,
    PdiffBedF,
    PdiffBedF0,
    PdiffHorSsw,
    fb,
    kCount
  };
};

// VDI2078SHADE_A (index 4).
namespace sha {
struct own {
  enum : int {
    TAmb_out,
    GPart,
    CPart,
    ITotOut,
    IFixOut,
    IDirSurfOut,
    IDifSkyOut,
    IDifGrdIn,
    AzSun2Face,
    AngleIncFace,
    kCount
  };
};
struct in {
  enum : int {
    ctrl_in,
    TAmb_in,
    IDifHor0,
    IDifHor1,
    IDirNorm,
    IDifRefl,
    Azimut_in,
    Elev_in,
    WindVel,
    SolTime,
    ssw,
    ElevMax_in,
    kCount
  };
};
struct loc : clearOvercastLoc {
  enum : int {
    IDir_in = clearOvercastLoc::kCount,
    IDifSkyIn,
    CosIncFace,
    iTime,
    iElev,
    kCount
  };
};
}  // namespace sha

// VDI2078SHADE_C (index 5): ssw before SolTime among the inputs.
namespace shc {
using own = cfc::own;
struct in {
  enum : int {
    ctrl_in,
    TAmb_in,
    IDifHor0,
    IDifHor1,
    IDirNorm,
    IDifRefl,
    Azimut_in,
    Elev_in,
    WindVel,
    ssw,
    SolTime,
    ElevMax_in,
    kCount
  };
};
struct loc : clearOvercastLoc {
  enum : int {
    IDirSurfOut = clearOvercastLoc::kCount,
    IDir_in,
    IDifSkyIn,
    IDifSkyOut,
    IDifGrdIn,
    AzSun2Face,
    AngleIncFace,
    CosIncFace,
    iTime,
    iElev,
    kCount
  };
};
}  // namespace shc

// 1-based number of a position, as link members, residual rows and Jacobian
// columns count.
constexpr int64_t numberOf(int position) { return position + 1; }

}  // namespace shading
}  // namespace vdi
