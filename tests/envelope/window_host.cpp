/*
 * Builds and drives the host arrays of the window model: a Window holds integer and real
 * parameters, own variables, inputs, locals and residuals, and every real array ends in kGuard
 * sentinel elements. defaultWindow copies parameters and inputs from the attribute table that
 * preparation mode 0 returns, then derive runs mode 2. activeWindow overrides given parameters, so
 * it calls derive again before setting inputs. evaluate, solveOwnVariables and jacobian pass these
 * arrays straight to VDIWIND6_RES and VDIWIND6_JAC. Afterwards guardsIntact and guardIntact show
 * whether a call wrote past the sizes the host allocated.
 */
#include "tests/envelope/window_host.h"

#include "models/envelope/window.h"

namespace window_test {

namespace {

// Returns n elements set to fill followed by kGuard sentinels; for example, n = 3 and fill 0 gives
// three zeros and then eight sentinels. Callers index only the first n.
std::vector<double> guarded(size_t n, double fill) {
  std::vector<double> v(n + kGuard, kSentinel);
  for (size_t i = 0; i < n; ++i) v[i] = fill;
  return v;
}

// Requires at least kGuard elements, which every vector from guarded has. The negated ==
// comparison also reports a NaN written into the guard as a break.
bool tailIntact(const std::vector<double>& v) {
  for (size_t i = v.size() - kGuard; i < v.size(); ++i) {
    if (!(v[i] == kSentinel)) return false;
  }
  return true;
}

}  // namespace

void prepare(int64_t mode, int64_t* intPars, double* realPars) {
  // Arguments the host does not supply get addresses of sentinel values rather than null pointers.
  double untouched[3] = {kSentinel, kSentinel, kSentinel};
  vdi::VDIWIND6_PREP(&mode, &untouched[0], &untouched[1], &untouched[2], intPars, &untouched[2],
                     realPars);
}

// intPars[0] carries the band count and intPars[1] a sentinel word, the only guard the integer
// parameters have. A negative n stays in intPars but is sized as zero bands. For n = 2 the usable
// lengths are 73, 12, 18, 62 and 12. Locals and residuals start as sentinels, so values the model
// never writes stay recognisable.
Window::Window(int64_t bands) : n(bands) {
  intPars = {n, kSentinelWord};
  const size_t bandCount = n > 0 ? static_cast<size_t>(n) : 0;
  realPars = guarded(kRealPars, kSentinel);
  ownVars = guarded(4 + 4 * bandCount, 0.0);
  inputs = guarded(10 + 4 * bandCount, 0.0);
  localVars = guarded(44 + 9 * bandCount, kSentinel);
  residuals = guarded(4 + 4 * bandCount, kSentinel);
}

void Window::evaluate() {
  // Resets only the usable part, so the guard region still shows any write past the end.
  for (size_t i = 0; i + kGuard < residuals.size(); ++i) residuals[i] = kSentinel;
  double untouched[7] = {kSentinel, kSentinel, kSentinel, kSentinel,
                         kSentinel, kSentinel, kSentinel};
  vdi::VDIWIND6_RES(&untouched[0], &untouched[1], &untouched[2], &untouched[3], &untouched[4],
                    &untouched[5], residuals.data(), realPars.data(), intPars.data(),
                    ownVars.data(), inputs.data(), localVars.data(), &untouched[6]);
}

// Uses the same argument layout as prepare, but on this window's own arrays.
void Window::derive() {
  int64_t mode = 2;
  double untouched[3] = {kSentinel, kSentinel, kSentinel};
  vdi::VDIWIND6_PREP(&mode, &untouched[0], &untouched[1], &untouched[2], intPars.data(),
                     &untouched[2], realPars.data());
}

// With own variables at zero, each residual holds its constant part. The band outputs enter their
// rows with coefficient −1 and QA, QB with +1, so a band output takes the residual itself and QA,
// QB take its negation. For n = 1, RBDirOut(1) takes residual 3 and QA takes minus residual 7. The
// second evaluate recomputes residuals and locals with the solved values.
void Window::solveOwnVariables() {
  for (size_t i = 0; i < ownCount(); ++i) ownVars[i] = 0.0;
  const double on = localVars[loc::On];
  evaluate();
  localVars[loc::On] = on;  // the solution belongs to the On of this evaluation
  for (int64_t i = 0; i < n; ++i) {
    ownBand(own::RBDirOut, i) = residual(3 + 4 * i);
    ownBand(own::RADirOut, i) = residual(4 + 4 * i);
    ownBand(own::RBDiffOut, i) = residual(5 + 4 * i);
    ownBand(own::RADiffOut, i) = residual(6 + 4 * i);
  }
  ownVars[own::QA] = -residual(4 * n + 3);
  ownVars[own::QB] = -residual(4 * n + 4);
  evaluate();
  localVars[loc::On] = on;
}

// Checks the tails of all five real arrays, then the sentinel word in intPars[1].
bool Window::guardsIntact() const {
  for (const std::vector<double>* v : {&realPars, &ownVars, &inputs, &localVars, &residuals}) {
    if (!tailIntact(*v)) return false;
  }
  return intPars[1] == kSentinelWord;
}

// Mode 0 returns three entries per attribute, and the value of attribute e sits at values[3*e].
// Inputs start at attribute 4 and parameters at kFirstParameterEntry, so the first input reads
// values[12]. Only the 30 given parameters are copied; derive computes the rest. Band inputs stay
// 0 from the constructor.
Window defaultWindow(int64_t n) {
  std::vector<int64_t> kinds(3 * kAttributeEntries, kSentinelWord);
  std::vector<double> values(3 * kAttributeEntries, kSentinel);
  prepare(0, kinds.data(), values.data());
  Window w(n);
  for (int i = 0; i < kGivenPars; ++i) {
    w.realPars[static_cast<size_t>(i)] = values[static_cast<size_t>(3 * (kFirstParameterEntry + i))];
  }
  for (int i = 0; i < 10; ++i) w.inputs[static_cast<size_t>(i)] = values[static_cast<size_t>(3 * (4 + i))];
  w.localVars[loc::On] = 1.0;
  w.derive();
  return w;
}

Window activeWindow(int64_t n) {
  Window w = defaultWindow(n);
  struct Setting {
    int position;
    double value;
  };
  const Setting settings[] = {
      {par::multF, 2.0},      {par::multB, 3.0},      {par::nPanes, 2.0},
      {par::ShadePos, 2.0},   {par::frameRat, 0.2},   {par::a, 2.5},
      {par::h_frame, 3.5},    {par::reflAFrame, 0.4}, {par::reflBFrame, 0.7},
      {par::G_dir, 0.4},      {par::G_diff, 0.35},    {par::Tv_0, 0.8},
      {par::Tv_dir, 0.3},     {par::Tv_diff, 0.25},   {par::h_1, 2.2},
      {par::aConv_1, 0.6},    {par::slopeWind, 75.0}, {par::azimutWind, 200.0},
      {par::lumeffdr, 110.0}, {par::lumeffdf, 125.0}, {par::tShadLimit, 10.0},
      {par::wShadLimit, 12.0},
  };
  // These are given parameters, so the derived ones must be recomputed before use.
  for (const Setting& s : settings) w.realPars[static_cast<size_t>(s.position)] = s.value;
  w.derive();
  const double inputs[10] = {35.0, 28.0, 3.0, 0.3, 0.6, 0.4, 31.0, 23.5, 29.0, 24.0};
  for (int i = 0; i < 10; ++i) w.inputs[static_cast<size_t>(i)] = inputs[i];
  // Band b gets falling A-side and rising B-side radiation so that each band differs; for example,
  // b = 1 gets RADirIn 320, RBDirIn 40, RADiffIn 130 and RBDiffIn 51.
  for (int64_t i = 0; i < n; ++i) {
    const double b = static_cast<double>(i);
    w.inBand(in::RADirIn, i) = 420.0 - 100.0 * b;
    w.inBand(in::RBDirIn, i) = 35.0 + 5.0 * b;
    w.inBand(in::RADiffIn, i) = 160.0 - 30.0 * b;
    w.inBand(in::RBDiffIn, i) = 48.0 + 3.0 * b;
  }
  return w;
}

bool JacobianCall::guardIntact() const {
  // The first 2*capacity words may be written by the call, so only the words after them are
  // checked.
  for (size_t i = static_cast<size_t>(2 * capacity); i < rowCol.size(); ++i) {
    if (rowCol[i] != kSentinelWord || !(values[i] == kSentinel)) return false;
  }
  return true;
}

// Each list holds 2*capacity words plus a guard. In rowCol, rows fill the first half and columns
// the second. In values, the first half holds the derivative values and the second half is what
// byTimeDerivative reads. A negative ownVarCount uses 4+4n, which fixes the first input column.
// count starts as a sentinel word, so an untouched count is visible. Model arguments the host does
// not need point into a zeroed array.
JacobianCall jacobian(Window& w, int64_t mode, int64_t capacity, int64_t ownVarCount) {
  JacobianCall call;
  call.capacity = capacity;
  const size_t words = static_cast<size_t>(2 * capacity) + kGuard;
  call.rowCol.assign(words, kSentinelWord);
  call.values.assign(words, kSentinel);
  const int64_t own = ownVarCount >= 0 ? ownVarCount : static_cast<int64_t>(w.ownCount());
  double unused[9] = {};
  vdi::VDIWIND6_JAC(&unused[0], &own, &unused[1], &unused[2], &unused[3], &unused[4], &unused[5],
                    call.values.data(), &unused[6], w.realPars.data(), w.intPars.data(),
                    &unused[7], w.inputs.data(), &unused[8], w.localVars.data(), &mode,
                    &call.capacity, &call.count, call.rowCol.data());
  return call;
}

}  // namespace window_test
