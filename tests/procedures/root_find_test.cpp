// The reverse-communication root-finding step: known roots through the calling
// protocol, and each branch of the step on hand-made histories.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "procedures/root_find.h"

namespace {

struct History {
  double x1, f1, x2, f2;
};

struct StepResult {
  double next;
  int64_t done;
  History after;
};

StepResult step(double x, double f, History h, int64_t k) {
  StepResult r{0.0, -5, h};
  r.next = vdi::rootFindStep(&x, &f, &r.after.x1, &r.after.f1, &r.after.x2, &r.after.f2, &k,
                             &r.done);
  return r;
}

void expectHistory(const History& actual, const History& expected) {
  EXPECT_EQ(actual.x1, expected.x1);
  EXPECT_EQ(actual.f1, expected.f1);
  EXPECT_EQ(actual.x2, expected.x2);
  EXPECT_EQ(actual.f2, expected.f2);
}

const History kSentinels = {-111.0, -222.0, -333.0, -444.0};

struct KnownRoot {
  const char* name;
  std::function<double(double)> f;
  double start;
  double root;
};

TEST(RootFindStep, FindsKnownRootsThroughTheCallingProtocol) {
  const KnownRoot table[] = {
      {"x^2 - 2", [](double x) { return x * x - 2.0; }, 1.0, std::sqrt(2.0)},
      {"cos x - x", [](double x) { return std::cos(x) - x; }, 0.5, 0.7390851332151607},
      {"exp x - 3", [](double x) { return std::exp(x) - 3.0; }, 0.0, std::log(3.0)},
      {"x^3 - x - 2", [](double x) { return x * x * x - x - 2.0; }, 1.0, 1.5213797068045676},
      {"(x - 3)(x + 1)", [](double x) { return (x - 3.0) * (x + 1.0); }, 2.0, 3.0},
      {"linear", [](double x) { return 4.0 * x - 10.0; }, -7.0, 2.5},
      {"atan(x - 40)", [](double x) { return std::atan(x - 40.0); }, 38.0, 40.0},
      {"10 - x^(1/3)", [](double x) { return 10.0 - std::cbrt(x); }, 800.0, 1000.0},
  };
  for (const auto& c : table) {
    double x = c.start, x1 = 0.0, f1 = 0.0, x2 = 0.0, f2 = 0.0;
    int64_t done = 0, k = 1;
    for (; k <= 50; ++k) {
      const double f = c.f(x);
      x = vdi::rootFindStep(&x, &f, &x1, &f1, &x2, &f2, &k, &done);
      if (done == 1) break;
    }
    EXPECT_EQ(done, 1) << c.name;
    EXPECT_NEAR(x, c.root, 1e-4 * std::fmax(1.0, std::fabs(c.root))) << c.name;
  }
}

TEST(RootFindStep, ExactRootOnTheFirstStep) {
  const StepResult r = step(3.5, 0.0, kSentinels, 1);
  EXPECT_EQ(r.done, 1);
  EXPECT_EQ(r.next, 3.5);
  expectHistory(r.after, kSentinels);
}

TEST(RootFindStep, FirstStepKicksAndShifts) {
  struct Case {
    double x, expected;
  } cases[] = {{2.0, 2.2}, {0.0, 0.1}, {1e-9, 0.1}, {-1e-9, 0.1}, {-3.0, 1.1 * -3.0}};
  // The history is not read: (x1, f1) becomes the point, (x2, f2) zeros,
  // whatever was there before (not-a-number included).
  const double nan = std::nan("");
  const History unset = {nan, nan, nan, nan};
  for (const auto& c : cases) {
    for (const History& before : {kSentinels, unset}) {
      const StepResult r = step(c.x, 0.5, before, 1);
      EXPECT_EQ(r.done, 0);
      EXPECT_EQ(r.next, c.expected) << c.x;
      expectHistory(r.after, {c.x, 0.5, 0.0, 0.0});
    }
  }
}

TEST(RootFindStep, SecondStepIsTheSecantOrTheKickWhenFlat) {
  // Line through (1, -1) and (2, 1): root at 1.5.
  StepResult r = step(2.0, 1.0, {1.0, -1.0, -9.0, -9.0}, 2);
  EXPECT_EQ(r.done, 0);
  EXPECT_EQ(r.next, 1.5);
  expectHistory(r.after, {2.0, 1.0, 1.0, -1.0});
  // Same residual as before: the kick of the current point.
  r = step(2.0, 1.0, {1.0, 1.0, -9.0, -9.0}, 2);
  EXPECT_EQ(r.next, 2.2);
}

TEST(RootFindStep, ConvergedWhenThePointRepeats) {
  const History h = {4.0, 0.3, 1.0, -2.0};
  const StepResult r = step(4.0, 0.3, h, 7);
  EXPECT_EQ(r.done, 1);
  EXPECT_EQ(r.next, 4.0);
  expectHistory(r.after, h);
  // Within the relative tolerance 1e-5, and just outside it.
  EXPECT_EQ(step(4.0 + 3.9e-5, 0.3, h, 3).done, 1);
  EXPECT_EQ(step(4.0 + 4.1e-5, 0.3, h, 3).done, 0);
}

// The test is strict: a step exactly equal to the tolerance is not converged.
TEST(RootFindStep, StepEqualToTheToleranceIsNotConverged) {
  struct Case {
    const char* name;
    double x, tolerance;
  } cases[] = {
      // 1e-5 * 97.65625 is exactly 2^-10, and 97.65625 - 2^-10 is exact.
      {"relative", 97.65625, std::ldexp(1.0, -10)},
      // Next to zero the magnitude floor 1e-9 sets the tolerance.
      {"floor", 0.0, 1e-5 * 1e-9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double x1 = c.x - c.tolerance;
    ASSERT_EQ(c.x - x1, c.tolerance);
    const History h = {x1, 0.5, 11.0, 3.0};
    const StepResult atTolerance = step(c.x, 0.25, h, 2);
    EXPECT_EQ(atTolerance.done, 0);
    // Not converged: the secant through (x1, f1) follows, with the plain shift.
    EXPECT_EQ(atTolerance.next, c.x - 0.25 / ((0.5 - 0.25) / (x1 - c.x)));
    expectHistory(atTolerance.after, {c.x, 0.25, x1, 0.5});
    // One ulp nearer: converged, the history untouched.
    const History nearer = {std::nextafter(x1, c.x), 0.5, 11.0, 3.0};
    const StepResult below = step(c.x, 0.25, nearer, 2);
    EXPECT_EQ(below.done, 1);
    EXPECT_EQ(below.next, c.x);
    expectHistory(below.after, nearer);
  }
}

// Two roots at the same distance from the current point: the first root r1,
// 0.5 (sqrt d - b) / a, is taken.  Points on t^2 - 1 around 0 give roots +-1.
TEST(RootFindStep, ParabolaTieTakesTheFirstRoot) {
  const StepResult r = step(0.0, -1.0, {2.0, 3.0, -3.0, 8.0}, 3);
  EXPECT_EQ(r.done, 0);
  EXPECT_EQ(r.next, 1.0);
  // f f1 < 0 and f f2 < 0: the old (x2, f2) stays.
  expectHistory(r.after, {0.0, -1.0, -3.0, 8.0});
  // Mirrored (a = 1, b = 0 again, the roots are still r1 = +1, r2 = -1).
  const StepResult m = step(0.0, -1.0, {-2.0, 3.0, 3.0, 8.0}, 3);
  EXPECT_EQ(m.next, 1.0);
}

// The fitted parabola is checked at (x1, f1).  It passes through the point in
// exact arithmetic, but when f1 is tiny beside the coefficients the rounding of
// a, b and c is large relative to f1.  Past 1e-4 relative the secant through
// (x1, f1) is taken with the plain shift; within it the parabola step keeps
// the bracketing point (x2, f2) (f f1 > 0, f f2 < 0).
TEST(RootFindStep, ParabolaMissingItsMiddlePointFallsBackToTheSecant) {
  // Points (3, 3), (6, 1e-13), (4, -4): the fit misses f1 by about 15 %.
  const StepResult miss = step(3.0, 3.0, {6.0, 1e-13, 4.0, -4.0}, 3);
  EXPECT_EQ(miss.done, 0);
  EXPECT_EQ(miss.next, 3.0 - 3.0 / ((1e-13 - 3.0) / (6.0 - 3.0)));
  expectHistory(miss.after, {3.0, 3.0, 6.0, 1e-13});
  // Points (5, 2), (6, 1e-10), (3, -4): the fit misses f1 by about 0.9e-4,
  // within the tolerance; the parabola step keeps (3, -4).
  const StepResult within = step(5.0, 2.0, {6.0, 1e-10, 3.0, -4.0}, 3);
  EXPECT_EQ(within.done, 0);
  EXPECT_NE(within.next, 5.0 - 2.0 / ((1e-10 - 2.0) / (6.0 - 5.0)));
  expectHistory(within.after, {5.0, 2.0, 3.0, -4.0});
}

TEST(RootFindStep, PointEqualToTheOlderHistoryTakesTheSecant) {
  // x equals x2 exactly: the secant through (x1, f1), never the parabola.
  const StepResult r = step(1.0, -1.0, {3.0, 7.0, 1.0, 5.0}, 4);
  EXPECT_EQ(r.done, 0);
  EXPECT_EQ(r.next, 1.0 - (-1.0) / ((7.0 - -1.0) / (3.0 - 1.0)));
  expectHistory(r.after, {1.0, -1.0, 3.0, 7.0});
}

TEST(RootFindStep, ParabolaWithTwoRootsTakesTheNearerOne) {
  // Points on t^2 - 2; roots +-sqrt 2, the nearer to 1 is +sqrt 2.
  const StepResult r = step(1.0, -1.0, {2.0, 2.0, 0.0, -2.0}, 3);
  EXPECT_EQ(r.done, 0);
  EXPECT_NEAR(r.next, std::sqrt(2.0), 1e-15);
  // f f1 < 0, f f2 > 0: the old (x1, f1) becomes (x2, f2).
  expectHistory(r.after, {1.0, -1.0, 2.0, 2.0});
}

TEST(RootFindStep, ParabolaWithADoubleRoot) {
  // Points on (t - 1)^2: d = 0, proposal -b / 2a = 1.
  const StepResult r = step(0.0, 1.0, {2.0, 1.0, 3.0, 4.0}, 3);
  EXPECT_EQ(r.next, 1.0);
  // All residuals positive, |f2| > |f1|: the old (x1, f1) is retained.
  expectHistory(r.after, {0.0, 1.0, 2.0, 1.0});
}

TEST(RootFindStep, ParabolaWithoutRealRootsFallsBackToTheSecant) {
  // Points on t^2 + 1: d < 0; the secant through (1, 2) from (0, 1) gives -1.
  const StepResult r = step(0.0, 1.0, {1.0, 2.0, 2.0, 5.0}, 3);
  EXPECT_EQ(r.next, -1.0);
  expectHistory(r.after, {0.0, 1.0, 1.0, 2.0});
}

TEST(RootFindStep, CollinearPointsFallBackToTheSecant) {
  const StepResult r = step(1.0, 1.0, {2.0, 3.0, 3.0, 5.0}, 5);
  EXPECT_EQ(r.next, 0.5);
  expectHistory(r.after, {1.0, 1.0, 2.0, 3.0});
}

TEST(RootFindStep, HistoryKeepsTheBracketAfterAParabolaStep) {
  struct Case {
    const char* name;
    double x, f;
    History before;
    History after;
  } cases[] = {
      // f = 1, f1 = 2, f2 = -1: the old (x2, f2) stays, the old (x1, f1) goes.
      {"opposite older", 0.0, 1.0, {1.0, 2.0, -1.0, -1.0}, {0.0, 1.0, -1.0, -1.0}},
      // f = 1, f1 = -2, f2 = 3: the old (x1, f1) moves into (x2, f2).
      {"opposite newer", 0.0, 1.0, {1.0, -2.0, -1.0, 3.0}, {0.0, 1.0, 1.0, -2.0}},
      // One sign, |f1| = |f2| (points on t^2 - 1): the old (x2, f2) stays.
      {"tie", 2.0, 3.0, {3.0, 8.0, -3.0, 8.0}, {2.0, 3.0, -3.0, 8.0}},
      // One sign, |f2| > |f1|: the old (x1, f1) replaces it.
      {"larger older", 2.0, 3.0, {3.0, 8.0, -4.0, 15.0}, {2.0, 3.0, 3.0, 8.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StepResult r = step(c.x, c.f, c.before, 3);
    EXPECT_EQ(r.done, 0);
    expectHistory(r.after, c.after);
  }
}

TEST(RootFindStep, ExactRootOnALaterStepLeavesTheHistory) {
  const History h = {1.0, 2.0, -1.0, -1.0};
  const StepResult r = step(0.25, 0.0, h, 9);
  EXPECT_EQ(r.done, 1);
  EXPECT_EQ(r.next, 0.25);
  expectHistory(r.after, h);
}

}  // namespace
