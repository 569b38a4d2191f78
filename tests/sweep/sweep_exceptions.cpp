// Outputs that the models' own formulas make non-finite for some finite inputs
// within the tabled bounds, with the condition and the reason.  A non-finite
// derived parameter that the model reports to the host with a fixed message (as
// the walls do for their capacity and resistances) needs no entry.
#include "tests/sweep/sweep_exceptions.h"

namespace vdi_sweep {

namespace {

// The window's sensor radiation per square metre of glass,
// RThruCurrA = ((RSensorA fr) / aGlass) / multB, divides by the glass area
// aGlass = a - frameRat a, which is 0 for a window that is all frame
// (frameRat = 1, within its bounds 0 to 1).  The window's equations leave
// such a division to floating point; the value only feeds the solar control's
// comparisons, which a NaN leaves unswitched.
bool allFrame(const CaseView& c) { return c.parameter("aGlass") == 0.0; }
const char kAllFrame[] = "RThruCurrA divides by a glass area of 0 (frameRat = 1)";

// Every visible band (from band 2 on) of the window takes its transmittance as
// (lumeffdr / lumeffdf) times the visible transmittance; lumeffdf = 0 lies
// within its bounds (0 or more), and the window's equations leave the division
// to floating point, so every quantity of those bands, their residuals and
// their Jacobian entries are infinite or not numbers.
bool darkDiffuse(const CaseView& c) {
  return c.size("nSpec") >= 2 && c.parameter("lumeffdf") == 0.0;
}
const char kDarkDiffuse[] = "visible bands scale by lumeffdr / lumeffdf with lumeffdf = 0";

}  // namespace

const std::vector<NonFiniteException>& knownNonFinite() {
  static const std::vector<NonFiniteException> exceptions = {
      {"VDIWIND6", "MOD_RES", "RThruCurrA", allFrame, kAllFrame},
      // The Jacobian leaves RThruCurrA as the evaluation wrote it.
      {"VDIWIND6", "MOD_JAC 1", "RThruCurrA", allFrame, kAllFrame},
      {"VDIWIND6", "MOD_JAC 2", "RThruCurrA", allFrame, kAllFrame},
      {"VDIWIND6", "MOD_RES", "*", darkDiffuse, kDarkDiffuse},
      {"VDIWIND6", "MOD_JAC 1", "*", darkDiffuse, kDarkDiffuse},
      {"VDIWIND6", "MOD_JAC 2", "*", darkDiffuse, kDarkDiffuse},
  };
  return exceptions;
}

SweepOptions sweepOptions() {
  SweepOptions o;
  o.exceptions = knownNonFinite().data();
  o.exceptionCount = static_cast<int>(knownNonFinite().size());
  return o;
}

}  // namespace vdi_sweep
