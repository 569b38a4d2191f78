// Sparse Jacobian of the wall node.  The capacity entry takes slot 1, the entries
// by T of the two resistance equations go where the host's sparse-list search
// puts them, and the constant and input entries follow the running end.
#include "frame/host_services.h"
#include "frame/model_records.h"
#include "models/envelope/wall_model.h"
#include "models/envelope/walls.h"

namespace vdi {

namespace {

// The counters the host's search reads and may update.
struct SearchCounters {
  int64_t searchCount;
  int64_t usedCount;
};

// Places one entry at the slot the host's search answers.  Counting needs no
// search; with values, an exact zero is left out without a search.  A slot
// outside the list is not written.  The running end becomes the larger of the
// slot and the host's used count.
void placeBySearch(SparseJacobian& jac, const int64_t* jacCapacity, SearchCounters& counters,
                   int64_t row, int64_t column, double value) {
  if (jac.mode == kJacCount) {
    ++jac.count;
    return;
  }
  if (wantsValues(jac) && value == 0.0) return;
  const int64_t slot = hostSearchIm(jac.rowCol, jacCapacity, &row, &column, &counters.searchCount,
                                    &counters.usedCount);
  storeJacobianEntry(jac, slot, row, column, value, kByVariable);
  jac.count = slot > counters.usedCount ? slot : counters.usedCount;
}

// Column of an input: own variable count + its 1-based number (wrapping rather
// than overflowing for a nonsensical count).
int64_t inputColumn(int64_t ownVarCount, int input) {
  return static_cast<int64_t>(static_cast<uint64_t>(ownVarCount) +
                              static_cast<uint64_t>(numberOf(input)));
}

}  // namespace

void wallNodeJacobian(const WallNodeParameters& wall, const int64_t* ownVarCount, double* jacValues,
                      const int64_t* jacMode, const int64_t* jacCapacity, int64_t* jacCount,
                      int64_t* jacRowCol) {
  SparseJacobian jac = beginJacobian(jacMode, jacCapacity, jacRowCol, jacValues);
  const int64_t c = *ownVarCount;
  const int64_t balanceRow = numberOf(kWallT);
  const int64_t sideARow = numberOf(kWallQa);
  const int64_t sideBRow = numberOf(kWallQb);
  const int64_t columnT = numberOf(kWallT);
  // A not-a-number parameter passes its gate.
  const bool capacityGate = wall.capacity != 0.0;
  const bool sideAGate = wall.R1 != 0.0;
  const bool sideBGate = wall.sideB && (wall.R2 != 0.0 || wall.R3 != 0.0);
  const double sideBResistance = wall.R2 + wall.R3;

  // The capacity entry, by dT/dt, at slot 1.
  const int64_t start = capacityGate ? 1 : 0;
  SearchCounters counters = {start, start};
  jac.count = start;
  if (capacityGate) {
    storeJacobianEntry(jac, 1, balanceRow, columnT, -wall.capacity, kByTimeDerivative);
  }

  if (sideAGate) placeBySearch(jac, jacCapacity, counters, sideARow, columnT, -1.0 / wall.R1);
  if (wall.sideB) {
    // The second search sees the running end as the used count.
    counters.usedCount = jac.count;
    if (sideBGate) {
      placeBySearch(jac, jacCapacity, counters, sideBRow, columnT, -1.0 / sideBResistance);
    }
  }

  emitJacobianEntry(jac, balanceRow, numberOf(kWallQa), 1.0);
  emitJacobianEntry(jac, sideARow, numberOf(kWallQa), -1.0);
  if (wall.sideB) {
    emitJacobianEntry(jac, balanceRow, numberOf(kWallQb), 1.0);
    emitJacobianEntry(jac, sideBRow, numberOf(kWallQb), -1.0);
  }
  if (sideAGate) emitJacobianEntry(jac, sideARow, inputColumn(c, kWallTpa), 1.0 / wall.R1);
  if (sideBGate) {
    emitJacobianEntry(jac, sideBRow, inputColumn(c, kWallTpb), 1.0 / sideBResistance);
  }
  finishJacobian(jac, jacCount);
}

void VDIWALLSYM_JAC(VDI_JAC_PARAMS) {
  (void)jacUnused1, (void)jacUnused3, (void)jacUnused4, (void)jacUnused5, (void)jacUnused6,
      (void)jacUnused7, (void)jacUnused9, (void)intPars, (void)jacUnused12, (void)inputs,
      (void)jacUnused14, (void)localVars;
  VDIWALLSYM_JAC_WORK(ownVarCount, jacValues, &realPars[kSymC1], &realPars[kSymR1], jacMode,
                      jacCapacity, jacCount, jacRowCol);
}

void VDIWALL_JAC(VDI_JAC_PARAMS) {
  (void)jacUnused1, (void)jacUnused3, (void)jacUnused4, (void)jacUnused5, (void)jacUnused6,
      (void)jacUnused7, (void)jacUnused9, (void)intPars, (void)jacUnused12, (void)inputs,
      (void)jacUnused14, (void)localVars;
  VDIWALL_JAC_WORK(ownVarCount, jacValues, &realPars[kWallC1korr], &realPars[kWallR1],
                   &realPars[kWallR2], &realPars[kWallR3], jacMode, jacCapacity, jacCount,
                   jacRowCol);
}

void VDIWALLSYM_JAC_WORK(const int64_t* ownVarCount, double* jacValues, const double* C1,
                         const double* R1, const int64_t* jacMode, const int64_t* jacCapacity,
                         int64_t* jacCount, int64_t* jacRowCol) {
  const WallNodeParameters wall = {*C1, *R1, 0.0, 0.0, false};
  wallNodeJacobian(wall, ownVarCount, jacValues, jacMode, jacCapacity, jacCount, jacRowCol);
}

void VDIWALL_JAC_WORK(const int64_t* ownVarCount, double* jacValues, const double* C1korr,
                      const double* R1, const double* R2, const double* R3, const int64_t* jacMode,
                      const int64_t* jacCapacity, int64_t* jacCount, int64_t* jacRowCol) {
  const WallNodeParameters wall = {*C1korr, *R1, *R2, *R3, true};
  wallNodeJacobian(wall, ownVarCount, jacValues, jacMode, jacCapacity, jacCount, jacRowCol);
}

}  // namespace vdi
