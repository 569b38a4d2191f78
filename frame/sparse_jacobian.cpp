// The coordinate list of the residual-form models' Jacobians.
#include "frame/model_records.h"

namespace vdi {

double derivativeWorkArea[kDerivativeWorkAreaSize];

SparseJacobian beginJacobian(const int64_t* jacMode, const int64_t* jacCapacity,
                             int64_t* jacRowCol, double* jacValues) {
  SparseJacobian jac;
  // A mode above 2 acts as 2; a negative mode only counts.
  jac.mode = *jacMode > kJacValues ? kJacValues : (*jacMode < 0 ? kJacCount : *jacMode);
  jac.capacity = *jacCapacity;
  jac.count = 0;
  jac.rowCol = jacRowCol;
  jac.values = jacValues;
  return jac;
}

void storeJacobianEntry(SparseJacobian& jac, int64_t slot, int64_t row, int64_t column,
                        double value, JacobianColumn valueColumn) {
  if (jac.mode == kJacCount || slot < 1 || slot > jac.capacity) return;
  // Column-major, capacity rows by 2; the offset stays within 2 * capacity.
  const uint64_t index = static_cast<uint64_t>(slot - 1);
  const uint64_t second = static_cast<uint64_t>(jac.capacity) + index;
  jac.rowCol[index] = row;
  jac.rowCol[second] = column;
  if (wantsValues(jac)) jac.values[valueColumn == kByVariable ? index : second] = value;
}

void emitJacobianEntry(SparseJacobian& jac, int64_t row, int64_t column, double value,
                       JacobianColumn valueColumn) {
  if (wantsValues(jac) && value == 0.0) return;  // exact zeros of either sign; NaN stays
  if (jac.count < INT64_MAX) ++jac.count;
  storeJacobianEntry(jac, jac.count, row, column, value, valueColumn);
}

}  // namespace vdi
