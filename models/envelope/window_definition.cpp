// VDIWIND6's constant description: definition record, default attribute tables
// and the size check of preparation.
#include "frame/model_records.h"
#include "models/envelope/window.h"
#include "models/envelope/window_positions.h"

namespace vdi {

namespace {

using namespace window;

const char* const kBlockNames[] = {"CORE", "nSpec"};

constexpr int64_t kLinkCount = 8;
constexpr int64_t kDerivedParCount = par::kCount - par::kGivenCount;

const BlockCounts kBlockCounts[] = {
    // nOwnVars, nStateVars, nInputs, nDiscreteVars, nLocalVars, nLinks, nRealPars, nGivenPars
    {own::kScalarCount, 0, in::kScalarCount, 1, loc::kScalarCount - 1, kLinkCount, par::kCount,
     par::kGivenCount},
    {own::kBandArrays, 0, in::kBandArrays, 0, loc::kBandArrays, 0, 0, 0},
};

const char* const kVariableNames[] = {
    // CORE: own variables, inputs, the discrete variable, locals, links.
    "QA", "QB", "QABackCv", "QBBackCv",
    "AzimutSun", "ElevSun", "WindVel", "GPart", "CPart", "schedShading", "TASurf", "TBSurf",
    "TAAir", "TBAir",
    "On",
    "G", "f_diff", "hPanes", "aConv", "T_normA", "T_normB", "Ts_dirA", "Ts_dirB", "Ts_cl",
    "Ti_Dir", "xA", "xB", "AzSun2Wind", "AngleInc", "AIA", "AIB", "FThruADir", "FThruBDir",
    "FDiffClear", "FDiffOpaque", "FDiffGround", "FThruADiff", "FThruBDiff", "QSolar", "QSolar1",
    "QGlassTransm", "QFrameTransm", "QTransm", "QAbsFrA", "QAbsFrB", "QAbsBFrB", "QAbsAFrA",
    "QAAbsorb", "QBAbsorb", "QAbsAFrame", "QAbsBFrame", "QAtot", "QBtot", "RThruARef",
    "RThruBRef", "RThruCurrA", "ShadingOn", "reflFractA",
    "VDIFacs", "TQOutside", "TQOutBackCv", "TQInside", "TQInBackCv", "SunPosition",
    "CtrlShading", "VelLink",
    // nSpec: own variables, inputs, locals.
    "RADirOut", "RBDirOut", "RADiffOut", "RBDiffOut",
    "RADirIn", "RBDirIn", "RADiffIn", "RBDiffIn",
    "T", "IAMDA", "IAMDB", "ReflADiff", "ReflBDiff", "RA2BDir", "RB2ADir", "RA2BDiff",
    "RB2ADiff"};
static_assert(countOf(kVariableNames) == 83, "variable names");

const char* const kParameterNames[] = {
    // Size parameter.
    "nSpec",
    // Given real parameters.
    "multF", "multB", "G_0", "Tv_0", "h_0", "aConv_0", "G_dir", "G_diff", "Tv_dir", "Tv_diff",
    "h_1", "aConv_1", "aOutside", "a", "frameRat", "h_frame", "reflAFrame", "reflBFrame",
    "slopeWind", "azimutWind", "ShadePos", "nPanes", "solarCtrl", "SensorSide", "wShadLimit",
    "tShadLimit", "ctrlAngle", "ctrlLevel", "lumeffdr", "lumeffdf",
    // Derived real parameters.
    "A0", "A1", "A2", "A3", "A4", "A5", "A6", "Ts_gr", "Ts_op", "Ti_Diff", "T_0", "T_Dir",
    "T_Diff", "aFrame", "aGlass", "deg2rad", "rad2deg", "RelShadePos", "bOutside", "rA", "rB",
    "reflMin_0", "reflMin_1", "U_0", "U_1", "hp_0", "hp_1", "fFrA_0", "fFrA_1", "fFrB_0",
    "fFrB_1", "xFrA_0", "xFrA_1", "xFrB_0", "xFrB_1", "absInFrA_0", "absInFrA_1", "absOtFrB_0",
    "absOtFrB_1", "reflFrA_0", "reflFrA_1", "reflFrB_0", "reflFrB_1"};
static_assert(countOf(kParameterNames) == 1 + par::kCount, "parameter names");
static_assert(kDerivedParCount == 43, "derived parameters");

// CORE variable numbers: own variables first, then the inputs.
constexpr int64_t ownNumber(int position) { return oneBased(position); }
constexpr int64_t inputNumber(int position) { return own::kScalarCount + oneBased(position); }

const int64_t kLinkLayout[] = {
    1, 0,  // residual form
    // VDIFacs: the ground and clear-sky shares of the diffuse irradiation.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::GPart), inputNumber(in::CPart), 0,
    // TQOutside: side-A surface temperature with the heat flow QA into the window.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::TASurf), kFlowInMarker,
    ownNumber(own::QA), 0,
    // TQOutBackCv: side-A air with the back flow held at 0.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::TAAir), kBackFlowMarker,
    ownNumber(own::QABackCv), 0,
    // TQInside.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::TBSurf), kFlowInMarker,
    ownNumber(own::QB), 0,
    // TQInBackCv.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::TBAir), kBackFlowMarker,
    ownNumber(own::QBBackCv), 0,
    // SunPosition: elevation, then azimuth.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::ElevSun), inputNumber(in::AzimutSun), 0,
    // CtrlShading.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::schedShading), 0,
    // VelLink.
    kLinkRecordStart, 1, kLinkTypeCode, inputNumber(in::WindVel), 0,
    0};
static_assert(countOf(kLinkLayout) == 53, "link layout");

constexpr double kAbsZero = -273.16;
constexpr Attribute kHeatFlow = unbounded(0.0);
constexpr Attribute kTemperature = atLeast(20.0, kAbsZero);
constexpr Attribute kShare = between(0.0, 0.0, 1.0);
constexpr Attribute kFactor = between(0.8, 0.0, 1.0);
constexpr Attribute kRadiation = atLeast(0.0, 0.0);
constexpr Attribute kFlow = unbounded(1.0);
constexpr Attribute kTransmittance = between(0.87, 0.0, 1.0);
constexpr Attribute kConductance = above(3.1, 0.0);
constexpr Attribute kDerivedOne = atLeast(1.0, 0.0);

const Attribute kAttributes[] = {
    // Own variables.
    kHeatFlow, kHeatFlow, kHeatFlow, kHeatFlow,  // QA, QB, QABackCv, QBBackCv
    // Inputs.
    between(97, 0, 360),  // AzimutSun
    between(19, 0, 90),   // ElevSun
    atLeast(1, 0),        // WindVel
    kShare, kShare, kShare,  // GPart, CPart, schedShading
    kTemperature, kTemperature, kTemperature, kTemperature,  // TASurf, TBSurf, TAAir, TBAir
    // Discrete variable.
    between(1, 0, 1),  // On
    // CORE locals.
    between(0.87, 0, 1),   // G
    between(0, 0, 1),      // f_diff
    kConductance,          // hPanes
    between(0.25, 0, 1),   // aConv
    kFactor, kFactor, kFactor, kFactor, kFactor, kFactor,  // T_normA .. Ti_Dir
    {0.12, kStrictBound, 0.0, kBound, 1.0},  // xA
    {0.87, kStrictBound, 0.0, kBound, 1.0},  // xB
    between(97, 0, 360),   // AzSun2Wind
    between(45, 0, 90),    // AngleInc
    between(45, 0, 180), between(45, 0, 180),  // AIA, AIB
    kShare, kShare, kShare, kShare, kShare, kShare, kShare,  // FThruADir .. FThruBDiff
    above(1, 0), above(1, 0),  // QSolar, QSolar1
    kFlow, kFlow, kFlow,       // QGlassTransm, QFrameTransm, QTransm
    kHeatFlow, kHeatFlow, kHeatFlow, kHeatFlow, kHeatFlow,  // QAbsFrA .. QAAbsorb
    kHeatFlow, kHeatFlow, kHeatFlow, kHeatFlow, kHeatFlow,  // QBAbsorb .. QBtot
    kRadiation, kRadiation, kRadiation,  // RThruARef, RThruBRef, RThruCurrA
    kShare,                              // ShadingOn
    kRadiation,                          // reflFractA
    // Band arrays: own variables and inputs.
    kRadiation, kRadiation, kRadiation, kRadiation,  // RADirOut .. RBDiffOut
    kRadiation, kRadiation, kRadiation, kRadiation,  // RADirIn .. RBDiffIn
    // Band arrays: locals.
    between(0.81, 0, 1),                       // T
    between(0.85, 0, 1), between(0.85, 0, 1),  // IAMDA, IAMDB
    kShare, kShare,                            // ReflADiff, ReflBDiff
    kRadiation, kRadiation, kRadiation, kRadiation,  // RA2BDir .. RB2ADiff
    // Given real parameters.
    atLeast(1, 1), atLeast(1, 1),    // multF, multB
    kTransmittance, kTransmittance,  // G_0, Tv_0
    {3.1, kStrictBound, 0.0, kBound, 5.9},  // h_0
    between(0.1, 0, 1),                     // aConv_0
    kTransmittance, kTransmittance, kTransmittance, kTransmittance,  // G_dir .. Tv_diff
    {3.1, kStrictBound, 0.0, kBound, 5.9},  // h_1
    between(0.5, 0, 1),                     // aConv_1
    between(1, 0, 1),                       // aOutside
    above(1, 0),                            // a
    between(0.1, 0, 1),                     // frameRat
    above(2, 0),                            // h_frame
    {0.6, kStrictBound, 0.0, kBound, 1.0},  // reflAFrame
    {0.6, kStrictBound, 0.0, kBound, 1.0},  // reflBFrame
    between(90, 0, 180),                    // slopeWind
    between(90, 0, 360),                    // azimutWind
    atLeast(0, 0),                          // ShadePos
    atLeast(1, 1),                          // nPanes
    between(0, 0, 1),                       // solarCtrl
    between(2, 1, 2),                       // SensorSide
    atLeast(8000, 0),                       // wShadLimit
    atLeast(0, kAbsZero),                   // tShadLimit
    between(0, 0, 180),                     // ctrlAngle
    atLeast(0, 0),                          // ctrlLevel
    atLeast(115, 0), atLeast(115, 0),       // lumeffdr, lumeffdf
    // Derived real parameters.
    between(0.918, -1, 1),     // A0
    between(0.000221, -1, 1),  // A1
    between(-2.75e-05, -1, 1), // A2
    between(-3.82e-07, -1, 1), // A3
    between(5.83e-08, -1, 1),  // A4
    between(-1.15e-09, -1, 1), // A5
    between(4.74e-12, -1, 1),  // A6
    kFactor, kFactor, kFactor, kFactor,  // Ts_gr, Ts_op, Ti_Diff, T_0
    between(0.3, 0, 1),                  // T_Dir
    between(0.25, 0, 1),                 // T_Diff
    atLeast(0.1, 0),                     // aFrame
    atLeast(1, 0),                       // aGlass
    above(0.0175, 0),                    // deg2rad
    above(57.296, 0),                    // rad2deg
    kShare, kShare,                      // RelShadePos, bOutside
    {0.04, kStrictBound, 0.0, kBound, 1.0},  // rA
    {0.13, kStrictBound, 0.0, kBound, 1.0},  // rB
    kShare, kShare,                          // reflMin_0, reflMin_1
    kDerivedOne, kDerivedOne, kDerivedOne, kDerivedOne,  // U_0, U_1, hp_0, hp_1
    kDerivedOne, kDerivedOne, kDerivedOne, kDerivedOne,  // fFrA_0 .. fFrB_1
    kDerivedOne, kDerivedOne, kDerivedOne, kDerivedOne,  // xFrA_0 .. xFrB_1
    kHeatFlow, kHeatFlow, kHeatFlow, kHeatFlow,  // absInFrA_0 .. absOtFrB_1
    kHeatFlow, kHeatFlow, kHeatFlow, kHeatFlow,  // reflFrA_0 .. reflFrB_1
};
static_assert(countOf(kAttributes) == 148, "attribute entries");

const SizeCheck kSizeChecks[] = {
    {oneBased(size::nSpec), 1, 2, "The value nSpec=",
     " goes beyond limits. Valid range is 1<=nSpec<=2"},
};

char rangeMessage[kRangeMessageLength];

void deriveRealPars(int64_t*, double* realPars) {
  VDIWIND6_PREP_DERIVED(realPars);
}

const ModelDescription kWindowModel = {
    "VDIWIND6",
    countOf(kBlockNames),
    0,
    kBlockNames,
    kBlockCounts,
    kVariableNames,
    countOf(kVariableNames),
    kParameterNames,
    countOf(kParameterNames),
    kLinkLayout,
    countOf(kLinkLayout),
    kAttributes,
    countOf(kAttributes),
    kSizeChecks,
    countOf(kSizeChecks),
    rangeMessage,
    nullptr,  // no derived sizes
    deriveRealPars,
};

}  // namespace

void VDIWIND6_DEF(VDI_DEF_PARAMS) { writeModelDefinition(kWindowModel, VDI_DEF_ARGS); }

void VDIWIND6_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(kWindowModel, prepMode, intPars, realPars);
}

}  // namespace vdi
