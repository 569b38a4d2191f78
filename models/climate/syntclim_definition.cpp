// VDI2078SYNTCLIM's constant description: definition record and default
// attribute tables.
#include "models/climate/syntclim.h"
#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"

namespace vdi {

namespace {

using namespace syntclim;

const char* const kBlockNames[] = {"CORE", "months"};

const BlockCounts kBlockCounts[] = {
    // nOwnVars, nStateVars, nInputs, nDiscreteVars, nLocalVars, nLinks, nRealPars, nGivenPars
    {own::kCount, 0, 0, 0, loc::kCount, 3, par::kScalarCount, 30},
    {0, 0, 0, 0, 0, 0, 1, 1},
};

const char* const kVariableNames[] = {
    // Own variables.
    "PAir2", "TAir2", "TAirpart1", "TAirpart2", "XAir2", "HumAir", "WindDir", "WindVelRef",
    "WindX", "WindY", "TGround", "TSky", "IDirNorm", "IDiffHor1", "IDiffHor0", "ElevSun",
    "ElevSunMax", "WindDir2", "ssw", "SolarTime", "AzimutSun", "CosAzimutSun",
    // Locals.
    "SkyCover", "PAirLoc", "TAirLoc", "XAirLoc", "RelHumLoc", "RelHumTry", "a1", "a2", "a3",
    "Pc", "Psky", "Pgrd", "PSat", "J", "JPrime", "JSol", "MOZ", "DayInYear", "Year",
    "MonthInYear", "Declination", "DaysSimulated", "SimDayStart", "DayInFourYears",
    "DayFrom1901", "rs", "qamatm", "qam", "PdiffHor1", "PdiffHor0", "PdiffHorSsw", "fb", "TL",
    "Hour", "HourMinSum", "RdiffKlar", "RdiffBed", "ysr", "DeltaT", "Seconds", "TimeHr", "R180",
    "Rwbl0", "Rwbl1", "Rwbl", "Rwbln", "CosX", "Rx", "GroundRefl", "Rcorr", "PdiffKlaF",
    "PdiffKlaF1", "PdiffBedF", "PdiffBedF0", "PdiffFNoRefl", "PdiffFTot", "delta", "tDryMaxUse",
    "firstTerm", "secondTerm", "zgl", "Omega", "E0", "PdirNorm1", "PdirHorSsw", "SolTime",
    "SinElevSun", "pVapMax", "humRatio",
    // Links.
    "DataOut", "SunPosition", "SunTime"};
static_assert(countOf(kVariableNames) == own::kCount + loc::kCount + 3, "variable names");

const char* const kParameterNames[] = {
    // Size parameter (derived).
    "months",
    // Given real parameters.
    "pAtm", "CleartDryMean", "CleartDryAmpl", "ClearhrMaxTemp", "ClearhrMinTemp",
    "CloudtDryMean", "CloudtDryAmpl", "CloudhrMaxTemp", "CloudhrMinTemp", "nDaysStartup",
    "nDaysRamp", "tLinke", "tLinke_std_dev", "StartupdegreeCloudiness", "degreeCloudiness",
    "solPosDayInYear", "xAirGiven", "tWetBulb", "dominDir", "avgWindVel", "HeightRef", "a_exp",
    "a0_coeff", "WinIncl", "WinAzim", "Height", "Lat", "Long", "LongTimezone", "TCalc",
    // Derived real parameters.
    "deg2rad", "rad2deg", "avgWindX", "avgWindY",
    // The months block's array.
    "humratGiven"};
static_assert(countOf(kParameterNames) == 1 + par::kScalarCount + 1, "parameter names");

// Links, in link-name order; members are 1-based own-variable numbers.
const int64_t kLinkLayout[] = {
    1, 2, 2, 1,  // assignment form
    // DataOut: the clear/overcast weather record.
    kLinkRecordStart, 1, kLinkTypeCode, own::PAir2 + 1, own::TAir2 + 1, own::XAir2 + 1,
    own::HumAir + 1, own::TGround + 1, own::TSky + 1, own::WindX + 1, own::WindY + 1,
    own::IDirNorm + 1, own::IDiffHor0 + 1, own::IDiffHor1 + 1, own::ElevSun + 1,
    own::AzimutSun + 1, own::ssw + 1, 0,
    // SunPosition.
    kLinkRecordStart, 1, kLinkTypeCode, own::ElevSun + 1, own::AzimutSun + 1, 0,
    // SunTime.
    kLinkRecordStart, 1, kLinkTypeCode, own::ElevSun + 1, own::AzimutSun + 1,
    own::SolarTime + 1, own::ElevSunMax + 1, 0,
    0};
static_assert(countOf(kLinkLayout) == 37, "link layout");

constexpr double kAbsZero = -273.16;

const Attribute kAttributes[] = {
    // Own variables.
    above(1325, 0),                  // PAir2
    atLeast(20, kAbsZero),           // TAir2
    atLeast(20, kAbsZero),           // TAirpart1
    atLeast(20, kAbsZero),           // TAirpart2
    atLeast(594, 0),                 // XAir2
    atLeast(50, 0),                  // HumAir
    between(0, 0, 360),              // WindDir
    atLeast(1, 0),                   // WindVelRef
    atLeast(1, 0),                   // WindX
    atLeast(1, 0),                   // WindY
    atLeast(20, 0),                  // TGround
    atLeast(8, 0),                   // TSky
    atLeast(0, 0),                   // IDirNorm
    atLeast(0, 0),                   // IDiffHor1
    atLeast(0, 0),                   // IDiffHor0
    between(27, -90, 90),            // ElevSun
    between(27, -24, 204),           // ElevSunMax
    between(0, 0, 360),              // WindDir2
    between(0, 0, 1),                // ssw
    between(13.54, 0, 24),           // SolarTime
    between(26.05, -180, 180),       // AzimutSun
    between(26.05, -180, 180),       // CosAzimutSun
    // Locals.
    between(0, 0, 100),              // SkyCover
    above(1325, 0),                  // PAirLoc
    atLeast(20, kAbsZero),           // TAirLoc
    atLeast(594, 0),                 // XAirLoc
    atLeast(50, 0),                  // RelHumLoc
    atLeast(50, 0),                  // RelHumTry
    above(0, 0),                     // a1
    above(0, 0),                     // a2
    above(0, 0),                     // a3
    atLeast(300, 0),                 // Pc
    atLeast(300, 0),                 // Psky
    atLeast(400, 0),                 // Pgrd
    above(2365, 0),                  // PSat
    between(80, 1, 366),             // J
    between(80, 1, 366),             // JPrime
    between(80, 1, 366),             // JSol
    atLeast(0, 0),                   // MOZ
    between(80, 1, 366),             // DayInYear
    atLeast(2014, 1),                // Year
    between(1, 1, 12),               // MonthInYear
    unbounded(-0.007),               // Declination
    atLeast(0, 0),                   // DaysSimulated
    atLeast(0, 0),                   // SimDayStart
    between(80, 1, 366),             // DayInFourYears
    between(80, 1, 366),             // DayFrom1901
    between(0, 0, 1),                // rs
    between(0, 0, 1),                // qamatm
    between(0, 0, 1),                // qam
    atLeast(0, 0),                   // PdiffHor1
    atLeast(0, 0),                   // PdiffHor0
    atLeast(0, 0),                   // PdiffHorSsw
    between(0, 0, 1),                // fb
    atLeast(0, 0),                   // TL
    between(14, 0, 24),              // Hour
    between(14, 0, 24),              // HourMinSum
    atLeast(0, 0),                   // RdiffKlar
    atLeast(0, 0),                   // RdiffBed
    unbounded(0),                    // ysr
    between(0, 0, 24),               // DeltaT
    atLeast(86400, 0),               // Seconds
    unbounded(0),                    // TimeHr
    unbounded(0),                    // R180
    unbounded(0),                    // Rwbl0
    unbounded(0),                    // Rwbl1
    unbounded(0),                    // Rwbl
    unbounded(0),                    // Rwbln
    unbounded(0),                    // CosX
    unbounded(0),                    // Rx
    atLeast(0, 0),                   // GroundRefl
    unbounded(0),                    // Rcorr
    atLeast(0, 0),                   // PdiffKlaF
    atLeast(0, 0),                   // PdiffKlaF1
    atLeast(0, 0),                   // PdiffBedF
    atLeast(0, 0),                   // PdiffBedF0
    atLeast(0, 0),                   // PdiffFNoRefl
    atLeast(0, 0),                   // PdiffFTot
    above(-0.007, 0),                // delta
    atLeast(20, kAbsZero),           // tDryMaxUse
    unbounded(0),                    // firstTerm
    unbounded(0),                    // secondTerm
    unbounded(-7.84),                // zgl
    unbounded(0.402),                // Omega
    atLeast(0, 0),                   // E0
    atLeast(0, 0),                   // PdirNorm1
    atLeast(0, 0),                   // PdirHorSsw
    between(13.54, 0, 24),           // SolTime
    between(0.454, -1, 1),           // SinElevSun
    above(1182, 0),                  // pVapMax
    between(0, 0, 1),                // humRatio
    // Real parameters.
    atLeast(101100, -50000),         // pAtm
    atLeast(20, kAbsZero),           // CleartDryMean
    between(5, 0, 50),               // CleartDryAmpl
    between(15, 0, 24),              // ClearhrMaxTemp
    between(15, 0, 24),              // ClearhrMinTemp
    atLeast(20, kAbsZero),           // CloudtDryMean
    between(5, 0, 50),               // CloudtDryAmpl
    between(15, 0, 24),              // CloudhrMaxTemp
    between(15, 0, 24),              // CloudhrMinTemp
    atLeast(14, 0),                  // nDaysStartup
    atLeast(4, 0),                   // nDaysRamp
    unbounded(0),                    // tLinke
    unbounded(0),                    // tLinke_std_dev
    between(0.6, 0, 1),              // StartupdegreeCloudiness
    between(0.1, 0, 1),              // degreeCloudiness
    between(196, 1, 366),            // solPosDayInYear
    atLeast(594, 0),                 // xAirGiven
    atLeast(20, kAbsZero),           // tWetBulb
    between(0, 0, 360),              // dominDir
    atLeast(0, 0),                   // avgWindVel
    atLeast(10, 0),                  // HeightRef
    above(0.1, 0),                   // a_exp
    above(1, 0),                     // a0_coeff
    atLeast(90, 0),                  // WinIncl
    atLeast(180, 0),                 // WinAzim
    atLeast(10, 0),                  // Height
    between(60, -90, 90),            // Lat
    between(-25, -180, 180),         // Long
    between(-30, -180, 180),         // LongTimezone
    above(1, 0),                     // TCalc
    above(0.0175, 0),                // deg2rad
    above(57.296, 0),                // rad2deg
    atLeast(1, 0),                   // avgWindX
    atLeast(1, 0),                   // avgWindY
    between(0.0125, 0, 0.0125),      // humratGiven (the whole array)
};
static_assert(countOf(kAttributes) == own::kCount + loc::kCount + par::kScalarCount + 1,
              "attribute entries");

}  // namespace

const ModelDescription syntclimDescription = {
    "VDI2078SYNTCLIM",
    countOf(kBlockNames),
    1,  // months is derived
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
    deriveSyntclimSizes,
    deriveSyntclimRealPars,
};

void VDI2078SYNTCLIM_DEF(VDI_DEF_PARAMS) { writeModelDefinition(syntclimDescription, VDI_DEF_ARGS); }

}  // namespace vdi
