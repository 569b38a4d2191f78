// The sweep's list of outputs that may be non-finite within bounds, shared by
// the test and the fuzz target.
#pragma once

#include <vector>

#include "tests/sweep/sweep_harness.h"

namespace vdi_sweep {

const std::vector<NonFiniteException>& knownNonFinite();
// The options of the sweep and of the fuzz target: the list above and the
// host's allocation cap.
SweepOptions sweepOptions();

}  // namespace vdi_sweep
