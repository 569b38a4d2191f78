// NEWVDI2078CLIMATEFILE's constant description: definition record and default
// attribute tables.
#include "models/climate/climate_file.h"
#include "models/climate/climate_file_positions.h"

namespace vdi {

namespace {

using namespace newclimfile;

const char* const kBlockNames[] = {"CORE"};

constexpr int kLinkCount = 5;

const BlockCounts kBlockCounts[] = {
    // nOwnVars, nStateVars, nInputs, nDiscreteVars, nLocalVars, nLinks, nRealPars, nGivenPars
    {own::kCount, 0, in::kCount, loc::kDiscreteCount, loc::kCount - loc::kDiscreteCount,
     kLinkCount, par::kCount, par::kGivenCount},
};

const char* const kVariableNames[] = {
    // Own variables.
    "PAir2", "TAir2", "XAir2", "HumAir", "TGround", "TSky", "WindX2", "WindY2", "WindDir2",
    "WindVel2", "WindVRef2", "IDirNorm2", "IDiffHor2", "SkyCover2", "ElevSun", "AzimutSun",
    "SolarTime", "ElevSunMax",
    // Inputs.
    "PAir", "TAir", "XAir", "RelHum", "WindDir", "WindVelRef", "WindX", "WindY", "IDirNorm",
    "IDiffHor", "SkyCover", "dTAirSky",
    // Discrete variable.
    "Dummy2",
    // Locals.
    "PSat", "PVap", "DayNr", "DayInYear", "DayInFourYears", "DayFrom1901", "Hour", "Seconds",
    "TimeHr", "Declination", "B", "E", "Omega", "SolTime", "Dummy1", "SinElevSun",
    "CosAzimSun",
    // Links.
    "DataIn", "DataOut", "SunPosition", "SunTime", "TempDiff"};
static_assert(countOf(kVariableNames) == own::kCount + in::kCount + loc::kCount + kLinkCount,
              "variable names");

const char* const kParameterNames[] = {
    // Given real parameters.
    "Lat", "Long", "LongTimezone", "HeightRef", "Height", "a_exp", "a0_coeff", "PAtm",
    "TSkyModel",
    // Derived real parameters.
    "deg2rad", "rad2deg", "WindCoeff"};
static_assert(countOf(kParameterNames) == par::kCount, "parameter names");

// Links, in link-name order; members are 1-based variable numbers (own
// variables, then inputs).
constexpr int64_t input(int i) { return own::kCount + i + 1; }
constexpr int64_t output(int i) { return i + 1; }

const int64_t kLinkLayout[] = {
    1, 2, 2, 1,  // assignment form
    // DataIn: the climate-file record.
    kLinkRecordStart, 1, kLinkTypeCode, input(in::PAir), input(in::TAir), input(in::XAir),
    input(in::RelHum), input(in::WindDir), input(in::WindVelRef), input(in::WindX),
    input(in::WindY), input(in::IDirNorm), input(in::IDiffHor), input(in::SkyCover), 0,
    // DataOut: the cloud-cover weather record.
    kLinkRecordStart, 1, kLinkTypeCode, output(own::PAir2), output(own::TAir2),
    output(own::XAir2), output(own::HumAir), output(own::TGround), output(own::TSky),
    output(own::WindX2), output(own::WindY2), output(own::IDirNorm2), output(own::IDiffHor2),
    output(own::ElevSun), output(own::AzimutSun), output(own::SkyCover2), 0,
    // SunPosition.
    kLinkRecordStart, 1, kLinkTypeCode, output(own::ElevSun), output(own::AzimutSun), 0,
    // SunTime.
    kLinkRecordStart, 1, kLinkTypeCode, output(own::ElevSun), output(own::AzimutSun),
    output(own::SolarTime), output(own::ElevSunMax), 0,
    // TempDiff.
    kLinkRecordStart, 1, kLinkTypeCode, input(in::dTAirSky), 0,
    0};
static_assert(countOf(kLinkLayout) == 56, "link layout");

constexpr double kAbsZero = -273.16;

const Attribute kAttributes[] = {
    // Own variables.
    above(1325, 0),             // PAir2
    atLeast(20, kAbsZero),      // TAir2
    atLeast(594, 0),            // XAir2
    atLeast(0.073, 0),          // HumAir
    atLeast(20, kAbsZero),      // TGround
    atLeast(15, kAbsZero),      // TSky
    atLeast(1, 0),              // WindX2
    atLeast(1, 0),              // WindY2
    between(0, 0, 360),         // WindDir2
    atLeast(1, 0),              // WindVel2
    atLeast(1, 0),              // WindVRef2
    atLeast(0, 0),              // IDirNorm2
    atLeast(0, 0),              // IDiffHor2
    between(-1, -1, 100),       // SkyCover2
    between(27, -90, 90),       // ElevSun
    between(26.05, -180, 180),  // AzimutSun
    between(13.54, 0, 24),      // SolarTime
    between(27, -24, 204),      // ElevSunMax
    // Inputs.
    atLeast(1325, -50000),      // PAir
    atLeast(20, kAbsZero),      // TAir
    atLeast(594, 0),            // XAir
    between(50, 0, 100),        // RelHum
    between(0, 0, 360),         // WindDir
    atLeast(1, 0),              // WindVelRef
    atLeast(1, 0),              // WindX
    atLeast(1, 0),              // WindY
    atLeast(0, 0),              // IDirNorm
    atLeast(0, 0),              // IDiffHor
    between(-1, -1, 100),       // SkyCover
    unbounded(5),               // dTAirSky
    // Discrete variable.
    between(13.54, -24, 24),    // Dummy2
    // Locals.
    above(2365, 0),             // PSat
    above(1182, 0),             // PVap
    between(80, 1, 366),        // DayNr
    between(80, 1, 366),        // DayInYear
    between(80, 1, 366),        // DayInFourYears
    between(80, 1, 366),        // DayFrom1901
    between(14, 0, 24),         // Hour
    atLeast(86400, 0),          // Seconds
    unbounded(0),               // TimeHr
    unbounded(-0.007),          // Declination
    unbounded(-0.017),          // B
    unbounded(-7.84),           // E
    unbounded(0.402),           // Omega
    between(13.54, 0, 24),      // SolTime
    unbounded(0),               // Dummy1
    between(0.454, -1, 1),      // SinElevSun
    between(0.898, -1, 1),      // CosAzimSun
    // Real parameters.
    between(60, -90, 90),       // Lat
    between(-25, -180, 180),    // Long
    between(-30, -180, 180),    // LongTimezone
    atLeast(10, 0),             // HeightRef
    atLeast(6, 0),              // Height
    above(0.1, 0),              // a_exp
    above(1, 0),                // a0_coeff
    above(101325, 0),           // PAtm
    between(2, 1, 2),           // TSkyModel
    above(0.0175, 0),           // deg2rad
    above(57.296, 0),           // rad2deg
    above(1, 0),                // WindCoeff
};
static_assert(countOf(kAttributes) == own::kCount + in::kCount + loc::kCount + par::kCount,
              "attribute entries");

}  // namespace

const ModelDescription newClimateFileDescription = {
    "NEWVDI2078CLIMATEFILE",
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
    nullptr,  // no size checks
    0,
    nullptr,
    nullptr,  // no derived sizes
    newclimfile::deriveRealPars,
};

void NEWVDI2078CLIMATEFILE_DEF(VDI_DEF_PARAMS) {
  writeModelDefinition(newClimateFileDescription, VDI_DEF_ARGS);
}

}  // namespace vdi
