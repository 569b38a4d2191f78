// Newton iterations on a residual-form model's own variables, with the
// Jacobian from MOD_JAC, and the backward Euler step for its states.
#pragma once

#include <string>
#include <vector>

#include "tools/model_instance.h"

namespace vdi_driver {

struct NewtonResult {
  bool converged = false;
  int iterations = 0;          // Newton updates taken
  double residualNorm = 0.0;   // largest residual magnitude at the end
};

constexpr int kNewtonIterationLimit = 25;

// Solves the instance's residuals for its own variables, the inputs held.
// timeStep > 0: one backward Euler step from previousStates (the states'
// values at the last step), each state derivative (x - previous) / timeStep.
// timeStep == 0: the steady state, every state derivative 0.
// The own variables hold the start of the iteration and, on return, its end;
// the instance was last evaluated there.
NewtonResult solveResiduals(ModelInstance& instance, const std::vector<double>& previousStates,
                            double timeStep);

// The report of a solve that did not converge: the instance, its model, when,
// the iterations taken and the residual norm reached.
std::string newtonFailure(const ModelInstance& instance, const std::string& when,
                          const NewtonResult& result);

}  // namespace vdi_driver
