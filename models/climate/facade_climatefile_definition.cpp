// VDI2078FACECLIMATEFILE's constant description: definition record and default
// attribute tables.
#include "models/climate/facade_positions.h"
#include "models/climate/facades.h"

namespace vdi {

namespace {

using namespace facecf;

constexpr int kCoreLinks = 9;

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
    "WindVelLoc", "SkyCoverOut", "IDiffRefl", "IDirWal", "IDifSkyWal", "IDifGrdWal",
    "IDirNormWind", "IDifWind", "IDirArb", "IDifArb", "AzSun2Face", "AngleIncFace", "ElevSunWdw",
    "ElevSunArb", "AzSun2Arb", "AngleIncArb",
    // CORE inputs.
    "PAir", "TAir", "TGround", "TSky", "XAir", "HumAir", "WindX", "WindY", "SkyCoverIn",
    "IDirNorm", "IDiffHor", "ElevSun", "AzimutSun", "ReflGround",
    // CORE locals.
    "WindDir", "WindVel", "IDirHor", "IDiffSky", "IDiffGrd", "ITotWal", "PressCoeff",
    // CORE links.
    "ClimIn", "ReflGrdLink", "Out2Wall", "Out2TQWin", "Out2Wind", "Out2Arb", "Out2Leak",
    "Sun2Face", "VelLink",
    // The nLeak block: own variable, local, link.
    "PGroundLeak", "PressLnkCoeff", "Out2SepLeak"};
static_assert(countOf(kVariableNames) == own::kCount + in::kCount + loc::kCount + kCoreLinks + 3,
              "variable names");

const char* const kParameterNames[] = {
    "nWDir", "nLeak", "nLeak_nWDir",
    // CORE's given, then derived real parameters.
    "diffuseModel", "azimutFace", "slopeFace", "HeightAboveSea", "refPCoef", "givenHOutside",
    "deg2rad", "rad2deg",
    // The arrays of nWDir and nLeak_nWDir.
    "pCoeff", "pLeakCoeff"};
static_assert(countOf(kParameterNames) == facade_size::kCount + par::kScalarCount + 2,
              "parameter names");

// CORE variable numbers (1-based): own variables, then inputs.
constexpr int64_t ownNo(int i) { return i + 1; }
constexpr int64_t inNo(int i) { return own::kCount + i + 1; }

const int64_t kLinkLayout[] = {
    1, 2, 2, 1,  // assignment form
    // ClimIn: the cloud-cover weather record, member by member.
    kLinkRecordStart, 1, kLinkTypeCode, inNo(in::PAir), inNo(in::TAir), inNo(in::XAir),
    inNo(in::HumAir), inNo(in::TGround), inNo(in::TSky), inNo(in::WindX), inNo(in::WindY),
    inNo(in::IDirNorm), inNo(in::IDiffHor), inNo(in::ElevSun), inNo(in::AzimutSun),
    inNo(in::SkyCoverIn), 0,
    // ReflGrdLink.
    kLinkRecordStart, 1, kLinkTypeCode, inNo(in::ReflGround), 0,
    // Out2Wall.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::TAirWal), ownNo(own::TGroundWal),
    ownNo(own::TSkyWal), ownNo(own::hOutside), ownNo(own::IDirWal), ownNo(own::IDifSkyWal),
    ownNo(own::IDifGrdWal), 0,
    // Out2TQWin.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::TAirWdw), ownNo(own::TGroundWdw),
    ownNo(own::TSkyWdw), ownNo(own::hOutside), 0,
    // Out2Wind.
    kLinkRecordStart, 1, kLinkTypeCode, ownNo(own::TAirWal), ownNo(own::IDirNormWind),
    ownNo(own::IDifWind), ownNo(own::IDiffRefl), ownNo(own::WindVelLoc), ownNo(own::SkyCoverOut),
    0,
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
static_assert(countOf(kLinkLayout) == 106, "link layout");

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
    between(-1, -1, 100),       // SkyCoverOut
    atLeast(0, 0),              // IDiffRefl
    atLeast(0, 0),              // IDirWal
    atLeast(0, 0),              // IDifSkyWal
    atLeast(0, 0),              // IDifGrdWal
    atLeast(0, 0),              // IDirNormWind
    atLeast(0, 0),              // IDifWind
    atLeast(0, 0),              // IDirArb
    atLeast(0, 0),              // IDifArb
    between(0, -360, 360),      // AzSun2Face
    between(0, -90, 90),        // AngleIncFace
    between(27, -90, 90),       // ElevSunWdw
    between(27, -90, 90),       // ElevSunArb
    between(0, -360, 360),      // AzSun2Arb
    between(0, -90, 90),        // AngleIncArb
    // Inputs.
    above(1325, 0),             // PAir
    atLeast(20, kAbsZero),      // TAir
    atLeast(20, kAbsZero),      // TGround
    atLeast(15, kAbsZero),      // TSky
    atLeast(594, 0),            // XAir
    atLeast(0.073, 0),          // HumAir
    atLeast(1, 0),              // WindX
    atLeast(1, 0),              // WindY
    between(-1, -1, 100),       // SkyCoverIn
    atLeast(0, 0),              // IDirNorm
    atLeast(0, 0),              // IDiffHor
    between(27, -90, 90),       // ElevSun
    between(26.05, -180, 180),  // AzimutSun
    between(0.5, 0, 1),         // ReflGround
    // Locals.
    between(0, 0, 360),         // WindDir
    atLeast(1, 0),              // WindVel
    atLeast(0, 0),              // IDirHor
    atLeast(0, 0),              // IDiffSky
    atLeast(0, 0),              // IDiffGrd
    atLeast(0, 0),              // ITotWal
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
    atLeast(-1, -1),            // givenHOutside
    above(0.0175, 0),           // deg2rad
    above(57.296, 0),           // rad2deg
    unbounded(0),               // pCoeff
    unbounded(0),               // pLeakCoeff
};
static_assert(countOf(kAttributes) == 63, "attribute entries");

char messageBuffer[kRangeMessageLength];

}  // namespace

const ModelDescription faceClimateFileDescription = {
    "VDI2078FACECLIMATEFILE",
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
    facade::deriveFaceClimateFileRealPars,
};

void VDI2078FACECLIMATEFILE_DEF(VDI_DEF_PARAMS) {
  writeModelDefinition(faceClimateFileDescription, VDI_DEF_ARGS);
}

}  // namespace vdi
