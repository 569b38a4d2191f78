// The four shading models' constant descriptions (definition records and
// default attribute tables) and their shared preparation.
#include "frame/model_records.h"
#include "models/angle_constants.h"
#include "models/shading/shading.h"
#include "models/shading/shading_positions.h"

namespace vdi {

namespace {

using namespace shading;

// ---------------------------------------------------------------------------
// Blocks and names shared by the four models.

const char *const kBlockNames[] = {"CORE",  "nCtrl", "nTime",      "nFix",
                                   "nElev", "nSpec", "nFix_nElev", "nTime_nElev"};
// This list is used only by VDI2078SHADE_C. Its "Three" entry sits between nSpec and nFix_nElev,
// matching the extra size-only block in kShcBlocks, which makes nine entries against eight.
const char *const kBlockNamesWithThree[] = {"CORE",  "nCtrl", "nTime",      "nFix",       "nElev",
                                            "nSpec", "Three", "nFix_nElev", "nTime_nElev"};

// Blocks after CORE.
constexpr BlockCounts kSizeOnlyBlock = {0, 0, 0, 0, 0, 0, 0, 0};
// The first count is band::kCount, the four per-band own arrays of length nSpec.
constexpr BlockCounts kBandBlock = {band::kCount, 0, 0, 0, 0, 0, 2, 2};  // four own arrays
constexpr BlockCounts kTableBlock = {0, 0, 0, 0, 0, 0, 1, 1};
// This is the same scalar count shadingArrays uses as the offset of splitDir in realPars, so the
// CORE block and the array layout agree.
constexpr int64_t kCoreRealPars = par::kScalarCount;

// The four model-specific counts go into slots 0, 2, 4 and 5. The two other zero slots and the two
// trailing counts are the same for all four models.
constexpr BlockCounts coreCounts(int64_t own, int64_t inputs, int64_t locals, int64_t links) {
  return {own, 0, inputs, 0, locals, links, kCoreRealPars, kGivenScalars};
}

// There are 17 scalars, diffuseModel..rad2deg, then the four arrays in the order shadingArrays
// places them after the scalars: splitDir, splitDiff, transFix, transTot.
#define VDI_SHADING_REAL_PARAMETER_NAMES                                                        \
  "diffuseModel", "aWind", "slopeFace", "azimutFace", "heightAboveSea", "transTmin",            \
      "transTminFix", "TStep", "elevMin", "elevStep", "wLimit", "tLimit", "rLimit", "DifShSky", \
      "DifShSkyFx", "deg2rad", "rad2deg", "splitDir", "splitDiff", "transFix", "transTot"
// There are seven integer names followed by the 21 real ones, 28 in all.
const char *const kParameterNames[] = {
    "nCtrl", "nTime",      "nFix",        "nElev",
    "nSpec", "nFix_nElev", "nTime_nElev", VDI_SHADING_REAL_PARAMETER_NAMES};
// This list has 29 entries. "Three" takes the same position it has in kBlockNamesWithThree.
const char *const kParameterNamesWithThree[] = {
    "nCtrl",      "nTime",       "nFix",
    "nElev",      "nSpec",       "Three",
    "nFix_nElev", "nTime_nElev", VDI_SHADING_REAL_PARAMETER_NAMES};
#undef VDI_SHADING_REAL_PARAMETER_NAMES
// The band arrays follow the order in which writeShadingBands and writeShadingResiduals lay them
// out from bandStart.
#define VDI_SHADING_BAND_NAMES "QDifOut", "QDir_out", "IDifOut", "IDirOut"

// Attribute triples by quantity.
constexpr double kAbsZero = -273.16;
// Temperatures are bounded below by kAbsZero, -273.16.
constexpr Attribute kTemperature = atLeast(0, kAbsZero);
// GPart and CPart, as own variables, use this bound rather than kFraction.
constexpr Attribute kIrradiance = atLeast(0, 0);  // also heat flows and shares
constexpr Attribute kWindSpeed = atLeast(1, 0);
constexpr Attribute kFraction = between(0, 0, 1);
constexpr Attribute kRelativeAzimuth = between(0, -360, 360);
constexpr Attribute kIncidence = between(0, 0, 180);
constexpr Attribute kAzimuth = between(0, 0, 360);
constexpr Attribute kElevation = between(0, 0, 90);
// This is the same -24..204 range as the elevMin parameter, against which iElev is measured.
constexpr Attribute kNoonElevation = between(0, -24, 204);
// The range admits -1, a negative SkyCover that evaluateShading turns into CPart 0.5.
constexpr Attribute kCloudCover = between(-1, -1, 100);
constexpr Attribute kCosine = between(0, -1, 1);
constexpr Attribute kFree = unbounded(0);

// The real parameters' triples; only heightAboveSea's lower bound differs.
#define VDI_SHADING_REAL_PARAMETER_ATTRIBUTES(heightLowerBound)        \
  between(2, 0, 2),                               /* diffuseModel */   \
      above(1, 0),                                /* aWind */          \
      between(0, 0, 180),                         /* slopeFace */      \
      between(0, 0, 360),                         /* azimutFace */     \
      atLeast(0, heightLowerBound),               /* heightAboveSea */ \
      unbounded(0),                               /* transTmin */      \
      unbounded(0),                               /* transTminFix */   \
      above(1, 0),                                /* TStep */          \
      between(0, -24, 204),                       /* elevMin */        \
      Attribute{10, kStrictBound, 0, kBound, 24}, /* elevStep */       \
      atLeast(8000, 0),                           /* wLimit */         \
      atLeast(0, kAbsZero),                       /* tLimit */         \
      atLeast(-1, -1),                            /* rLimit */         \
      between(0.6, 0, 1),                         /* DifShSky */       \
      between(0.6, 0, 1),                         /* DifShSkyFx */     \
      above(0.0175, 0),                           /* deg2rad */        \
      above(57.296, 0),                           /* rad2deg */        \
      between(1, 0, 1),                           /* splitDir */       \
      between(1, 0, 1),                           /* splitDiff */      \
      between(1, 0, 1),                           /* transFix */       \
      between(1, 0, 1)                            /* transTot */
// QDifOut, QDir_out, IDifOut, IDirOut.
#define VDI_SHADING_BAND_ATTRIBUTES kIrradiance, kIrradiance, kIrradiance, kIrradiance

// The five size checks, in the order they run.
const SizeCheck kSizeChecks[] = {
    {numberOf(size::nCtrl), 0, kNoMaximum,
     "The value nCtrl=", " goes beyond limit. Valid range is nCtrl=>0"},
    {numberOf(size::nTime), 0, kNoMaximum,
     "The value nTime=", " goes beyond limit. Valid range is nTime=>0"},
    {numberOf(size::nFix), 0, kNoMaximum,
     "The value nFix=", " goes beyond limit. Valid range is nFix=>0"},
    {numberOf(size::nElev), 1, kNoMaximum,
     "The value nElev=", " goes beyond limit. Valid range is nElev=>1"},
    {numberOf(size::nSpec), 1, kNoMaximum,
     "The value nSpec=", " goes beyond limit. Valid range is nSpec=>1"},
};

// Mode 1: the table sizes, formed whatever the checks reported (in unsigned
// arithmetic, so that sizes out of range wrap rather than overflow).
int64_t product(int64_t a, int64_t b) {
  // The unsigned product wraps modulo 2^64 and casts back. For example, nFix = -1 with nElev = 3
  // wraps to 2^64 - 3, which reads back as -3.
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
void deriveSizes(int64_t *intPars) {
  // nFix_nElev is the transFix cell count, the same product shadingArrays uses to find where
  // transTot starts.
  intPars[size::nFix_nElev] = product(intPars[size::nFix], intPars[size::nElev]);
  intPars[size::nTime_nElev] = product(intPars[size::nTime], intPars[size::nElev]);
}
void deriveSizesWithThree(int64_t *intPars) {
  // This variant also writes the Three slot. Its products go to the ThreeFix_nElev and
  // ThreeTime_nElev positions, because Three shifts the later sizes by one.
  intPars[size::Three] = kThree;
  intPars[size::ThreeFix_nElev] = product(intPars[size::nFix], intPars[size::nElev]);
  intPars[size::ThreeTime_nElev] = product(intPars[size::nTime], intPars[size::nElev]);
}
// Mode 2: the angle constants.
void deriveRealPars(int64_t *, double *realPars) {
  // evaluateShading converts every angle through these two realPars slots.
  setAngleConstants(&realPars[par::deg2rad], &realPars[par::rad2deg]);
}

// Link members: own variable k is number k, input j is number nOwn + j.
template <typename Own>
constexpr int64_t inputNumber(int input) {
  // For example, a model with 10 own variables gives its second input number 12.
  return Own::kCount + numberOf(input);
}

// ---------------------------------------------------------------------------
// VDISHADECF_A (index 10).

const BlockCounts kCfaBlocks[] = {
    coreCounts(cfa::own::kCount, cfa::in::kCount, cfa::loc::kCount, 8),
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kBandBlock,
    kTableBlock,
    kTableBlock,
};
// 10 own, 11 inputs, 13 locals, 8 links and 4 band arrays make 46 names. The 8 links match the
// link count passed to coreCounts.
const char *const kCfaVariableNames[] = {
    // Own variables.
    "TAmb_out", "ITotOut", "IFixOut", "IDirSurfOut", "IDifSkyOut", "IDifGrdIn", "GPart", "CPart",
    "AzSun2Face", "AngleIncFace",
    // Inputs.
    "ctrl_in", "TAmb_in", "IDifHor", "IDirNorm", "IDifRefl", "SkyCover", "Azimut_in", "Elev_in",
    "WindVel", "SolTime", "ElevMax_in",
    // Locals.
    "DirectShad", "DirShadFix", "DirShadAll", "QDifOutTot", "QDirOutTot", "IDifOutTot",
    "IDirOutTot", "IFix", "ctrl", "IDir_in", "IDifSkyIn", "CosIncFace", "iElev",
    // Links.
    "VDIFacs", "IWinTot", "IFixTot", "TQWinSide", "Ambient", "SunTime", "Control", "SolRad",
    // nSpec block.
    VDI_SHADING_BAND_NAMES};
// A name added or dropped without updating the other lists stops the build here.
static_assert(countOf(kCfaVariableNames) == 46, "VDISHADECF_A names");

constexpr int64_t cfaIn(int input) { return inputNumber<cfa::own>(input); }
// The list opens with a four-entry assignment-form header. Each link record is kLinkRecordStart,
// 1, kLinkTypeCode, its members and a closing 0, and a final 0 ends the list. That gives 4 + 6 + 5
// + 5 + 6 + 10 + 8 + 5 + 9 + 1 = 59.
const int64_t kCfaLayout[] = {
    1, 2, 2, 1,  // assignment form
    // VDIFacs
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfa::own::GPart), numberOf(cfa::own::CPart), 0,
    // IWinTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfa::own::ITotOut), 0,
    // IFixTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfa::own::IFixOut), 0,
    // TQWinSide
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfa::own::TAmb_out), kNoFlowMarker, 0,
    // Ambient: the cloud-cover facade's Out2Wind
    kLinkRecordStart, 1, kLinkTypeCode, cfaIn(cfa::in::TAmb_in), cfaIn(cfa::in::IDirNorm),
    cfaIn(cfa::in::IDifHor), cfaIn(cfa::in::IDifRefl), cfaIn(cfa::in::WindVel),
    cfaIn(cfa::in::SkyCover), 0,
    // SunTime: the climate model's SunTime
    kLinkRecordStart, 1, kLinkTypeCode, cfaIn(cfa::in::Elev_in), cfaIn(cfa::in::Azimut_in),
    cfaIn(cfa::in::SolTime), cfaIn(cfa::in::ElevMax_in), 0,
    // Control
    kLinkRecordStart, 1, kLinkTypeCode, cfaIn(cfa::in::ctrl_in), 0,
    // SolRad
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfa::own::IDirSurfOut),
    numberOf(cfa::own::IDifSkyOut), numberOf(cfa::own::IDifGrdIn), numberOf(cfa::own::AngleIncFace),
    numberOf(cfa::own::AzSun2Face), 0, 0};
static_assert(countOf(kCfaLayout) == 59, "VDISHADECF_A layout");

// Attributes cover the 34 variables in name order, then the 4 band arrays, then the 21 real
// parameters: 59 in all. Links have none.
const Attribute kCfaAttributes[] = {
    // Own variables.
    kTemperature, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance,
    kIrradiance, kRelativeAzimuth, kIncidence,
    // Inputs.
    kFraction, kTemperature, kIrradiance, kIrradiance, kIrradiance, kCloudCover, kAzimuth,
    kElevation, kWindSpeed, kFree, kNoonElevation,
    // Locals.
    kFree, kFree, kFree, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kFraction,
    kIrradiance, kIrradiance, kCosine, kFree,
    // Band arrays, real parameters.
    VDI_SHADING_BAND_ATTRIBUTES, VDI_SHADING_REAL_PARAMETER_ATTRIBUTES(-1000)};
static_assert(countOf(kCfaAttributes) == 59, "VDISHADECF_A attributes");

// Each model has its own writable buffer for the range messages of its size checks.
char cfaMessage[kRangeMessageLength];

// The description ties names, blocks, layout, attributes and size checks to the two preparation
// hooks. The three eight-block models share kBlockNames, kParameterNames, kSizeChecks and
// deriveSizes.
const ModelDescription kCfaModel = {
    "VDISHADECF_A",
    countOf(kBlockNames),
    2,
    kBlockNames,
    kCfaBlocks,
    kCfaVariableNames,
    countOf(kCfaVariableNames),
    kParameterNames,
    countOf(kParameterNames),
    kCfaLayout,
    countOf(kCfaLayout),
    kCfaAttributes,
    countOf(kCfaAttributes),
    kSizeChecks,
    countOf(kSizeChecks),
    cfaMessage,
    deriveSizes,
    deriveRealPars,
};

// ---------------------------------------------------------------------------
// VDISHADECF_C (index 11).

const BlockCounts kCfcBlocks[] = {
    coreCounts(cfc::own::kCount, cfc::in::kCount, cfc::loc::kCount, 7),
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kBandBlock,
    kTableBlock,
    kTableBlock,
};
// 5 own, 11 inputs, 18 locals, 7 links and 4 band arrays make 45. IDirSurfOut, IDifSkyOut,
// IDifGrdIn, AzSun2Face and AngleIncFace are locals here, so there is no SolRad link.
const char *const kCfcVariableNames[] = {
    // Own variables.
    "TAmb_out", "ITotOut", "IFixOut", "GPart", "CPart",
    // Inputs.
    "ctrl_in", "TAmb_in", "IDifHor", "IDirNorm", "IDifRefl", "SkyCover", "Azimut_in", "Elev_in",
    "WindVel", "SolTime", "ElevMax_in",
    // Locals.
    "DirectShad", "DirShadFix", "DirShadAll", "QDifOutTot", "QDirOutTot", "IDifOutTot",
    "IDirOutTot", "IFix", "ctrl", "IDirSurfOut", "IDir_in", "IDifSkyIn", "IDifSkyOut", "IDifGrdIn",
    "AzSun2Face", "AngleIncFace", "CosIncFace", "iElev",
    // Links.
    "VDIFacs", "IWinTot", "IFixTot", "TQWinSide", "Ambient", "SunTime", "Control",
    // nSpec block.
    VDI_SHADING_BAND_NAMES};
static_assert(countOf(kCfcVariableNames) == 45, "VDISHADECF_C names");

constexpr int64_t cfcIn(int input) { return inputNumber<cfc::own>(input); }
// This residual form has a two-entry header, and the SolRad record is absent. That gives 2 + 6 + 5
// + 5 + 6 + 10 + 8 + 5 + 1 = 48.
const int64_t kCfcLayout[] = {
    1, 0,  // residual form
    // VDIFacs
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfc::own::GPart), numberOf(cfc::own::CPart), 0,
    // IWinTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfc::own::ITotOut), 0,
    // IFixTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfc::own::IFixOut), 0,
    // TQWinSide
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(cfc::own::TAmb_out), kNoFlowMarker, 0,
    // Ambient: the cloud-cover facade's Out2Wind
    kLinkRecordStart, 1, kLinkTypeCode, cfcIn(cfc::in::TAmb_in), cfcIn(cfc::in::IDirNorm),
    cfcIn(cfc::in::IDifHor), cfcIn(cfc::in::IDifRefl), cfcIn(cfc::in::WindVel),
    cfcIn(cfc::in::SkyCover), 0,
    // SunTime: the climate model's SunTime
    kLinkRecordStart, 1, kLinkTypeCode, cfcIn(cfc::in::Elev_in), cfcIn(cfc::in::Azimut_in),
    cfcIn(cfc::in::SolTime), cfcIn(cfc::in::ElevMax_in), 0,
    // Control
    kLinkRecordStart, 1, kLinkTypeCode, cfcIn(cfc::in::ctrl_in), 0, 0};
static_assert(countOf(kCfcLayout) == 48, "VDISHADECF_C layout");

// 5 + 11 + 18 variables, 4 band arrays and 21 real parameters give 59. heightAboveSea keeps the
// -1000 lower bound that the Perez sky of these models reads.
const Attribute kCfcAttributes[] = {
    // Own variables.
    kTemperature, kIrradiance, kIrradiance, kIrradiance, kIrradiance,
    // Inputs.
    kFraction, kTemperature, kIrradiance, kIrradiance, kIrradiance, kCloudCover, kAzimuth,
    kElevation, kWindSpeed, kFree, kNoonElevation,
    // Locals.
    kFree, kFree, kFree, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kFraction,
    kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kRelativeAzimuth, kIncidence,
    kCosine, kFree,
    // Band arrays, real parameters.
    VDI_SHADING_BAND_ATTRIBUTES, VDI_SHADING_REAL_PARAMETER_ATTRIBUTES(-1000)};
static_assert(countOf(kCfcAttributes) == 59, "VDISHADECF_C attributes");

// This buffer is separate from cfaMessage, so the two cloud-cover models do not share message
// storage.
char cfcMessage[kRangeMessageLength];

const ModelDescription kCfcModel = {
    "VDISHADECF_C",
    countOf(kBlockNames),
    2,
    kBlockNames,
    kCfcBlocks,
    kCfcVariableNames,
    countOf(kCfcVariableNames),
    kParameterNames,
    countOf(kParameterNames),
    kCfcLayout,
    countOf(kCfcLayout),
    kCfcAttributes,
    countOf(kCfcAttributes),
    kSizeChecks,
    countOf(kSizeChecks),
    cfcMessage,
    deriveSizes,
    deriveRealPars,
};

// ---------------------------------------------------------------------------
// VDI2078SHADE_A (index 4).

const BlockCounts kShaBlocks[] = {
    coreCounts(sha::own::kCount, sha::in::kCount, sha::loc::kCount, 8),
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kBandBlock,
    kTableBlock,
    kTableBlock,
};
// These are 24 locals shared by both VDI 2078 models. They carry the clear/overcast chain that
// clearOvercastSky forms. DirShadFix and DirShadAll are not among them.
#define VDI_SHADE_CLEAR_OVERCAST_LOCAL_NAMES                                                   \
  "DirectShad", "QDifOutTot", "QDirOutTot", "IDifOutTot", "IDirOutTot", "IFix", "ctrl",        \
      "RdiffKlar", "RdiffBed", "ysr", "R180", "Rwbl0", "Rwbl1", "Rwbl", "Rwbln", "CosX", "Rx", \
      "Rcorr", "PdiffKlarF", "PdiffKlarF1", "PdiffBedF", "PdiffBedF0", "PdiffHorSsw", "fb"
// DirectShad .. fb.
#define VDI_SHADE_CLEAR_OVERCAST_LOCAL_ATTRIBUTES                                                 \
  kFree, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kFraction, kIrradiance, \
      kIrradiance, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree, kIrradiance,    \
      kIrradiance, kIrradiance, kIrradiance, kIrradiance, kFraction
// 10 own, 12 inputs, 24 + 5 locals, 8 links and 4 band arrays make 63. The own order differs from
// VDISHADECF_A, with GPart and CPart second and third.
const char *const kShaVariableNames[] = {
    // Own variables.
    "TAmb_out", "GPart", "CPart", "ITotOut", "IFixOut", "IDirSurfOut", "IDifSkyOut", "IDifGrdIn",
    "AzSun2Face", "AngleIncFace",
    // Inputs.
    "ctrl_in", "TAmb_in", "IDifHor0", "IDifHor1", "IDirNorm", "IDifRefl", "Azimut_in", "Elev_in",
    "WindVel", "SolTime", "ssw", "ElevMax_in",
    // Locals.
    VDI_SHADE_CLEAR_OVERCAST_LOCAL_NAMES, "IDir_in", "IDifSkyIn", "CosIncFace", "iTime", "iElev",
    // Links.
    "VDIFacs", "IWinTot", "IFixTot", "TQWinSide", "Ambient", "SunTime", "Control", "SolRad",
    // nSpec block.
    VDI_SHADING_BAND_NAMES};
static_assert(countOf(kShaVariableNames) == 63, "VDI2078SHADE_A names");

constexpr int64_t shaIn(int input) { return inputNumber<sha::own>(input); }
// The Ambient record carries seven inputs, both diffuse inputs and ssw among them. That gives 4 +
// 6 + 5 + 5 + 6 + 11 + 8 + 5 + 9 + 1 = 60.
const int64_t kShaLayout[] = {
    1, 2, 2, 1,  // assignment form
    // VDIFacs
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(sha::own::GPart), numberOf(sha::own::CPart), 0,
    // IWinTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(sha::own::ITotOut), 0,
    // IFixTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(sha::own::IFixOut), 0,
    // TQWinSide
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(sha::own::TAmb_out), kNoFlowMarker, 0,
    // Ambient: the clear/overcast facade's Out2Wind
    kLinkRecordStart, 1, kLinkTypeCode, shaIn(sha::in::TAmb_in), shaIn(sha::in::IDirNorm),
    shaIn(sha::in::IDifHor0), shaIn(sha::in::IDifHor1), shaIn(sha::in::IDifRefl),
    shaIn(sha::in::WindVel), shaIn(sha::in::ssw), 0,
    // SunTime: the climate model's SunTime
    kLinkRecordStart, 1, kLinkTypeCode, shaIn(sha::in::Elev_in), shaIn(sha::in::Azimut_in),
    shaIn(sha::in::SolTime), shaIn(sha::in::ElevMax_in), 0,
    // Control
    kLinkRecordStart, 1, kLinkTypeCode, shaIn(sha::in::ctrl_in), 0,
    // SolRad
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(sha::own::IDirSurfOut),
    numberOf(sha::own::IDifSkyOut), numberOf(sha::own::IDifGrdIn), numberOf(sha::own::AngleIncFace),
    numberOf(sha::own::AzSun2Face), 0, 0};
static_assert(countOf(kShaLayout) == 60, "VDI2078SHADE_A layout");

// 51 variables, 4 band arrays and 21 real parameters give 76. heightAboveSea gets a lower bound of
// 0 here instead of -1000.
const Attribute kShaAttributes[] = {
    // Own variables.
    kTemperature, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kIrradiance,
    kIrradiance, kRelativeAzimuth, kIncidence,
    // Inputs.
    kFraction, kTemperature, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kAzimuth,
    kElevation, kWindSpeed, kFree, kFraction, kNoonElevation,
    // Locals.
    VDI_SHADE_CLEAR_OVERCAST_LOCAL_ATTRIBUTES, kIrradiance, kIrradiance, kCosine, kFree, kFree,
    // Band arrays, real parameters.
    VDI_SHADING_BAND_ATTRIBUTES, VDI_SHADING_REAL_PARAMETER_ATTRIBUTES(0)};
static_assert(countOf(kShaAttributes) == 76, "VDI2078SHADE_A attributes");

char shaMessage[kRangeMessageLength];

const ModelDescription kShaModel = {
    "VDI2078SHADE_A",
    countOf(kBlockNames),
    2,
    kBlockNames,
    kShaBlocks,
    kShaVariableNames,
    countOf(kShaVariableNames),
    kParameterNames,
    countOf(kParameterNames),
    kShaLayout,
    countOf(kShaLayout),
    kShaAttributes,
    countOf(kShaAttributes),
    kSizeChecks,
    countOf(kSizeChecks),
    shaMessage,
    deriveSizes,
    deriveRealPars,
};

// ---------------------------------------------------------------------------
// VDI2078SHADE_C (index 5).

const BlockCounts kShcBlocks[] = {
    coreCounts(shc::own::kCount, shc::in::kCount, shc::loc::kCount, 7),
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kSizeOnlyBlock,
    kBandBlock,
    kSizeOnlyBlock,  // Three
    kTableBlock,
    kTableBlock,
};
// 5 own, 12 inputs, 34 locals, 7 links and 4 band arrays make 62. ssw comes before SolTime here,
// unlike VDI2078SHADE_A.
const char *const kShcVariableNames[] = {
    // Own variables.
    "TAmb_out", "ITotOut", "IFixOut", "GPart", "CPart",
    // Inputs.
    "ctrl_in", "TAmb_in", "IDifHor0", "IDifHor1", "IDirNorm", "IDifRefl", "Azimut_in", "Elev_in",
    "WindVel", "ssw", "SolTime", "ElevMax_in",
    // Locals.
    VDI_SHADE_CLEAR_OVERCAST_LOCAL_NAMES, "IDirSurfOut", "IDir_in", "IDifSkyIn", "IDifSkyOut",
    "IDifGrdIn", "AzSun2Face", "AngleIncFace", "CosIncFace", "iTime", "iElev",
    // Links.
    "VDIFacs", "IWinTot", "IFixTot", "TQWinSide", "Ambient", "SunTime", "Control",
    // nSpec block.
    VDI_SHADING_BAND_NAMES};
static_assert(countOf(kShcVariableNames) == 62, "VDI2078SHADE_C names");

constexpr int64_t shcIn(int input) { return inputNumber<shc::own>(input); }
// This is the residual form without SolRad: 2 + 6 + 5 + 5 + 6 + 11 + 8 + 5 + 1 = 49.
const int64_t kShcLayout[] = {
    1, 0,  // residual form
    // VDIFacs
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(shc::own::GPart), numberOf(shc::own::CPart), 0,
    // IWinTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(shc::own::ITotOut), 0,
    // IFixTot
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(shc::own::IFixOut), 0,
    // TQWinSide
    kLinkRecordStart, 1, kLinkTypeCode, numberOf(shc::own::TAmb_out), kNoFlowMarker, 0,
    // Ambient: the clear/overcast facade's Out2Wind
    kLinkRecordStart, 1, kLinkTypeCode, shcIn(shc::in::TAmb_in), shcIn(shc::in::IDirNorm),
    shcIn(shc::in::IDifHor0), shcIn(shc::in::IDifHor1), shcIn(shc::in::IDifRefl),
    shcIn(shc::in::WindVel), shcIn(shc::in::ssw), 0,
    // SunTime: the climate model's SunTime
    kLinkRecordStart, 1, kLinkTypeCode, shcIn(shc::in::Elev_in), shcIn(shc::in::Azimut_in),
    shcIn(shc::in::SolTime), shcIn(shc::in::ElevMax_in), 0,
    // Control
    kLinkRecordStart, 1, kLinkTypeCode, shcIn(shc::in::ctrl_in), 0, 0};
static_assert(countOf(kShcLayout) == 49, "VDI2078SHADE_C layout");

// 51 variables, 4 band arrays and 21 real parameters give 76, in the name order above.
const Attribute kShcAttributes[] = {
    // Own variables.
    kTemperature, kIrradiance, kIrradiance, kIrradiance, kIrradiance,
    // Inputs.
    kFraction, kTemperature, kIrradiance, kIrradiance, kIrradiance, kIrradiance, kAzimuth,
    kElevation, kWindSpeed, kFraction, kFree, kNoonElevation,
    // Locals.
    VDI_SHADE_CLEAR_OVERCAST_LOCAL_ATTRIBUTES, kIrradiance, kIrradiance, kIrradiance, kIrradiance,
    kIrradiance, kRelativeAzimuth, kIncidence, kCosine, kFree, kFree,
    // Band arrays, real parameters.
    VDI_SHADING_BAND_ATTRIBUTES, VDI_SHADING_REAL_PARAMETER_ATTRIBUTES(0)};
static_assert(countOf(kShcAttributes) == 76, "VDI2078SHADE_C attributes");

char shcMessage[kRangeMessageLength];

// This is the only model built on the nine-block lists, with its own parameter names and
// deriveSizesWithThree, so its integer sizes sit one slot later.
const ModelDescription kShcModel = {
    "VDI2078SHADE_C",
    countOf(kBlockNamesWithThree),
    3,
    kBlockNamesWithThree,
    kShcBlocks,
    kShcVariableNames,
    countOf(kShcVariableNames),
    kParameterNamesWithThree,
    countOf(kParameterNamesWithThree),
    kShcLayout,
    countOf(kShcLayout),
    kShcAttributes,
    countOf(kShcAttributes),
    kSizeChecks,
    countOf(kSizeChecks),
    shcMessage,
    deriveSizesWithThree,
    deriveRealPars,
};

#undef VDI_SHADE_CLEAR_OVERCAST_LOCAL_NAMES
#undef VDI_SHADE_CLEAR_OVERCAST_LOCAL_ATTRIBUTES
#undef VDI_SHADING_REAL_PARAMETER_ATTRIBUTES
#undef VDI_SHADING_BAND_ATTRIBUTES
#undef VDI_SHADING_BAND_NAMES

}  // namespace

// This forwards to the shared angle routine. Its declaration in shading.h lets callers outside
// this file fill the two slots.
void setAngleConstants(double *deg2rad, double *rad2deg) {
  angles::writeAngleConstants(deg2rad, rad2deg);
}

// Each definition routine hands its model's constant description to the shared writer.
void VDISHADECF_A_DEF(VDI_DEF_PARAMS) { writeModelDefinition(kCfaModel, VDI_DEF_ARGS); }
void VDISHADECF_C_DEF(VDI_DEF_PARAMS) { writeModelDefinition(kCfcModel, VDI_DEF_ARGS); }
void VDI2078SHADE_A_DEF(VDI_DEF_PARAMS) { writeModelDefinition(kShaModel, VDI_DEF_ARGS); }
void VDI2078SHADE_C_DEF(VDI_DEF_PARAMS) { writeModelDefinition(kShcModel, VDI_DEF_ARGS); }

// The shared runner picks the hook by prepMode: sizes in mode 1, angle constants in mode 2.
void VDISHADECF_A_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(kCfaModel, prepMode, intPars, realPars);
}
void VDISHADECF_C_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(kCfcModel, prepMode, intPars, realPars);
}
void VDI2078SHADE_A_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(kShaModel, prepMode, intPars, realPars);
}
void VDI2078SHADE_C_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(kShcModel, prepMode, intPars, realPars);
}

}  // namespace vdi
