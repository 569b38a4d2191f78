// The four models' variable orders mapped onto the evaluation core.
#include "models/shading/shading_maps.h"

#include "models/shading/shading_positions.h"

namespace vdi {

using namespace shading;

// The four variants differ in sky model, control and how the clear-sky share is formed; the two
// cloud-cover variants differ only in that share, cover divided by 100 against cover times a
// hundredth.
const ShadingVariant kCfaVariant = {ShadingSky::CloudCover, ShadingControl::Blend,
                                    ShadingClearShare::CoverDividedBy100};
const ShadingVariant kCfcVariant = {ShadingSky::CloudCover, ShadingControl::Blend,
                                    ShadingClearShare::CoverTimesHundredth};
const ShadingVariant kShaVariant = {ShadingSky::ClearOvercast, ShadingControl::Blend,
                                    ShadingClearShare::ClearSkyShare};
// Only this variant closes by itself; the VDI2078SHADE_C evaluation and its Jacobian both run the
// core with it.
const ShadingVariant kShcVariant = {ShadingSky::ClearOvercast, ShadingControl::SelfClosing,
                                    ShadingClearShare::ClearSkyShare};

namespace {

// The inputs the cloud-cover models do not have, or the clear/overcast ones.
constexpr double kAbsent = 0.0;

// The clear/overcast models' inputs, from the positions of one model's order.
template <typename In>
ShadingInputs clearOvercastInputs(const double *v) {
  // One body serves both clear/overcast orders because each field is read through the model's own
  // In positions; the cloud-cover inputs IDifHor and SkyCover are set to kAbsent (0.0).
  ShadingInputs x;
  x.ctrl_in = v[In::ctrl_in];
  x.TAmb_in = v[In::TAmb_in];
  x.IDifHor = kAbsent;
  x.IDifHor0 = v[In::IDifHor0];
  x.IDifHor1 = v[In::IDifHor1];
  x.IDirNorm = v[In::IDirNorm];
  x.IDifRefl = v[In::IDifRefl];
  x.SkyCover = kAbsent;
  // ssw sits at position 10 for sha and 9 for shc, which lists it before SolTime, so the template
  // argument decides which slot is read.
  x.ssw = v[In::ssw];
  x.Azimut_in = v[In::Azimut_in];
  x.Elev_in = v[In::Elev_in];
  x.WindVel = v[In::WindVel];
  x.SolTime = v[In::SolTime];
  x.ElevMax_in = v[In::ElevMax_in];
  return x;
}

// The locals both sky models share, at one model's positions.
template <typename Loc>
void writeCommonLocals(const ShadingState &s, double *l) {
  l[Loc::DirectShad] = s.DirectShad;
  l[Loc::QDifOutTot] = s.QDifOutTot;
  l[Loc::QDirOutTot] = s.QDirOutTot;
  l[Loc::IDifOutTot] = s.IDifOutTot;
  l[Loc::IDirOutTot] = s.IDirOutTot;
  // IFix is written only when the evaluation formed it; otherwise that local keeps whatever value
  // it already held.
  if (s.formedIFix) l[Loc::IFix] = s.IFix;
  l[Loc::ctrl] = s.ctrl;
  l[Loc::IDir_in] = s.IDir_in;
  l[Loc::IDifSkyIn] = s.IDifSkyIn;
  l[Loc::CosIncFace] = s.CosIncFace;
  l[Loc::iElev] = s.iElev;
}

// The cloud-cover locals are the shared ones plus DirShadFix, always written, and DirShadAll,
// written only when it was formed.
template <typename Loc>
void writeCloudCoverLocals(const ShadingState &s, double *l) {
  writeCommonLocals<Loc>(s, l);
  l[Loc::DirShadFix] = s.DirShadFix;
  if (s.formedDirShadAll) l[Loc::DirShadAll] = s.DirShadAll;
}

// Adds the diffuse-model intermediates; PdiffHorSsw is left to the callers, since sha always
// writes it and shc only on request.
template <typename Loc>
void writeClearOvercastLocals(const ShadingState &s, double *l) {
  writeCommonLocals<Loc>(s, l);
  l[Loc::RdiffKlar] = s.RdiffKlar;
  l[Loc::RdiffBed] = s.RdiffBed;
  l[Loc::ysr] = s.ysr;
  l[Loc::R180] = s.R180;
  l[Loc::Rwbl0] = s.Rwbl0;
  l[Loc::Rwbl1] = s.Rwbl1;
  l[Loc::Rwbl] = s.Rwbl;
  l[Loc::Rwbln] = s.Rwbln;
  l[Loc::CosX] = s.CosX;
  l[Loc::Rx] = s.Rx;
  l[Loc::Rcorr] = s.Rcorr;
  l[Loc::PdiffKlarF] = s.PdiffKlarF;
  l[Loc::PdiffKlarF1] = s.PdiffKlarF1;
  l[Loc::PdiffBedF] = s.PdiffBedF;
  l[Loc::PdiffBedF0] = s.PdiffBedF0;
  l[Loc::fb] = s.fb;
  if (s.formedITime) l[Loc::iTime] = s.iTime;
}

// The quantities the residual forms hold as locals and the assignment forms
// publish as own variables.
template <typename Pos>
void writeFacadeValues(const ShadingState &s, double *v) {
  // The residual forms store these five quantities among their locals, the assignment forms among
  // their own variables, so the same writer runs on either array.
  v[Pos::IDirSurfOut] = s.IDirSurfOut;
  v[Pos::IDifSkyOut] = s.IDifSkyOut;
  v[Pos::IDifGrdIn] = s.IDifGrdIn;
  v[Pos::AzSun2Face] = s.AzSun2Face;
  v[Pos::AngleIncFace] = s.AngleIncFace;
}

}  // namespace

// Serves both cloud-cover models, since cfc::in is cfa::in; the clear/overcast inputs IDifHor0,
// IDifHor1 and ssw are set to kAbsent.
ShadingInputs cfInputs(const double *v) {
  ShadingInputs x;
  x.ctrl_in = v[cfa::in::ctrl_in];
  x.TAmb_in = v[cfa::in::TAmb_in];
  x.IDifHor = v[cfa::in::IDifHor];
  x.IDifHor0 = kAbsent;
  x.IDifHor1 = kAbsent;
  x.IDirNorm = v[cfa::in::IDirNorm];
  x.IDifRefl = v[cfa::in::IDifRefl];
  x.SkyCover = v[cfa::in::SkyCover];
  x.ssw = kAbsent;
  x.Azimut_in = v[cfa::in::Azimut_in];
  x.Elev_in = v[cfa::in::Elev_in];
  x.WindVel = v[cfa::in::WindVel];
  x.SolTime = v[cfa::in::SolTime];
  x.ElevMax_in = v[cfa::in::ElevMax_in];
  return x;
}

ShadingInputs shaInputs(const double *inputs) { return clearOvercastInputs<sha::in>(inputs); }
ShadingInputs shcInputs(const double *inputs) { return clearOvercastInputs<shc::in>(inputs); }

void writeCfaLocals(const ShadingState &s, double *localVars) {
  writeCloudCoverLocals<cfa::loc>(s, localVars);
}

// Unlike cfa, cfc keeps the facade values as locals, because its own variables hold only TAmb_out,
// ITotOut, IFixOut, GPart and CPart.
void writeCfcLocals(const ShadingState &s, double *localVars) {
  writeCloudCoverLocals<cfc::loc>(s, localVars);
  writeFacadeValues<cfc::loc>(s, localVars);
}

void writeShaLocals(const ShadingState &s, double *localVars) {
  writeClearOvercastLocals<sha::loc>(s, localVars);
  localVars[sha::loc::PdiffHorSsw] = s.PdiffHorSsw;
}

// The Jacobian passes false, so PdiffHorSsw is written only by calls that pass true.
void writeShcLocals(const ShadingState &s, bool withReportedSum, double *localVars) {
  writeClearOvercastLocals<shc::loc>(s, localVars);
  writeFacadeValues<shc::loc>(s, localVars);
  if (withReportedSum) localVars[shc::loc::PdiffHorSsw] = s.PdiffHorSsw;
}

// TAmb_out is a copy of the TAmb_in argument, not a value from the state; the other own variables
// come from the evaluated state.
void writeCfaOwn(const ShadingState &s, double TAmb_in, double *o) {
  o[cfa::own::TAmb_out] = TAmb_in;
  o[cfa::own::ITotOut] = s.ITotOut;
  o[cfa::own::IFixOut] = s.IFixOut;
  o[cfa::own::GPart] = s.GPart;
  o[cfa::own::CPart] = s.CPart;
  writeFacadeValues<cfa::own>(s, o);
}

// Same values as writeCfaOwn, but sha's own order puts GPart and CPart before ITotOut; the named
// positions take care of that.
void writeShaOwn(const ShadingState &s, double TAmb_in, double *o) {
  o[sha::own::TAmb_out] = TAmb_in;
  o[sha::own::GPart] = s.GPart;
  o[sha::own::CPart] = s.CPart;
  o[sha::own::ITotOut] = s.ITotOut;
  o[sha::own::IFixOut] = s.IFixOut;
  writeFacadeValues<sha::own>(s, o);
}

}  // namespace vdi
