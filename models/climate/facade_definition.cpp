// VDI2078FACE's constant description: definition record and default attribute
// tables.
#include "models/climate/facade_positions.h"
#include "models/climate/facades.h"

namespace vdi {

namespace {

using namespace face;

constexpr int kCoreLinks = 8;

const BlockCounts kBlockCounts[] = {
    // nOwnVars, nStateVars, nInputs, nDiscreteVars, nLocalVars, nLinks, nRealPars, nGivenPars
    {own::kCount, 0, in::kCount, 0, loc::kCount, kCoreLinks, par::kScalarCount, kGivenScalarPars},
    {0, 0, 0, 0, 0, 0, 1, 1},  // pCoeff
    {1, 0, 0, 0, 1, 1, 0, 0},  // PGroundLeak, PressLnkCoeff, Out2SepLeak
    {0, 0, 0, 0, 0, 0, 1, 1},  // pLeakCoeff
};

const char* const kVariableNames[] = {
    // CORE own variables.
    "TAirWal", "TGroundWal", "TSkyWal", "TAirWdw", "TGroundWdw", "TSkyWdw", "TAirArb",
    "TGroundArb", "TSkyArb", "hOutside", "PGround", "TAirLeak", "XAirLeak", "HumAirLeak",
    "WindVelLoc", "IDiffRefl", "IDirWal", "IDifSkyWal", "IDifGrdWal", "IDirNormWind",
    "IDifWind0", "IDifWind1", "IDirArb", "IDifArb", "AzSun2Face", "AngleIncFace", "ElevSunWdw",
    "ElevSunArb", "AzSun2Arb", "AngleIncArb", "ssw_out",
    // CORE inputs.
    "PAir", "TAir", "TGround", "TSky", "XAir", "HumAir", "WindX", "WindY", "IDirNorm",
    "IDiffHor0", "IDiffHor1", "ElevSun", "AzimutSun", "ssw",
    // CORE locals.
    "WindDir", "WindVel", "IDirHor", "IDiffSky", "IDiffGrd", "ITotWal", "RdiffKlar", "RdiffBed",
    "ysr", "R180", "Rwbl0", "Rwbl1", "Rwbl", "Rwbln", "CosX", "Rx", "Rcorr", "PdiffKlarF",
    "Pdiff1KlarF", "PdiffBedF", "PdiffBedF0", "PdiffHorSsw", "fb", "PressCoeff",
    // CORE links.
    "ClimIn", "Out2Wall", "Out2TQWin", "Out2Wind", "Out2Arb", "Out2Leak", "Sun2Face", "VelLink",
    // The nLeak block: own variable, local, link.
    "PGroundLeak", "PressLnkCoeff", "Out2SepLeak"};
static_assert(countOf(kVariableNames) == own::kCount + in::kCount + loc::kCount + kCoreLinks + 3,
              "variable names");

const char* const kParameterNames[] = {
    "nWDir", "nLeak", "nLeak_nWDir",
    // CORE's given, then derived real parameters.
    "diffuseModel", "azimutFace", "slopeFace", "HeightAboveSea", "refPCoef", "groundReflCoeff",
    "givenHOutside", "deg2rad", "rad2deg",
    // The arrays of nWDir and nLeak_nWDir.
    "pCoeff", "pLeakCoeff"};
static_assert(countOf(kParameterNames) == facade_size::kCount + par::kScalarCount + 2,
              "parameter names");

// CORE variable numbers (1-based): own variables, then inputs.
constexpr int64_t ownNo(int i) { return i + 1; }
constexpr int64_t inNo(int i) { return own::kCount + i + 1; }

const int64_t kLinkLayout[] = {
    1, 2, 2, 1,  // assignment form
    // ClimIn: the clear/overcast weather record, member by member.
    kLinkRecordStart, 1, kLinkTypeCode, inNo(in::PAir), inNo(in::TAir), inNo(in::XAir),
    inNo(in::HumAir), inNo(in::TGround), inNo(in::TSky), inNo(in::WindX), inNo(in::WindY),
    inNo(in::IDirNorm), inNo(in::IDiffHor0), inNo(in::IDiffHor1), inNo(in::ElevSun),
    inNo(in::AzimutSun), inNo(in::ssw), 0,
    // Out2Wall.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::TAirWal), ownNo(own::TGroundWal),
    ownNo(own::TSkyWal), ownNo(own::hOutside), ownNo(own::IDirWal), ownNo(own::IDifSkyWal),
    ownNo(own::IDifGrdWal), 0,
    // Out2TQWin.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::TAirWdw), ownNo(own::TGroundWdw),
    ownNo(own::TSkyWdw), ownNo(own::hOutside), 0,
    // Out2Wind.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::TAirWal), ownNo(own::IDirNormWind),
    ownNo(own::IDifWind0), ownNo(own::IDifWind1), ownNo(own::IDiffRefl), ownNo(own::WindVelLoc),
    ownNo(own::ssw_out), 0,
    // Out2Arb.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::TAirArb), ownNo(own::IDirArb),
    ownNo(own::IDifArb), 0,
    // Out2Leak: four quantities without flows.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::PGround), kNoFlowMarker, ownNo(own::TAirLeak),
    kNoFlowMarker, ownNo(own::XAirLeak), kNoFlowMarker, ownNo(own::HumAirLeak), kNoFlowMarker, 0,
    // Sun2Face.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::AngleIncFace), ownNo(own::AzSun2Face), 0,
    // VelLink.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::WindVelLoc), 0,
    // Out2SepLeak, owned by nLeak: (block, number) pairs, the leak's own
    // PGroundLeak and CORE's TAirLeak, XAirLeak, HumAirLeak, each without flow.
    kLinkRecordStart, kLeakBlock, kLinkTypeCode, kLeakBlock, 1, 1, kNoFlowMarker, 1,
    ownNo(own::TAirLeak), 1, kNoFlowMarker, 1, ownNo(own::XAirLeak), 1, kNoFlowMarker, 1,
    ownNo(own::HumAirLeak), 1, kNoFlowMarker, 0,
    0};
static_assert(countOf(kLinkLayout) == 103, "link layout");

constexpr double kAbsZero = -273.16;

const Attribute kAttributes[] = {
    // Own variables.
    atLeast(20, kAbsZero),      // TAirWal
    atLeast(20, kAbsZero),      // TGroundWal
    atLeast(15, kAbsZero),      // TSkyWal
    atLeast(20, kAbsZero),      // TAirWdw
    atLeast(20, kAbsZero),      // TGroundWdw
    atLeast(15, kAbsZero),      // TSkyWdw
    atLeast(20, kAbsZero),      // TAirArb
    atLeast(20, kAbsZero),      // TGroundArb
    atLeast(15, kAbsZero),      // TSkyArb
    atLeast(9, 0),              // hOutside
    above(1325, 0),             // PGround
    atLeast(20, kAbsZero),      // TAirLeak
    atLeast(594, 0),            // XAirLeak
    atLeast(0.073, 0),          // HumAirLeak
    atLeast(1, 0),              // WindVelLoc
    atLeast(0, 0),              // IDiffRefl
    atLeast(0, 0),              // IDirWal
    atLeast(0, 0),              // IDifSkyWal
    atLeast(0, 0),              // IDifGrdWal
    atLeast(0, 0),              // IDirNormWind
    atLeast(0, 0),              // IDifWind0
    atLeast(0, 0),              // IDifWind1
    atLeast(0, 0),              // IDirArb
    atLeast(0, 0),              // IDifArb
    between(0, -360, 360),      // AzSun2Face
    between(0, -90, 90),        // AngleIncFace
    between(27, -90, 90),       // ElevSunWdw
    between(27, -90, 90),       // ElevSunArb
    between(0, -360, 360),      // AzSun2Arb
    between(0, -90, 90),        // AngleIncArb
    between(0, 0, 1),           // ssw_out
    // Inputs.
    above(1325, 0),             // PAir
    atLeast(20, kAbsZero),      // TAir
    atLeast(20, kAbsZero),      // TGround
    atLeast(15, kAbsZero),      // TSky
    atLeast(594, 0),            // XAir
    atLeast(0.073, 0),          // HumAir
    atLeast(1, 0),              // WindX
    atLeast(1, 0),              // WindY
    atLeast(0, 0),              // IDirNorm
    atLeast(0, 0),              // IDiffHor0
    atLeast(0, 0),              // IDiffHor1
    between(27, -90, 90),       // ElevSun
    between(26.05, -180, 180),  // AzimutSun
    between(0, 0, 1),           // ssw
    // Locals.
    between(0, 0, 360),         // WindDir
    atLeast(1, 0),              // WindVel
    atLeast(0, 0),              // IDirHor
    atLeast(0, 0),              // IDiffSky
    atLeast(0, 0),              // IDiffGrd
    atLeast(0, 0),              // ITotWal
    atLeast(0, 0),              // RdiffKlar
    atLeast(0, 0),              // RdiffBed
    unbounded(0),               // ysr
    unbounded(0),               // R180
    unbounded(0),               // Rwbl0
    unbounded(0),               // Rwbl1
    unbounded(0),               // Rwbl
    unbounded(0),               // Rwbln
    unbounded(0),               // CosX
    unbounded(0),               // Rx
    unbounded(0),               // Rcorr
    atLeast(0, 0),              // PdiffKlarF
    atLeast(0, 0),              // Pdiff1KlarF
    atLeast(0, 0),              // PdiffBedF
    atLeast(0, 0),              // PdiffBedF0
    atLeast(0, 0),              // PdiffHorSsw
    between(0, 0, 1),           // fb
    unbounded(0),               // PressCoeff
    // The nLeak block's arrays.
    above(1325, 0),             // PGroundLeak
    unbounded(0),               // PressLnkCoeff
    // Real parameters.
    between(2, 0, 2),           // diffuseModel
    between(0, 0, 360),         // azimutFace
    between(0, 0, 180),         // slopeFace
    atLeast(0, -1000),          // HeightAboveSea
    between(0, 0, 360),         // refPCoef
    between(0.2, 0, 1),         // groundReflCoeff
    unbounded(-1),              // givenHOutside
    above(0.0175, 0),           // deg2rad
    above(57.296, 0),           // rad2deg
    unbounded(0),               // pCoeff
    unbounded(0),               // pLeakCoeff
};
static_assert(countOf(kAttributes) == 82, "attribute entries");

char messageBuffer[kRangeMessageLength];

}  // namespace

const ModelDescription faceDescription = {
    "VDI2078FACE",
    countOf(facade::facadeBlockNames),
    1,  // nLeak_nWDir is derived
    facade::facadeBlockNames,
    kBlockCounts,
    kVariableNames,
    countOf(kVariableNames),
    kParameterNames,
    countOf(kParameterNames),
    kLinkLayout,
    countOf(kLinkLayout),
    kAttributes,
    countOf(kAttributes),
    facade::facadeSizeChecks,
    2,
    messageBuffer,
    facade::deriveFacadeSizes,
    facade::deriveFaceRealPars,
};

void VDI2078FACE_DEF(VDI_DEF_PARAMS) { writeModelDefinition(faceDescription, VDI_DEF_ARGS); }

}  // namespace vdi
