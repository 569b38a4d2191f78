// Outputs that the models' own formulas make non-finite for some finite inputs
// within the tabled bounds, with the condition and the reason.  A non-finite
// derived parameter that the model reports to the host with a fixed message (as
// the walls do for their capacity and resistances) needs no entry.
#include "tests/sweep/sweep_exceptions.h"

namespace vdi_sweep {

const std::vector<NonFiniteException>& knownNonFinite() {
  static const std::vector<NonFiniteException> exceptions = {};
  return exceptions;
}

SweepOptions sweepOptions() {
  SweepOptions o;
  o.exceptions = knownNonFinite().data();
  o.exceptionCount = static_cast<int>(knownNonFinite().size());
  return o;
}

}  // namespace vdi_sweep
