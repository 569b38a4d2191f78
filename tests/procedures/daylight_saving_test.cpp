// Step and ramp functions and the daylight-saving shifts at their edges.
#include <gtest/gtest.h>

#include <limits>

#include "procedures/daylight_saving.h"

namespace {

// Wraps vdi::unitStep, which takes its argument by pointer: the cases give 1 for any a >= 0,
// negative zero included, and 0 for anything below zero.
double step(double a) { return vdi::unitStep(&a); }
// The cases make this linear from 0 at a = -b to 1 at a = b, so it equals (a + b) / (2b) in
// between. For example, a = 0.5b gives 0.75.
double ramp(double a, double b) { return vdi::rampStep(&a, &b); }

// Start and end hours of the period that every wrapper below shares.
constexpr double kStart = 100.0;
constexpr double kEnd = 200.0;

double hard(double H) { return vdi::daylightSavingHour(&H, &kStart, &kEnd); }
double smooth(double H) { return vdi::daylightSavingHourSmooth(&H, &kStart, &kEnd); }
double forward(double H) { return vdi::daylightSavingShiftSmooth(&H, &kStart, &kEnd); }

TEST(StepAndRamp, EdgesAndMiddle) {
  EXPECT_EQ(step(0.0), 1.0);
  EXPECT_EQ(step(-0.0), 1.0);
  EXPECT_EQ(step(1e-300), 1.0);
  EXPECT_EQ(step(-1e-300), 0.0);
  EXPECT_EQ(step(-5.0), 0.0);
  for (double b : {0.25, 0.5, 1.0, 3.0, 1e-9}) {
    EXPECT_EQ(ramp(0.0, b), 0.5) << b;
    EXPECT_EQ(ramp(b, b), 1.0) << b;
    EXPECT_EQ(ramp(2.0 * b, b), 1.0) << b;
    EXPECT_EQ(ramp(-b, b), 0.0) << b;
    EXPECT_EQ(ramp(-2.0 * b, b), 0.0) << b;
    EXPECT_EQ(ramp(0.5 * b, b), 0.75) << b;
    EXPECT_EQ(ramp(-0.5 * b, b), 0.25) << b;
  }
}

struct Shape {
  double H, expected;
};

// From 100 the result is H - 1. Over [199, 200) it is 198 + 2(H - 199), so 199.75 gives 199.5, and
// the shift is gone by 200.
TEST(DaylightSavingHour, BackAnHourThenDoubleSpeedOverTheLastHour) {
  const Shape shape[] = {{99.5, 99.5},   {100.0, 99.0},  {150.0, 149.0}, {199.0, 198.0},
                         {199.5, 199.0}, {199.75, 199.5}, {200.0, 200.0}, {250.0, 250.0}};
  for (const Shape& s : shape) EXPECT_EQ(hard(s.H), s.expected) << s.H;
  // At end - 0.5 the result is H - 0.5.
  EXPECT_EQ(hard(kEnd - 0.5), kEnd - 0.5 - 0.5);
}

// With an infinite end, the final hour never arrives.
TEST(DaylightSavingHour, OpenEndedPeriodStaysShifted) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double H : {99.0, 100.0, 5000.0}) {
    EXPECT_EQ(vdi::daylightSavingHour(&H, &kStart, &inf), H < kStart ? H : H - 1.0) << H;
  }
}

TEST(DaylightSavingHourSmooth, RampsTwoHoursWideAtTheStartAndOneAtTheEnd) {
  // Over [99.5, 101.5] the result climbs at half speed (101 gives 100.25). Over [200, 201] it
  // climbs at double speed (200.25 gives 199.5).
  const Shape shape[] = {{99.0, 99.0},   {99.5, 99.5},   {100.0, 99.75}, {100.5, 100.0},
                         {101.0, 100.25}, {101.5, 100.5}, {150.0, 149.0}, {200.0, 199.0},
                         {200.25, 199.5}, {200.5, 200.0}, {200.75, 200.5}, {201.0, 201.0}};
  for (const Shape& s : shape) EXPECT_EQ(smooth(s.H), s.expected) << s.H;
}

TEST(DaylightSavingShiftSmooth, AheadAnHourRampedOneHourAtTheStartAndTwoAtTheEnd) {
  // The mirror of the smooth form: double speed over [99.5, 100.5] and half speed over [199, 201].
  const Shape shape[] = {{99.0, 99.0},   {99.5, 99.5},   {99.75, 100.0}, {100.0, 100.5},
                         {100.25, 101.0}, {100.5, 101.5}, {150.0, 151.0}, {199.0, 200.0},
                         {200.0, 200.5}, {200.5, 200.75}, {201.0, 201.0}, {202.0, 202.0}};
  for (const Shape& s : shape) EXPECT_EQ(forward(s.H), s.expected) << s.H;
}

}  // namespace
