// The window's equations that evaluation and Jacobian share: one pass from the
// parameters, inputs and On to every local that does not depend on the own
// variables, so that the Jacobian's recomputed locals have the evaluation's bits.
#pragma once

#include <cstdint>

namespace vdi {
namespace window {

// Terms of one pass that are not locals of the host but enter later steps and
// the derivatives.
struct WindowTerms {
  bool scheduleBranch;  // ShadingOn follows schedShading
  double s;             // ShadingOn
  double fr;            // 1 - frameRat, the glass share of the area
  double shadeShareA, shadeShareB;
  double gUnshaded, gShaded, gOpaque, gDirA, gDirB;
  // Shading blends of the frame fractions.
  double absInFrA, fFrA, absOtFrB, fFrB;
  // Absorbed solar heat released at side A and at side B.
  double QAbsSideA, QAbsSideB;
};

// The blend of the inactive and the active value by the shading s.
inline double shadingBlend(double inactive, double active, double s) {
  return inactive * (1.0 - s) + active * s;
}

// One pass for n >= 1 bands.  Writes into coreLocals (laid out as the host's
// CORE locals, On at 0) every entry but On, QSolar, QSolar1, QTransm, QAtot,
// QBtot and reflFractA, and into the band arrays of localVars (the host's
// array) all nine arrays.  coreLocals may be localVars itself.
void windowPass(int64_t n, const double* realPars, const double* inputs, double on,
                double* coreLocals, double* localVars, WindowTerms* terms);

}  // namespace window
}  // namespace vdi
