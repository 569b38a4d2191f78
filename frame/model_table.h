// The model index table: the four routines of each model under its fixed index.
#pragma once

#include "frame/model_records.h"

namespace vdi {

struct ModelRoutines {
  DefRoutine* def;
  PrepRoutine* prep;
  ResRoutine* res;
  JacRoutine* jac;
};

constexpr int kModelCount = 12;
constexpr int kDefaultModel = 1;  // VDI2078SYNTCLIM

// Entry index - 1 holds model index's routines.
extern const ModelRoutines modelTable[kModelCount];

}  // namespace vdi
