// The library's five exported entry points.  Each reads only the low 32 bits of
// the model index and hands its remaining arguments, unchanged, to one routine of
// the model that the index names.
#include "frame/host_services.h"
#include "frame/model_table.h"

#define VDI_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using vdi::modelTable;

// The terminate routine is installed by the first entry call; the later ones
// only test this flag and pass their arguments on to the model's routine
// unchanged, as a jump, without saving them around a call.  The first call
// takes the path through the installation.
bool terminateRoutineInstalled = false;

void markTerminateRoutineInstalled() {
  vdi::installTerminateRoutine();
  terminateRoutineInstalled = true;
}

int32_t lowWord(const int64_t* modelIndex) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*modelIndex)));
}

// The routines of preparation, evaluation and Jacobian: index 2 to 12 selects its
// model, every other index the default model.
const vdi::ModelRoutines& routedModel(const int64_t* modelIndex) {
  const int32_t index = lowWord(modelIndex);
  const int32_t chosen = (index >= 2 && index <= vdi::kModelCount) ? index : vdi::kDefaultModel;
  return modelTable[chosen - 1];
}

// The first preparation, evaluation or Jacobian call of the process.
[[gnu::noinline]] void firstPrep(const int64_t* modelIndex, VDI_PREP_PARAMS) {
  markTerminateRoutineInstalled();
  routedModel(modelIndex).prep(VDI_PREP_ARGS);
}
[[gnu::noinline]] void firstRes(const int64_t* modelIndex, VDI_RES_PARAMS) {
  markTerminateRoutineInstalled();
  routedModel(modelIndex).res(VDI_RES_ARGS);
}
[[gnu::noinline]] void firstJac(const int64_t* modelIndex, VDI_JAC_PARAMS) {
  markTerminateRoutineInstalled();
  routedModel(modelIndex).jac(VDI_JAC_ARGS);
}

}  // namespace

VDI_EXPORT void MOD_INIT() {
  vdi::installTerminateRoutine();
  vdi::bindHostServices();
}

VDI_EXPORT void MOD_DEF(const int64_t* modelIndex, int64_t* foundFlag, VDI_DEF_PARAMS) {
  vdi::installTerminateRoutine();
  const int32_t index = lowWord(modelIndex);
  *foundFlag = -1;
  if (index >= 1 && index <= vdi::kModelCount) {
    modelTable[index - 1].def(VDI_DEF_ARGS);
    return;
  }
  *foundFlag = 0;
}

VDI_EXPORT void MOD_PREP(const int64_t* modelIndex, VDI_PREP_PARAMS) {
  if (__builtin_expect(!terminateRoutineInstalled, 0)) {
    firstPrep(modelIndex, VDI_PREP_ARGS);
    return;
  }
  const vdi::ModelRoutines& model = routedModel(modelIndex);
  model.prep(VDI_PREP_ARGS);
}

VDI_EXPORT void MOD_RES(const int64_t* modelIndex, VDI_RES_PARAMS) {
  if (__builtin_expect(!terminateRoutineInstalled, 0)) {
    firstRes(modelIndex, VDI_RES_ARGS);
    return;
  }
  const vdi::ModelRoutines& model = routedModel(modelIndex);
  model.res(VDI_RES_ARGS);
}

VDI_EXPORT void MOD_JAC(const int64_t* modelIndex, VDI_JAC_PARAMS) {
  if (__builtin_expect(!terminateRoutineInstalled, 0)) {
    firstJac(modelIndex, VDI_JAC_ARGS);
    return;
  }
  const vdi::ModelRoutines& model = routedModel(modelIndex);
  model.jac(VDI_JAC_ARGS);
}
