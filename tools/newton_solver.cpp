#include "tools/newton_solver.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "tools/driver_error.h"

namespace vdi_driver {

namespace {

// Converged when every residual is below this share of the own variables'
// magnitude (residuals carry the units of the quantities they balance).
constexpr double kRelativeTolerance = 1e-9;

double largestMagnitude(const double* v, int64_t n) {
  double m = 0.0;
  for (int64_t i = 0; i < n; ++i) {
    if (std::isnan(v[i])) return NAN;
    m = std::fmax(m, std::fabs(v[i]));
  }
  return m;
}

// Solves a x = b in place (a is n by n, row by row) by Gaussian elimination
// with partial pivoting; false when a is singular.
bool solveDense(std::vector<double>& a, std::vector<double>& b, int64_t n) {
  for (int64_t k = 0; k < n; ++k) {
    int64_t pivot = k;
    for (int64_t r = k + 1; r < n; ++r) {
      if (std::fabs(a[static_cast<size_t>(r * n + k)]) > std::fabs(a[static_cast<size_t>(pivot * n + k)])) pivot = r;
    }
    const double p = a[static_cast<size_t>(pivot * n + k)];
    if (!(std::fabs(p) > 0.0) || !std::isfinite(p)) return false;
    if (pivot != k) {
      for (int64_t c = 0; c < n; ++c) std::swap(a[static_cast<size_t>(k * n + c)], a[static_cast<size_t>(pivot * n + c)]);
      std::swap(b[static_cast<size_t>(k)], b[static_cast<size_t>(pivot)]);
    }
    for (int64_t r = k + 1; r < n; ++r) {
      const double f = a[static_cast<size_t>(r * n + k)] / p;
      if (f == 0.0) continue;
      for (int64_t c = k; c < n; ++c) a[static_cast<size_t>(r * n + c)] -= f * a[static_cast<size_t>(k * n + c)];
      b[static_cast<size_t>(r)] -= f * b[static_cast<size_t>(k)];
    }
  }
  for (int64_t k = n - 1; k >= 0; --k) {
    double s = b[static_cast<size_t>(k)];
    for (int64_t c = k + 1; c < n; ++c) s -= a[static_cast<size_t>(k * n + c)] * b[static_cast<size_t>(c)];
    b[static_cast<size_t>(k)] = s / a[static_cast<size_t>(k * n + k)];
  }
  return true;
}

}  // namespace

std::string newtonFailure(const ModelInstance& instance, const std::string& when,
                          const NewtonResult& result) {
  char norm[32];
  std::snprintf(norm, sizeof norm, "%.3g", result.residualNorm);
  return "the Newton solve of " + instance.label() + " (" + instance.definition().typeName +
         ") did not converge at " + when + ": residual norm " + norm + " after " +
         std::to_string(result.iterations) + " iteration" + (result.iterations == 1 ? "" : "s");
}

NewtonResult solveResiduals(ModelInstance& instance, const std::vector<double>& previousStates,
                            double timeStep) {
  const int64_t n = instance.ownVarCount();
  const std::vector<int64_t>& states = instance.stateIndices();
  double* x = instance.ownVars();
  if (timeStep > 0.0 && previousStates.size() != states.size()) {
    throw DriverError(instance.label() + ": previous states do not match the model's states");
  }
  auto setRates = [&] {
    for (size_t s = 0; s < states.size(); ++s) {
      instance.stateDerivs()[s] =
          timeStep > 0.0 ? (x[states[s]] - previousStates[s]) / timeStep : 0.0;
    }
  };
  std::vector<int64_t> stateOf(static_cast<size_t>(n), -1);
  for (size_t s = 0; s < states.size(); ++s) stateOf[static_cast<size_t>(states[s])] = static_cast<int64_t>(s);

  // As a host does: the count (mode 0) sizes the lists, the positions (mode 1)
  // give the structure, and every iteration takes the values (mode 2), whose
  // entries must stand among those positions.
  JacobianList list, structure;
  list.capacity = structure.capacity = instance.countJacobian();
  instance.jacobian(1, structure);
  std::set<std::pair<int64_t, int64_t>> positions;
  for (int64_t e = 0; e < structure.count; ++e) {
    positions.emplace(structure.rowCol[static_cast<size_t>(e)],
                      structure.rowCol[static_cast<size_t>(structure.capacity + e)]);
  }
  NewtonResult result;
  setRates();
  instance.evaluate();
  for (;;) {
    result.residualNorm = largestMagnitude(instance.residuals(), n);
    const double scale = 1.0 + largestMagnitude(x, n);
    if (result.residualNorm <= kRelativeTolerance * scale) {
      result.converged = true;
      return result;
    }
    if (std::isnan(result.residualNorm) || std::isnan(scale) ||
        result.iterations >= kNewtonIterationLimit) {
      return result;
    }
    // The iteration matrix: derivatives by the own variables, and for a state
    // its derivative by the state's rate over the time step.
    instance.jacobian(2, list);
    std::vector<double> a(static_cast<size_t>(n * n), 0.0), step(static_cast<size_t>(n));
    for (int64_t e = 0; e < list.count; ++e) {
      const int64_t row = list.rowCol[static_cast<size_t>(e)];
      const int64_t column = list.rowCol[static_cast<size_t>(list.capacity + e)];
      if (row < 1 || row > n || column < 1) {
        throw DriverError(instance.label() + " (" + instance.definition().typeName +
                          "): Jacobian entry " + std::to_string(e + 1) + " at row " +
                          std::to_string(row) + ", column " + std::to_string(column));
      }
      if (positions.count({row, column}) == 0) {
        throw DriverError(instance.label() + " (" + instance.definition().typeName +
                          "): Jacobian mode 2 lists (" + std::to_string(row) + ", " +
                          std::to_string(column) + "), which mode 1 did not");
      }
      if (column > n) continue;  // an input's column: the inputs are held
      double v = list.values[static_cast<size_t>(e)];
      if (timeStep > 0.0 && stateOf[static_cast<size_t>(column - 1)] >= 0) {
        v += list.values[static_cast<size_t>(list.capacity + e)] / timeStep;
      }
      a[static_cast<size_t>((row - 1) * n + column - 1)] += v;
    }
    for (int64_t i = 0; i < n; ++i) step[static_cast<size_t>(i)] = -instance.residuals()[i];
    if (!solveDense(a, step, n)) return result;
    for (int64_t i = 0; i < n; ++i) x[i] += step[static_cast<size_t>(i)];
    ++result.iterations;
    setRates();
    instance.evaluate();
  }
}

}  // namespace vdi_driver
