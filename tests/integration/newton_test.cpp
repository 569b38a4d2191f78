// The driver's Newton solver on small models of its own behind fake entry
// points, where the answer is known: quadratic convergence on x^2 = 2, the
// backward Euler step of a state, and a solve that cannot converge reported
// with the model, the time and the residual norm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/model_instance.h"
#include "tools/newton_solver.h"

namespace {

// Which residual the fake library evaluates: 0 x^2 - 2; 1 cbrt(x - 1), on which
// Newton's step doubles the distance; 2 the state equation C dx/dt = (u - x)/R.
int fakeModel = 0;
constexpr double kC = 1000.0, kR = 0.5;

void fakePrep(const int64_t*, const int64_t*, void*, void*, void*, int64_t*, void*, double*) {}

void fakeRes(const int64_t*, void*, void*, void*, void*, void*, void*, double* residuals, double*,
             int64_t*, double* own, double* inputs, double*, double* rates) {
  const double x = own[0];
  if (fakeModel == 0) residuals[0] = x * x - 2.0;
  if (fakeModel == 1) residuals[0] = std::cbrt(x - 1.0);
  if (fakeModel == 2) residuals[0] = kC * rates[0] - (inputs[0] - x) / kR;
}

// One entry (1, 1); mode 2 clears its two values, which the caller fills.
void fakeJac(const int64_t*, void*, const int64_t*, void*, void*, void*, void*, void*,
             double* values, void*, double*, int64_t*, void*, double*, void*, double*,
             const int64_t* mode, const int64_t* capacity, int64_t* count, int64_t* rowCol) {
  *count = 1;
  if (*mode == 0) return;
  rowCol[0] = 1;
  rowCol[*capacity] = 1;
  if (*mode < 2) return;
  values[0] = 0.0;
  values[*capacity] = 0.0;
}

struct FakeModel {
  vdi_driver::HostLibrary library;
  vdi_driver::ModelDefinition definition;
  std::unique_ptr<vdi_driver::ModelInstance> instance;
};

// The iterate of the last evaluation, where the Jacobian is taken.
double lastIterate = 0.0;
void fakeJacWithValues(const int64_t* index, void* a, const int64_t* n, void* b, void* c, void* d,
                       void* e, void* f, double* values, void* g, double* real, int64_t* ints,
                       void* h, double* inputs, void* i, double* locals, const int64_t* mode,
                       const int64_t* capacity, int64_t* count, int64_t* rowCol) {
  fakeJac(index, a, n, b, c, d, e, f, values, g, real, ints, h, inputs, i, locals, mode, capacity,
          count, rowCol);
  if (*mode < 2) return;
  const double x = lastIterate;
  if (fakeModel == 0) values[0] = 2.0 * x;
  if (fakeModel == 1) values[0] = 1.0 / (3.0 * std::cbrt((x - 1.0) * (x - 1.0)));
  if (fakeModel == 2) {
    values[0] = 1.0 / kR;
    values[*capacity] = kC;
  }
}

void fakeResRecording(const int64_t* index, void* a, void* b, void* c, void* d, void* e, void* f,
                      double* residuals, double* real, int64_t* ints, double* own, double* inputs,
                      double* locals, double* rates) {
  lastIterate = own[0];
  fakeRes(index, a, b, c, d, e, f, residuals, real, ints, own, inputs, locals, rates);
}

std::unique_ptr<FakeModel> fake(int model) {
  fakeModel = model;
  auto m = std::make_unique<FakeModel>();
  m->library.prep = fakePrep;
  m->library.res = fakeResRecording;
  m->library.jac = fakeJacWithValues;
  vdi_driver::ModelDefinition& d = m->definition;
  d.index = 99;
  d.typeName = "FAKE";
  d.nBlocks = 1;
  d.nOwnVars = {1};
  d.nStateVars = {model == 2 ? 1 : 0};
  d.nInputs = {1};
  d.nDiscreteVars = {0};
  d.nLocalVars = {0};
  d.nLinks = {0};
  d.nRealPars = {0};
  d.nGivenPars = {0};
  d.blockNames = {"CORE"};
  d.variableNames = {"x", "u"};
  d.residualForm = true;
  m->instance = std::make_unique<vdi_driver::ModelInstance>(m->library, d, "test model");
  m->instance->prepare({}, {});
  return m;
}

TEST(NewtonSolver, ConvergesQuadraticallyOnASquareRoot) {
  auto m = fake(0);
  m->instance->value("x") = 1.0;
  const vdi_driver::NewtonResult r = vdi_driver::solveResiduals(*m->instance, {}, 0.0);
  EXPECT_TRUE(r.converged);
  EXPECT_EQ(r.iterations, 4);  // 1.5, 1.41667, 1.4142157, 1.41421356237469
  EXPECT_NEAR(m->instance->value("x"), std::sqrt(2.0), 2e-12);
  EXPECT_LE(r.residualNorm, 1e-9 * (1.0 + std::sqrt(2.0)));
}

TEST(NewtonSolver, BackwardEulerStepOfAState) {
  auto m = fake(2);
  m->instance->value("u") = 10.0;
  m->instance->value("x") = 0.0;
  const double dt = 600.0;
  const vdi_driver::NewtonResult r = vdi_driver::solveResiduals(*m->instance, {0.0}, dt);
  ASSERT_TRUE(r.converged);
  EXPECT_EQ(r.iterations, 1);
  // C (x - 0)/dt = (u - x)/R  =>  x = u dt / (dt + R C).
  const double x = 10.0 * dt / (dt + kR * kC);
  EXPECT_NEAR(m->instance->value("x"), x, 1e-12);
  EXPECT_NEAR(m->instance->stateDerivs()[0], x / dt, 1e-15);
  // The steady state ignores the rate column: x = u.
  const vdi_driver::NewtonResult s = vdi_driver::solveResiduals(*m->instance, {}, 0.0);
  ASSERT_TRUE(s.converged);
  EXPECT_NEAR(m->instance->value("x"), 10.0, 1e-12);
  EXPECT_EQ(m->instance->stateDerivs()[0], 0.0);
}

TEST(NewtonSolver, ASolveThatCannotConvergeIsReportedWithModelTimeAndNorm) {
  auto m = fake(1);
  m->instance->value("x") = 1.001;
  const vdi_driver::NewtonResult r = vdi_driver::solveResiduals(*m->instance, {}, 0.0);
  EXPECT_FALSE(r.converged);
  EXPECT_EQ(r.iterations, vdi_driver::kNewtonIterationLimit);
  // The distance doubles each step: cbrt(0.001 * 2^25) = 32.3.
  EXPECT_NEAR(r.residualNorm, std::cbrt(0.001 * std::pow(2.0, 25)), 1e-9);
  EXPECT_EQ(vdi_driver::newtonFailure(*m->instance, "13:00 on 2026-07-15", r),
            "the Newton solve of test model (FAKE) did not converge at 13:00 on 2026-07-15: "
            "residual norm 32.3 after 25 iterations");
  // A residual that is not a number ends the solve at once.
  m->instance->value("x") = NAN;
  const vdi_driver::NewtonResult n = vdi_driver::solveResiduals(*m->instance, {}, 0.0);
  EXPECT_FALSE(n.converged);
  EXPECT_EQ(n.iterations, 0);
  EXPECT_TRUE(std::isnan(n.residualNorm));
  EXPECT_EQ(vdi_driver::newtonFailure(*m->instance, "01:00", n),
            "the Newton solve of test model (FAKE) did not converge at 01:00: residual norm nan "
            "after 0 iterations");
}

}  // namespace
