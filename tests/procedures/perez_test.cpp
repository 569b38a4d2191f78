// The Perez 1990 sky-diffuse model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "procedures/perez.h"

namespace {

// The published all-sites composite table, one row per clearness bin.
const double kPublished[8][6] = {
    {-0.008, 0.588, -0.062, -0.060, 0.072, -0.022}, {0.130, 0.683, -0.151, -0.019, 0.066, -0.029},
    {0.330, 0.487, -0.221, 0.055, -0.064, -0.026},  {0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {0.873, -0.392, -0.362, 0.226, -0.462, 0.001},  {1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {1.060, -1.600, -0.359, 0.264, -1.127, 0.131},  {0.678, -0.327, -0.250, 0.156, -1.377, 0.251},
};
const double kLowerEdges[8] = {1.0, 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};

void coefficients(double eps, double delta, double Z, double* F1, double* F2) {
  vdi::perezCoefficients(&eps, &delta, &Z, F1, F2);
}

void expectBin(double eps, int bin) {
  SCOPED_TRACE(eps);
  const double* row = kPublished[bin];
  double F1, F2;
  coefficients(eps, 0.0, 0.0, &F1, &F2);
  EXPECT_EQ(F1, row[0]);
  EXPECT_EQ(F2, row[3]);
  coefficients(eps, 1.0, 0.0, &F1, &F2);
  EXPECT_DOUBLE_EQ(F1, row[0] + row[1]);
  EXPECT_DOUBLE_EQ(F2, row[3] + row[4]);
  coefficients(eps, 0.0, 1.0, &F1, &F2);
  EXPECT_DOUBLE_EQ(F1, row[0] + row[2]);
  EXPECT_DOUBLE_EQ(F2, row[3] + row[5]);
}

TEST(PerezCoefficients, BinEdgesBelongToTheUpperBin) {
  for (int bin = 0; bin < 8; ++bin) {
    expectBin(kLowerEdges[bin], bin);
    if (bin > 0) expectBin(std::nextafter(kLowerEdges[bin], 0.0), bin - 1);
  }
  expectBin(1e6, 7);
  expectBin(std::numeric_limits<double>::infinity(), 7);
}

TEST(PerezCoefficients, BrightnessCoefficientIsNotClipped) {
  double F1, F2;
  coefficients(5.0, 2.0, 1.0, &F1, &F2);
  EXPECT_DOUBLE_EQ(F1, 1.060 - 1.600 * 2.0 - 0.359);
  EXPECT_LT(F1, 0.0);
}

double perez(double H, double slope, double elev, double incidence, double Dh, double In) {
  return vdi::perezDiffuseTilted(&H, &slope, &elev, &incidence, &Dh, &In);
}

// The model written out independently: bin by search over the lower edges,
// air mass as the Kasten-Young formula, geometry from the surface normal.
double reference(double H, double slopeDeg, double elevDeg, double cosIncidence, double Dh,
                 double In) {
  const double rad = std::atan(1.0) / 45.0;
  const double zenith = (90.0 - elevDeg) * rad;
  // Clearness in its classical form (Dh + I) / Dh, with Dh floored at 1e-6.
  const double floored = std::max(Dh, 1e-6);
  const double clearness = (floored + In / (1.0 + 1.041 * std::pow(zenith, 3.0))) / floored;
  const int bin = static_cast<int>(std::upper_bound(kLowerEdges, kLowerEdges + 8, clearness) -
                                   kLowerEdges) - 1;
  const double elev = std::max(elevDeg, 0.0);
  const double airMass =
      1.0 / ((elevDeg < 1e-6 ? 0.0 : std::sin(elevDeg * rad)) +
             0.50572 * std::pow(elev + 6.07995, -1.6364));
  const double km = H / 1000.0;
  const double pressureRatio = std::exp(-0.1174 * km - 0.0017 * km * km);
  const double brightness = Dh * airMass * pressureRatio / 1370.0;
  const double* f = kPublished[bin];
  const double F1 = std::max(0.0, f[0] + f[1] * brightness + f[2] * zenith);
  const double F2 = f[3] + f[4] * brightness + f[5] * zenith;
  const double isotropic = (1.0 - F1) * (1.0 + std::cos(slopeDeg * rad)) / 2.0;
  const double circumsolar = F1 * std::max(0.0, cosIncidence) / std::max(0.087, std::cos(zenith));
  const double horizon = F2 * std::sin(slopeDeg * rad);
  return std::max(0.0, Dh * (isotropic + circumsolar + horizon));
}

TEST(PerezDiffuseTilted, HorizontalSurfaceReceivesTheHorizontalDiffuse) {
  struct Case {
    double H, elev, Dh, In;
  } cases[] = {{0.0, 10.0, 80.0, 0.0},  {300.0, 35.0, 120.0, 650.0}, {1500.0, 62.0, 60.0, 900.0},
               {50.0, 80.0, 250.0, 200.0}, {0.0, 20.0, 300.0, 50.0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(perez(c.H, 0.0, c.elev, 90.0 - c.elev, c.Dh, c.In), c.Dh, 1e-12 * c.Dh) << c.elev;
  }
}

// Cosine of incidence on a surface of tilt beta facing the azimuth gamma, for
// the sun at elevation h and azimuth alpha, from the two unit vectors.
double cosIncidence(double beta, double gamma, double h, double alpha) {
  const double rad = std::atan(1.0) / 45.0;
  const double sun[3] = {std::cos(h * rad) * std::cos(alpha * rad),
                         std::cos(h * rad) * std::sin(alpha * rad), std::sin(h * rad)};
  const double normal[3] = {std::sin(beta * rad) * std::cos(gamma * rad),
                            std::sin(beta * rad) * std::sin(gamma * rad), std::cos(beta * rad)};
  return sun[0] * normal[0] + sun[1] * normal[1] + sun[2] * normal[2];
}

TEST(PerezDiffuseTilted, TiltedSurfacesMatchTheIndependentForm) {
  struct Case {
    double H, slope, facing, elev, sunAzimuth, Dh, In;
  } cases[] = {
      {300.0, 90.0, 0.0, 30.0, 30.0, 150.0, 600.0},   // vertical wall, sun 30 deg off its normal
      {0.0, 45.0, 180.0, 50.0, 160.0, 100.0, 800.0},  // roof at 45 deg, clear sky
      {800.0, 60.0, 90.0, 15.0, 250.0, 90.0, 120.0},  // sun behind the surface
      {0.0, 120.0, 0.0, 40.0, 10.0, 200.0, 30.0},     // overhanging surface
  };
  const double rad = std::atan(1.0) / 45.0;
  for (const auto& c : cases) {
    const double cosTheta = cosIncidence(c.slope, c.facing, c.elev, c.sunAzimuth);
    const double theta = std::acos(cosTheta) / rad;
    const double expected = reference(c.H, c.slope, c.elev, cosTheta, c.Dh, c.In);
    EXPECT_NEAR(perez(c.H, c.slope, c.elev, theta, c.Dh, c.In), expected, 1e-9 * expected)
        << c.slope;
    EXPECT_GT(expected, 0.0);
  }
}

TEST(PerezDiffuseTilted, SunBelowTheHorizonUsesTheFloors) {
  // Air-mass term as at 0 deg, b = 0.087 since cos Z < 0.087.
  const double got = perez(0.0, 90.0, -5.0, 100.0, 40.0, 0.0);
  EXPECT_NEAR(got, reference(0.0, 90.0, -5.0, std::cos(100.0 * std::atan(1.0) / 45.0), 40.0, 0.0),
              1e-12);
  const double Z = 95.0 * std::acos(-1.0) / 180.0;
  const double delta = 40.0 / 1370.0 * std::pow(6.07995, 1.6364) / 0.50572;
  const double F1 = std::max(0.0, -0.008 + 0.588 * delta - 0.062 * Z);
  const double F2 = -0.060 + 0.072 * delta - 0.022 * Z;
  EXPECT_NEAR(got, 40.0 * ((1.0 - F1) * 0.5 + F2), 1e-12);
}

TEST(PerezDiffuseTilted, NoDiffuseGivesZeroAndTheResultIsNeverNegative) {
  EXPECT_EQ(perez(0.0, 90.0, 30.0, 20.0, 0.0, 800.0), 0.0);
  // A vertical surface under a bright clear sky near the horizon: strongly
  // negative horizon term, clipped to zero.
  EXPECT_GE(perez(0.0, 90.0, 2.0, 170.0, 600.0, 0.0), 0.0);
  EXPECT_GE(perez(0.0, 180.0, 60.0, 150.0, 300.0, 900.0), 0.0);
}

TEST(PerezDiffuseTilted, NotANumberIsTreatedAsNotPositive) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // An undefined incidence adds no circumsolar part.
  EXPECT_EQ(perez(0.0, 45.0, 30.0, nan, 100.0, 500.0), perez(0.0, 45.0, 30.0, 90.0, 100.0, 500.0));
  // An undefined result is replaced by 0.
  EXPECT_EQ(perez(0.0, 45.0, nan, 30.0, 100.0, 500.0), 0.0);
}

}  // namespace
