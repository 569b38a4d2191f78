// The records the host exchanges with a model, and the shared machinery that
// turns a model's constant description into them: the definition writer, the
// attribute-table copy, the preparation mode dispatch with its range messages,
// the fixed-message reporter and the sparse-Jacobian emitter.
#pragma once

#include <cstdint>
#include <type_traits>

namespace vdi {

// ---------------------------------------------------------------------------
// Model routine signatures.  The parameter lists are those of the exported
// entry points after the model index (after the found flag for _DEF).

#define VDI_DEF_PARAMS                                                                         \
  double *interfaceVersion, char *typeName, int64_t *layoutLength, int64_t *nBlocks,           \
      int64_t *nDerivedBlocks, int64_t *nOwnVars, int64_t *nStateVars, int64_t *nInputs,       \
      int64_t *nDiscreteVars, int64_t *nLocalVars, int64_t *nLinks, int64_t *nRealPars,        \
      int64_t *nGivenPars, int64_t *linkLayout, char *blockNames, char *variableNames,         \
      char *parameterNames, int64_t *nReserved, void *defUnused19, void *defUnused20,          \
      int64_t typeNameLength, int64_t blockNameLength, int64_t variableNameLength,             \
      int64_t parameterNameLength, int64_t defUnusedLength
#define VDI_DEF_ARGS                                                                           \
  interfaceVersion, typeName, layoutLength, nBlocks, nDerivedBlocks, nOwnVars, nStateVars,     \
      nInputs, nDiscreteVars, nLocalVars, nLinks, nRealPars, nGivenPars, linkLayout,           \
      blockNames, variableNames, parameterNames, nReserved, defUnused19, defUnused20,          \
      typeNameLength, blockNameLength, variableNameLength, parameterNameLength,                \
      defUnusedLength

#define VDI_PREP_PARAMS                                                                        \
  const int64_t *prepMode, void *prepUnused2, void *prepUnused3, void *prepUnused4,            \
      int64_t *intPars, void *prepUnused6, double *realPars
#define VDI_PREP_ARGS                                                                          \
  prepMode, prepUnused2, prepUnused3, prepUnused4, intPars, prepUnused6, realPars
// The preparation list with only the positions a preparation reads named.
#define VDI_PREP_USED_PARAMS                                                                   \
  const int64_t *prepMode, void *, void *, void *, int64_t *intPars, void *, double *realPars

#define VDI_RES_PARAMS                                                                         \
  void *resUnused1, void *resUnused2, void *resUnused3, void *resUnused4, void *resUnused5,    \
      void *resUnused6, double *residuals, double *realPars, int64_t *intPars,                 \
      double *ownVars, double *inputs, double *localVars, double *stateDerivs
#define VDI_RES_ARGS                                                                           \
  resUnused1, resUnused2, resUnused3, resUnused4, resUnused5, resUnused6, residuals,           \
      realPars, intPars, ownVars, inputs, localVars, stateDerivs

#define VDI_JAC_PARAMS                                                                         \
  void *jacUnused1, const int64_t *ownVarCount, void *jacUnused3, void *jacUnused4,            \
      void *jacUnused5, void *jacUnused6, void *jacUnused7, double *jacValues,                 \
      void *jacUnused9, double *realPars, int64_t *intPars, void *jacUnused12,                 \
      double *inputs, void *jacUnused14, double *localVars, const int64_t *jacMode,            \
      const int64_t *jacCapacity, int64_t *jacCount, int64_t *jacRowCol
#define VDI_JAC_ARGS                                                                           \
  jacUnused1, ownVarCount, jacUnused3, jacUnused4, jacUnused5, jacUnused6, jacUnused7,         \
      jacValues, jacUnused9, realPars, intPars, jacUnused12, inputs, jacUnused14, localVars,   \
      jacMode, jacCapacity, jacCount, jacRowCol

// The Jacobian list without names, for the assignment-form models' _JAC
// routines, which read no argument.
#define VDI_JAC_UNNAMED_PARAMS                                                                 \
  void *, const int64_t *, void *, void *, void *, void *, void *, double *, void *, double *, \
      int64_t *, void *, double *, void *, double *, const int64_t *, const int64_t *,         \
      int64_t *, int64_t *

using DefRoutine = void(VDI_DEF_PARAMS);
using PrepRoutine = void(VDI_PREP_PARAMS);
using ResRoutine = void(VDI_RES_PARAMS);
using JacRoutine = void(VDI_JAC_PARAMS);
static_assert(std::is_same<PrepRoutine, void(VDI_PREP_USED_PARAMS)>::value, "prep list");
static_assert(std::is_same<JacRoutine, void(VDI_JAC_UNNAMED_PARAMS)>::value, "jac list");

// ---------------------------------------------------------------------------
// Constant description of a model.

// Interface version written by every model: the double nearest to 2.3002.
constexpr double kInterfaceVersion = 2.3002;
// Width of the blank-padded variable and parameter names.
constexpr int kNameWidth = 30;

// Link layout words.
constexpr int64_t kLinkRecordStart = 3;
constexpr int64_t kLinkTypeCode = 99;
constexpr int64_t kFlowInMarker = -1;
constexpr int64_t kBackFlowMarker = -2;
constexpr int64_t kNoFlowMarker = -3;

// The counts of one size block.
struct BlockCounts {
  int64_t nOwnVars, nStateVars, nInputs, nDiscreteVars, nLocalVars, nLinks, nRealPars,
      nGivenPars;
};

// Bound kinds of the attribute tables.
constexpr int64_t kNoBound = 0;
constexpr int64_t kBound = 2;
constexpr int64_t kStrictBound = 3;
constexpr double kAbsentBound = 9.0;

// One default attribute triple: start value and the two bounds with their kinds.
struct Attribute {
  double start;
  int64_t lowerKind;
  double lower;
  int64_t upperKind;
  double upper;
};
// No bounds.
constexpr Attribute unbounded(double start) {
  return {start, kNoBound, kAbsentBound, kNoBound, kAbsentBound};
}
// start [>= lower]
constexpr Attribute atLeast(double start, double lower) {
  return {start, kBound, lower, kNoBound, kAbsentBound};
}
// start [> lower]
constexpr Attribute above(double start, double lower) {
  return {start, kStrictBound, lower, kNoBound, kAbsentBound};
}
// start [lower .. upper]
constexpr Attribute between(double start, double lower, double upper) {
  return {start, kBound, lower, kBound, upper};
}

// A size check of preparation: intPars(position) must lie in minimum..maximum.
struct SizeCheck {
  int64_t position;  // 1-based position in intPars
  int64_t minimum;
  int64_t maximum;
  const char* firstLiteral;   // "The value nLeak="
  const char* secondLiteral;  // " goes beyond limit. Valid range is nLeak=>0"
};
constexpr int64_t kNoMaximum = INT64_MAX;

// What preparation does beyond the attribute copy and the size checks.
using DeriveSizesStep = void (*)(int64_t* intPars);
using DeriveRealParsStep = void (*)(int64_t* intPars, double* realPars);

struct ModelDescription {
  const char* typeName;
  int64_t nBlocks;
  int64_t nDerivedBlocks;
  const char* const* blockNames;     // nBlocks names, "CORE" first
  const BlockCounts* blockCounts;    // nBlocks entries
  const char* const* variableNames;  // nVariableNames names
  int64_t nVariableNames;
  const char* const* parameterNames;  // nParameterNames names
  int64_t nParameterNames;
  const int64_t* linkLayout;  // layoutLength words
  int64_t layoutLength;
  const Attribute* attributes;  // nAttributes default triples
  int64_t nAttributes;
  const SizeCheck* sizeChecks;  // nSizeChecks checks, in the order they run
  int64_t nSizeChecks;
  char* messageBuffer;  // the model's 400-character range-message buffer, or null
  DeriveSizesStep deriveSizes;         // mode 1, or null
  DeriveRealParsStep deriveRealPars;   // mode 2, or null
};

template <typename T, int64_t N>
constexpr int64_t countOf(const T (&)[N]) {
  return N;
}

// ---------------------------------------------------------------------------
// Shared writers.

// Copies a text into a host field of the given length: blank fill when the field
// is longer, truncation when it is shorter.  A length of 0 or below writes nothing.
void copyTextField(const char* text, int64_t textLength, char* field, int64_t fieldLength);

// Fills the 18 written positions of the ModelDefinition from a description.
void writeModelDefinition(const ModelDescription& model, VDI_DEF_PARAMS);

// The preparation step: modes 0 and 3 copy the attribute tables; every other mode
// runs the size checks, then mode 1 derives the sizes and mode 2 the real
// parameters.
void runPreparation(const ModelDescription& model, const int64_t* prepMode, int64_t* intPars,
                    double* realPars);

// Copies the attribute tables: kinds into intPars, values into realPars.
void copyAttributeTables(const ModelDescription& model, int64_t* intPars, double* realPars);

constexpr int kRangeMessageLength = 400;
constexpr int kRangeValueWidth = 22;
// Builds a range message in the 400-character buffer and reports all of it.
void reportRangeMessage(char* buffer, const char* firstLiteral, int64_t value,
                        const char* secondLiteral);
// Builds the 400-character range message into the buffer without reporting it.
void buildRangeMessage(char* buffer, const char* firstLiteral, int64_t value,
                       const char* secondLiteral);

// Reports a fixed message with its exact length ("Capacity <= 0").
void reportFixedMessage(const char* text);

// ---------------------------------------------------------------------------
// Sparse Jacobian emitter for the residual-form models.

enum JacobianMode : int64_t { kJacCount = 0, kJacPositions = 1, kJacValues = 2 };
enum JacobianColumn : int { kByVariable = 0, kByTimeDerivative = 1 };

struct SparseJacobian {
  int64_t mode;  // 0, 1 or 2; a mode above 2 acts as 2
  int64_t capacity;
  int64_t count;  // entries counted or written so far (the running end)
  int64_t* rowCol;
  double* values;
};

// Starts a walk over a model's entries.
SparseJacobian beginJacobian(const int64_t* jacMode, const int64_t* jacCapacity,
                             int64_t* jacRowCol, double* jacValues);
// Appends one entry whose structural condition holds.  In mode 2 an entry whose
// value is exactly zero (of either sign) is left out; NaN is kept.  Only the
// named value column is written.  Nothing is stored beyond the capacity.
void emitJacobianEntry(SparseJacobian& jac, int64_t row, int64_t column, double value,
                       JacobianColumn valueColumn = kByVariable);
// Writes an entry at a given 1-based slot (the slot is not checked against the
// mode's zero rule; callers decide).  A slot outside 1..capacity is skipped.
void storeJacobianEntry(SparseJacobian& jac, int64_t slot, int64_t row, int64_t column,
                        double value, JacobianColumn valueColumn);
// True when the walk is to compute values (mode 2 and above).
inline bool wantsValues(const SparseJacobian& jac) { return jac.mode >= kJacValues; }
// Ends the walk: jacCount := the running end.
inline void finishJacobian(const SparseJacobian& jac, int64_t* jacCount) { *jacCount = jac.count; }

// Process-wide scratch of the Jacobians that propagate derivatives through
// their equations; each user clears the part it needs before use and keeps
// nothing in it between calls.
constexpr int64_t kDerivativeWorkAreaSize = 1000;
extern double derivativeWorkArea[kDerivativeWorkAreaSize];

}  // namespace vdi
