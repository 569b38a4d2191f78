// The window under model index 6 as a host reaches it through the built
// library: preparation, evaluation and the Jacobian in all three modes, and the
// work-area check leaving through throw0 across the entry point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host_standin/standin_control.h"
#include "tests/library/library_definition.h"
#include "tests/library/library_host.h"

namespace {

using vdi_host::library;

// Model index passed as the first argument of every entry point.
constexpr int64_t kWindow = 6;
// Sentinel fill for the real arrays, so an assertion can tell a cell the library wrote from one it
// left alone.
constexpr double kUnwritten = -4242.0;

// Holds the arrays for a window with n bands. The constructor already runs preparation mode 2, so
// every test starts from prepared parameters.
struct WindowArrays {
  explicit WindowArrays(int64_t bands) : n(bands) {
    const vdi_host::Attributes defaults = vdi_host::readAttributes(kWindow, 0);
    intPars = {n};
    // Takes values[225], values[228], up to values[312] as the first 30 real parameters; cells 30
    // to 72 stay at kUnwritten until preparation writes them.
    for (int i = 0; i < 30; ++i) realPars.push_back(defaults.values[static_cast<size_t>(3 * (75 + i))]);
    realPars.resize(73, kUnwritten);
    realPars[20] = 2.0;  // ShadePos: a device between...
    realPars[21] = 2.0;  // ...two panes
    prepare(2);
    // The 10 default inputs come from every third value starting at values[12]. Then 4n inputs
    // 100, 110, 120 and so on are appended, giving 14 inputs for n = 1.
    for (int i = 0; i < 10; ++i) inputs.push_back(defaults.values[static_cast<size_t>(3 * (4 + i))]);
    inputs[5] = 0.5;  // schedShading
    inputs[6] = 26.0;  // TASurf
    for (int64_t i = 0; i < 4 * n; ++i) inputs.push_back(100.0 + 10.0 * static_cast<double>(i));
    // Own variables and residuals have 4 + 4n cells and locals 44 + 9n: 8 and 53 for n = 1.
    ownVars.assign(static_cast<size_t>(4 + 4 * n), 0.0);
    residuals.assign(static_cast<size_t>(4 + 4 * n), kUnwritten);
    locals.assign(static_cast<size_t>(44 + 9 * n), kUnwritten);
    locals[0] = 1.0;
  }
  void prepare(int64_t mode) {
    int64_t unused = 0;
    library().prep(&kWindow, &mode, &unused, &unused, &unused, intPars.data(), &unused,
                   realPars.data());
  }
  void evaluate() {
    int64_t unused = 0;
    double rates[2] = {};
    library().res(&kWindow, &unused, &unused, &unused, &unused, &unused, &unused, residuals.data(),
                  realPars.data(), intPars.data(), ownVars.data(), inputs.data(), locals.data(),
                  rates);
  }
  // Both output arrays get 2 * capacity + 2 cells, so mode 0 with capacity 0 still passes two
  // cells. count starts at -1 so an entry that never writes it shows.
  int64_t jacobian(int64_t mode, int64_t capacity) {
    rowCol.assign(static_cast<size_t>(2 * capacity + 2), vdi_host::kUnwrittenWord);
    values.assign(static_cast<size_t>(2 * capacity + 2), kUnwritten);
    int64_t unused = 0, count = -1;
    const int64_t ownVarCount = 4 + 4 * n;
    library().jac(&kWindow, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                  values.data(), &unused, realPars.data(), intPars.data(), &unused, inputs.data(),
                  &unused, locals.data(), &mode, &capacity, &count, rowCol.data());
    return count;
  }

  int64_t n;
  std::vector<int64_t> intPars, rowCol;
  std::vector<double> realPars, inputs, ownVars, residuals, locals, values;
};

TEST(WindowEntryPoints, PreparationEvaluationAndJacobianInEveryMode) {
  standinReset();
  for (int64_t n : {int64_t{1}, int64_t{2}}) {
    SCOPED_TRACE(n);
    WindowArrays w(n);
    EXPECT_EQ(standinErrorCount(), 0);
    EXPECT_EQ(w.realPars[50], 0.13);  // rB, derived
    w.evaluate();
    for (double r : w.residuals) EXPECT_TRUE(std::isfinite(r));
    EXPECT_EQ(w.locals[42], 0.5);  // ShadingOn from the schedule

    const int64_t count = w.jacobian(0, 0);
    // Mode 0 with capacity 0 only counts the entries: 44 for n = 1, 94 for n = 2.
    EXPECT_EQ(count, 10 * n * n + 20 * n + 14);
    // Mode 1 with room for every entry fills rowCol and leaves values alone. Rows are read from
    // the first count cells and columns from the next count.
    EXPECT_EQ(w.jacobian(1, count), count);
    EXPECT_EQ(w.rowCol[0], 4 * n + 3);  // the first entry: QA in the side-A row
    EXPECT_EQ(w.rowCol[static_cast<size_t>(count)], 1);
    EXPECT_EQ(w.values[0], kUnwritten);
    // Mode 2 writes values and returns fewer entries than the structure. The cell just past both
    // halves stays unwritten.
    const int64_t written = w.jacobian(2, count);
    EXPECT_GT(written, 4 + 4 * n);
    EXPECT_LT(written, count);
    EXPECT_EQ(w.values[0], 1.0);
    EXPECT_EQ(w.rowCol[static_cast<size_t>(2 * count)], vdi_host::kUnwrittenWord);
  }
}

TEST(WindowEntryPoints, TooManyBandsLeaveThroughThrow0) {
  standinReset();
  WindowArrays w(1);
  // 109 bands against arrays sized for one, so the Jacobian's work-area check fails.
  w.intPars[0] = 109;
  bool left = false;
  try {
    w.jacobian(2, 8);
  } catch (const StandinThrow0&) {
    left = true;
  }
  EXPECT_TRUE(left);
  ASSERT_EQ(standinErrorCount(), 1);
  EXPECT_EQ(std::string(standinErrorText(0)),
            "Insufficient heap size for derivatives: requierd 1006, provided 1000");
  // 68 is the character count of the text above, with no terminator.
  EXPECT_EQ(standinErrorLength(0), 68);
}

}  // namespace
