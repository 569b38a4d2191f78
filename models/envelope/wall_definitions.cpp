// Definitions, default attributes and preparation of VDIWALLSYM and VDIWALL.
#include <cstddef>

#include "frame/model_records.h"
#include "models/envelope/wall_layers.h"
#include "models/envelope/wall_model.h"
#include "models/envelope/walls.h"

namespace vdi {

namespace {

// Names of the two blocks, in the order of each model's BlockCounts rows: the scalar core, then
// the layer arrays, whose length is the integer parameter n. Both walls share these names and the
// size check below.
const char* const kWallBlockNames[] = {"CORE", "n"};

// The size check on n shared by both walls.
const SizeCheck kWallSizeChecks[] = {
    {numberOf(kWallLayerCount), 1, kNoMaximum,
     "The value n=", " goes beyond limit. Valid range is n=>1"},
};

// Each model's attribute list below picks these by position. It covers its variables except the
// link name, then its parameters except n.
constexpr Attribute kTemperature = atLeast(20.0, -273.16);
constexpr Attribute kHeatFlow = unbounded(0.0);
constexpr Attribute kArea = above(5.3, 0.0);
constexpr Attribute kCapacity = above(24800.0, 0.0);
constexpr Attribute kResistanceR1 = above(0.81, 0.0);
constexpr Attribute kResistanceR2 = above(0.81, 0.0);
constexpr Attribute kResistanceR3 = above(0.03, 0.0);
constexpr Attribute kThickness = above(0.15, 0.0);
constexpr Attribute kConductivity = above(1.7, 0.0);
constexpr Attribute kDensity = above(2400.0, 0.0);
constexpr Attribute kHeatCapacity = above(880.0, 0.0);

// Layer arrays: n real parameters each, all given.
constexpr BlockCounts kLayerBlock = {0, 0, 0, 0, 0, 0, 4, 4};

// ---------------------------------------------------------------------------
// VDIWALLSYM

void deriveWallSym(int64_t* intPars, double* realPars);

// The 1 and 3 in the core row match the single link Term_a and the three scalar reals A, C1 and
// R1. VDIWALL's 2 and 5 match its two links and its five scalar reals. The second row is the four
// layer arrays.
const BlockCounts kWallSymBlocks[] = {
    {kWallSymOwnVars, 1, kWallSymInputs, 0, 0, 1, 3, 1},
    kLayerBlock,
};
const char* const kWallSymVariableNames[] = {"T", "Qa", "Tpa", "Term_a"};
const char* const kWallSymParameterNames[] = {"n", "A", "C1", "R1", "l", "lambda", "rho", "cp"};
// Input numbers follow the own variables.
constexpr int64_t kSymTpaNumber = kWallSymOwnVars + numberOf(kWallTpa);
// The link record ties the potential Tpa to the flow Qa that enters the wall. Inputs are numbered
// after the own variables, hence kSymTpaNumber. The final 0 closes the list.
const int64_t kWallSymLayout[] = {
    // residual form
    1, 0,
    // Term_a: Tpa with its flow Qa
    kLinkRecordStart, 1, kLinkTypeCode, kSymTpaNumber, kFlowInMarker, numberOf(kWallQa), 0,
    0,
};
// There are ten entries: T, Qa and Tpa, then A, C1, R1, l, lambda, rho and cp. They must stay in
// step with the variable and parameter names.
const Attribute kWallSymAttributes[] = {
    kTemperature,  kHeatFlow,  kTemperature,  kArea,    kCapacity,
    kResistanceR1, kThickness, kConductivity, kDensity, kHeatCapacity,
};
// Each model has its own message buffer, which its description hands on.
char wallSymMessage[kRangeMessageLength];

// The 2 is the number of blocks and matches kWallBlockNames and kWallSymBlocks. deriveWallSym
// overwrites C1 and R1 from the layers.
const ModelDescription kWallSymModel = {
    "VDIWALLSYM",
    2,
    0,
    kWallBlockNames,
    kWallSymBlocks,
    kWallSymVariableNames,
    countOf(kWallSymVariableNames),
    kWallSymParameterNames,
    countOf(kWallSymParameterNames),
    kWallSymLayout,
    countOf(kWallSymLayout),
    kWallSymAttributes,
    countOf(kWallSymAttributes),
    kWallSizeChecks,
    countOf(kWallSizeChecks),
    wallSymMessage,
    nullptr,
    deriveWallSym,
};

// ---------------------------------------------------------------------------
// VDIWALL

void deriveWall(int64_t* intPars, double* realPars);

// The row has the same layout as VDIWALLSYM's, with two links (Term_a, Term_b) and five scalar
// reals (A, C1korr, R1, R2, R3).
const BlockCounts kWallBlocks[] = {
    {kWallOwnVars, 1, kWallInputs, 0, 0, 2, 5, 1},
    kLayerBlock,
};
const char* const kWallVariableNames[] = {"T", "Qa", "Qb", "Tpa", "Tpb", "Term_a", "Term_b"};
const char* const kWallParameterNames[] = {"n",  "A", "C1korr", "R1",  "R2",
                                           "R3", "l", "lambda", "rho", "cp"};
constexpr int64_t kTpaNumber = kWallOwnVars + numberOf(kWallTpa);
constexpr int64_t kTpbNumber = kWallOwnVars + numberOf(kWallTpb);
// Each side gets one link record: Tpa with Qa and Tpb with Qb. Both potentials are input numbers
// counted past the own variables.
const int64_t kWallLayout[] = {
    // residual form
    1, 0,
    // Term_a: Tpa with its flow Qa
    kLinkRecordStart, 1, kLinkTypeCode, kTpaNumber, kFlowInMarker, numberOf(kWallQa), 0,
    // Term_b: Tpb with its flow Qb
    kLinkRecordStart, 1, kLinkTypeCode, kTpbNumber, kFlowInMarker, numberOf(kWallQb), 0,
    0,
};
// There are fourteen entries: the five variables T, Qa, Qb, Tpa and Tpb, then the nine reals after
// n.
const Attribute kWallAttributes[] = {
    kTemperature, kHeatFlow,     kHeatFlow,     kTemperature,  kTemperature,
    kArea,        kCapacity,     kResistanceR1, kResistanceR2, kResistanceR3,
    kThickness,   kConductivity, kDensity,      kHeatCapacity,
};
char wallMessage[kRangeMessageLength];

const ModelDescription kWallModel = {
    "VDIWALL",
    2,
    0,
    kWallBlockNames,
    kWallBlocks,
    kWallVariableNames,
    countOf(kWallVariableNames),
    kWallParameterNames,
    countOf(kWallParameterNames),
    kWallLayout,
    countOf(kWallLayout),
    kWallAttributes,
    countOf(kWallAttributes),
    kWallSizeChecks,
    countOf(kWallSizeChecks),
    wallMessage,
    nullptr,
    deriveWall,
};

// ---------------------------------------------------------------------------

// Start of layer array k in realPars; n >= 1 here, and the host's array holds the
// CORE scalars and 4 n layer values.
const double* layerArray(const double* realPars, int firstLayerArray, int64_t n, int k) {
  // The layer arrays lie one after another, each n values long, so array k starts n k values past
  // the first. With n = 3, array 2 starts 6 values after firstLayerArray. The offset is formed in
  // size_t.
  return realPars + firstLayerArray + static_cast<size_t>(n) * static_cast<size_t>(k);
}

// Not positive, or not a number.
bool notPositive(double value) { return !(value > 0.0); }

void deriveWallSym(int64_t* intPars, double* realPars) {
  const int64_t* n = &intPars[kWallLayerCount];
  // With no layers nothing is derived, and the given C1 and R1 stay in realPars.
  if (*n < 1) return;
  const int first = kSymFirstLayerArray;
  // C1 and R1 are written in place in realPars. A and the four layer arrays are only read.
  VDIWALLSYM_PREP_DERIVED(
      n, &realPars[kSymA], &realPars[kSymC1], &realPars[kSymR1],
      layerArray(realPars, first, *n, kLayerL), layerArray(realPars, first, *n, kLayerLambda),
      layerArray(realPars, first, *n, kLayerRho), layerArray(realPars, first, *n, kLayerCp));
}

void deriveWall(int64_t* intPars, double* realPars) {
  const int64_t* n = &intPars[kWallLayerCount];
  // With no layers, C1korr, R1, R2 and R3 keep their given values.
  if (*n < 1) return;
  const int first = kWallFirstLayerArray;
  VDIWALL_PREP_DERIVED(
      n, &realPars[kWallA], &realPars[kWallC1korr], &realPars[kWallR1], &realPars[kWallR2],
      &realPars[kWallR3], layerArray(realPars, first, *n, kLayerL),
      layerArray(realPars, first, *n, kLayerLambda), layerArray(realPars, first, *n, kLayerRho),
      layerArray(realPars, first, *n, kLayerCp));
}

}  // namespace

void VDIWALLSYM_DEF(VDI_DEF_PARAMS) { writeModelDefinition(kWallSymModel, VDI_DEF_ARGS); }
void VDIWALL_DEF(VDI_DEF_PARAMS) { writeModelDefinition(kWallModel, VDI_DEF_ARGS); }

// prepMode is passed through unchanged, so the description decides what each mode does.
void VDIWALLSYM_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(kWallSymModel, prepMode, intPars, realPars);
}

void VDIWALL_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(kWallModel, prepMode, intPars, realPars);
}

void VDIWALLSYM_PREP_DERIVED(const int64_t* n, const double* A, double* C1, double* R1,
                             const double* l, const double* lambda, const double* rho,
                             const double* cp) {
  if (*n < 1) return;
  wallRcSymFromLayers(n, A, l, lambda, rho, cp, C1, R1);
  // Only one message is sent per call: a bad capacity hides a bad resistance. notPositive also
  // catches a NaN, so a NaN C1 is reported as "Capacity <= 0".
  if (notPositive(*C1)) {
    reportFixedMessage("Capacity <= 0");
  } else if (notPositive(*R1)) {
    reportFixedMessage("Resistance <= 0");
  }
}

void VDIWALL_PREP_DERIVED(const int64_t* n, const double* A, double* C1korr, double* R1, double* R2,
                          double* R3, const double* l, const double* lambda, const double* rho,
                          const double* cp) {
  if (*n < 1) return;
  // R3 is the steady-state resistance left after R1 and R2, so it drops below zero whenever those
  // two exceed it. That case falls under the resistance message here.
  wallRcFromLayers(n, A, l, lambda, rho, cp, C1korr, R1, R2, R3);
  if (notPositive(*C1korr)) {
    reportFixedMessage("Capacity <= 0");
  } else if (notPositive(*R1) || notPositive(*R2) || notPositive(*R3)) {
    reportFixedMessage("Resistance <= 0");
  }
}

}  // namespace vdi
