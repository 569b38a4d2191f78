// Radiation, window-plane corrections and long-wave temperatures of
// VDI2078SYNTCLIM, against values computed here in another arrangement.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/climate/syntclim_fixture.h"

namespace {

using namespace syntclim_test;

// Reference values use the true pi, while the model uses 3.1415927, so most checks allow a small
// tolerance.
const double kTruePi = std::acos(-1.0);
double sind(double deg) { return std::sin(deg * kTruePi / 180.0); }
double cosd(double deg) { return std::cos(deg * kTruePi / 180.0); }

// Design phase only, so that TL is tLinke_std_dev and ssw 1 - degreeCloudiness.
Syntclim designOnly() {
  Syntclim m;
  m.set(par::nDaysStartup, 0.0);
  m.set(par::nDaysRamp, 0.0);
  return m;
}

// A July 2016 midday, used where the sun must stand above the horizon.
const double kNoonish = secondsSince1900(2016, 7, 14, 12.0);

TEST(SyntclimRadiation, ExtraterrestrialIrradianceOverTheYear) {
  for (double day : {1.0, 3.0, 91.25, 182.5, 273.75, 366.0}) {
    Syntclim m = designOnly();
    // E0 depends only on solPosDayInYear, so changing that parameter moves E0 while the evaluated
    // date stays the same.
    m.set(par::solPosDayInYear, day);
    m.evaluate(kNoonish);
    EXPECT_NEAR(m.local(loc::E0), 1370.0 * (1.0 + 0.033 * std::cos(2.0 * kTruePi * day / 365.0)),
                1e-5)  // the model's pi is 3.1415927
        << day;
  }
  Syntclim m = designOnly();
  m.set(par::solPosDayInYear, 182.5);
  m.evaluate(kNoonish);
  // At day 182.5 the cosine term is cos(pi) = -1, so E0 = 1370 × 0.967 = 1324.79.
  EXPECT_NEAR(m.local(loc::E0), 1370.0 * 0.967, 1e-4);  // aphelion
}

TEST(SyntclimRadiation, ClearSkyBeamFollowsTheTurbidity) {
  struct Case {
    double turbidity, height, clock;
  };
  for (const Case c : {Case{4.0, 0.0, 12.0}, Case{6.5, 1200.0, 9.0}, Case{2.5, 300.0, 16.5}}) {
    Syntclim m = designOnly();
    m.set(par::tLinke_std_dev, c.turbidity);
    m.set(par::Height, c.height);
    m.set(par::degreeCloudiness, 0.0);  // ssw = 1: all of the beam
    m.evaluate(secondsSince1900(2016, 7, 14, c.clock));
    const double h = m.own(own::ElevSun);
    // The checks below need a daytime point with the sun well up.
    ASSERT_GT(h, 5.0);
    // Kasten's form: E0 exp(-TL / (0.9 + 9.4 sin h)), TL reduced with height.
    const double tl = c.turbidity * std::exp(-c.height / 8000.0);
    const double beam = m.local(loc::E0) * std::exp(-tl / (0.9 + 9.4 * sind(h)));
    EXPECT_NEAR(m.local(loc::PdirNorm1), beam, 1e-7 * beam);
    EXPECT_NEAR(m.own(own::IDirNorm), beam, 1e-7 * beam);
    EXPECT_NEAR(m.local(loc::PdirHorSsw), beam * sind(h), 1e-7 * beam);
    // Clear-sky diffuse: (qam - tau) E0 s / 2 with qam the air-mass polynomial.
    const double qamatm = 1.294 + 0.024417 * h - 0.0003973 * h * h + 3.8034e-6 * std::pow(h, 3) -
                          2.2145e-8 * std::pow(h, 4) + 5.8332e-11 * std::pow(h, 5);
    const double diffuse = ((0.506 - 0.010788 * c.turbidity) * qamatm - beam / m.local(loc::E0)) *
                           m.local(loc::E0) * 0.5 * sind(h);
    // The clear diffuse is clipped at zero, while the overcast diffuse is 0.28 of the unclipped
    // clear global horizontal.
    EXPECT_NEAR(m.own(own::IDiffHor1), std::max(0.0, diffuse), 1e-5);
    EXPECT_NEAR(m.own(own::IDiffHor0), 0.28 * (beam * sind(h) + diffuse), 1e-5);
    // With ssw 1 the mixed diffuse is the clear one.
    EXPECT_EQ(m.local(loc::PdiffHorSsw), m.local(loc::PdiffHor1));
  }
}

TEST(SyntclimRadiation, CloudinessMixesClearAndOvercast) {
  struct Case {
    double cloudiness, fb;
  };
  // fb = (1 - 0.6 cc^2.2)/0.4: 2.5 for a clear, 1 for an overcast sky.
  for (const Case c : {Case{0.0, 2.5}, Case{1.0, 1.0}, Case{0.5, (1 - 0.6 * std::pow(0.5, 2.2)) / 0.4}}) {
    Syntclim m = designOnly();
    m.set(par::tLinke_std_dev, 4.0);
    m.set(par::degreeCloudiness, c.cloudiness);
    m.evaluate(kNoonish);
    // For cloudiness 0.5, 0.5^2.2 is about 0.2176, so fb = (1 - 0.1306)/0.4, about 2.17.
    EXPECT_NEAR(m.local(loc::fb), c.fb, 1e-15) << c.cloudiness;
    const double ssw = m.own(own::ssw), cc = 1.0 - ssw;
    EXPECT_EQ(ssw, 1.0 - c.cloudiness);
    const double h = m.own(own::ElevSun), s = sind(h);
    double rs = 0.025 + cosd(90.0 * (cc - 0.125)) - 0.4 * (1.0 - cosd(120.0 * cc)) +
                0.3 * (2.0 * cc - 0.125) * (s - 0.5);
    // rs is clamped to 0..1.
    rs = std::min(1.0, std::max(0.0, rs));
    EXPECT_NEAR(m.local(loc::rs), rs, 1e-7);
    // A clear sky keeps the full beam, and any cloud scales the beam by rs.
    const double beamShare = ssw == 1.0 ? 1.0 : rs;
    EXPECT_NEAR(m.own(own::IDirNorm), beamShare * m.local(loc::PdirNorm1),
                1e-7 * m.local(loc::PdirNorm1));
    const double clear = m.local(loc::PdiffHor1), overcast = m.local(loc::PdiffHor0);
    double mixed = cc * overcast * c.fb + ssw * clear;
    // The endpoints replace the mixture: overcast alone at full cover, clear alone at none.
    if (ssw == 0.0) mixed = overcast;
    if (ssw == 1.0) mixed = clear;
    EXPECT_NEAR(m.local(loc::PdiffHorSsw), mixed, 1e-9);
  }
  // At full cover fb is exactly 1, so the overcast endpoint agrees with the mixture formula.
  EXPECT_EQ((1.0 - 0.6 * std::pow(1.0, 2.2)) / 0.4, 1.0);
}

TEST(SyntclimRadiation, NightHasNoSolarIrradiance) {
  Syntclim m = designOnly();
  m.set(par::tLinke_std_dev, 4.0);
  // 1 a.m. in January at the default latitude puts the sun below the horizon.
  m.evaluate(secondsSince1900(2016, 1, 14, 1.0));
  ASSERT_LT(m.own(own::ElevSun), 0.0);
  EXPECT_EQ(m.local(loc::PdirNorm1), 0.0);
  EXPECT_EQ(m.local(loc::PdiffHor1), 0.0);
  EXPECT_EQ(m.own(own::IDirNorm), 0.0);
  EXPECT_EQ(m.own(own::IDiffHor1), 0.0);
  EXPECT_EQ(m.own(own::IDiffHor0), 0.0);
  // Even at night every written own value stays finite.
  for (int v = 0; v < own::kCount; ++v) {
    if (v != own::TAirpart1 && v != own::TAirpart2) {
      EXPECT_TRUE(std::isfinite(m.own(v))) << v;
    }
  }
}

TEST(SyntclimRadiation, SunOnTheHorizonGivesNoDirectNormal) {
  using vdi::syntclim::directNormal;
  EXPECT_EQ(directNormal(0.0, 0.0), 0.0);
  EXPECT_EQ(directNormal(-0.0, 0.0), 0.0);
  EXPECT_EQ(directNormal(0.0, -0.0), 0.0);
  EXPECT_EQ(directNormal(3.0, 0.5), 6.0);
  EXPECT_EQ(directNormal(-3.0, 0.5), 0.0);
  EXPECT_EQ(directNormal(0.0, -0.2), 0.0);
}

TEST(SyntclimRadiation, WindowPlaneCorrectionsAtOnePoint) {
  struct Case {
    double incl, azim, cloudiness, clock;
  };
  for (const Case c : {Case{90, 180, 0.1, 12.0}, Case{45, 250, 0.5, 15.0}, Case{0, 0, 0.3, 10.0},
                       Case{120, 90, 0.0, 8.0}}) {
    Syntclim m = designOnly();
    m.set(par::tLinke_std_dev, 4.0);
    m.set(par::WinIncl, c.incl);
    m.set(par::WinAzim, c.azim);
    m.set(par::degreeCloudiness, c.cloudiness);
    m.evaluate(secondsSince1900(2016, 7, 14, c.clock));
    const double h = m.own(own::ElevSun), az = m.own(own::AzimutSun), ssw = m.own(own::ssw);
    const double s = sind(h), cc = 1.0 - ssw;
    // y caps the elevation at 21.5 degrees, so R180 stops growing above it. The terms are in
    // percent until Rcorr divides by 100.
    const double y = std::min(h, 21.5);
    const double r180 = 21.0 * (4.0 * y / 90.0 - 1.0);
    const double u = (h - 15.0) / 15.0, w = (c.incl - 40.0) / 45.0;
    // The elevation term applies only below 30 degrees. The inclination term is never positive and
    // reaches -6.5 at 40 degrees.
    const double rwbl0 = h < 30.0 ? 6.0 - 6.0 * u * u : 0.0;
    const double rwbl1 = std::min(0.0, 6.5 * w * w - 6.5);
    const double rwbl = (180.0 - c.incl) / 180.0 * (rwbl0 - 64.5 * std::sqrt(sind(std::fabs(h)))) + rwbl1;
    const double rwbln = 26.0 * sind(c.incl) * sind(c.incl);  // 13 (1 - cos 2b)
    // Cosine of the angle between the sun and the window normal; the extra 180 degrees relates the
    // window's azimuth to the sun's.
    const double cosX = s * cosd(c.incl) + cosd(h) * sind(c.incl) * cosd(c.azim - az - 180.0);
    const double rx = (cosX + 0.7) * (cosX + 0.7) / 2.89 * (126.5 - 60.0 * s);
    const double rcorr = (r180 + rwbl + rwbln + rx) / 100.0;
    EXPECT_NEAR(m.local(loc::Rcorr), rcorr, 1e-6) << c.incl << " " << c.azim;
    const double b = c.incl * kTruePi / 180.0;
    // Clamped to 0..1. For a vertical window, b = pi/2, this is 0.182 (1.178 + 1), about 0.396.
    const double bed = std::min(1.0, std::max(0.0, 0.182 * ((kTruePi - b) * std::cos(b) +
                                                           1.178 * (std::cos(b) + 1.0) + std::sin(b))));
    EXPECT_NEAR(m.local(loc::RdiffBed), bed, 1e-6);
    const double klar = std::max(0.0, rcorr + bed);
    EXPECT_NEAR(m.local(loc::RdiffKlar), klar, 1e-6);
    const double clear = m.local(loc::PdiffHor1), overcast = m.local(loc::PdiffHor0);
    // Ground reflection takes 10 percent of the horizontal beam plus diffuse, weighted by 1 - cos
    // b, so a horizontal window with incl 0 receives none.
    const double ground =
        (m.local(loc::PdirHorSsw) + m.local(loc::PdiffHorSsw)) * 0.1 * (1.0 - std::cos(b));
    const double total = ssw * klar * clear + m.local(loc::fb) * bed * overcast * cc + ground;
    EXPECT_NEAR(m.local(loc::PdiffFTot), total, 1e-5 * std::max(1.0, total));
    EXPECT_NEAR(m.local(loc::PdiffFNoRefl), total - ground, 1e-5 * std::max(1.0, total));
    EXPECT_EQ(m.local(loc::PdiffBedF0), m.local(loc::RdiffBed) * overcast);
  }
}

TEST(SyntclimRadiation, SkyAndGroundAtWorkedPoints) {
  struct Case {
    double tAir, cloudiness, tSky, tGround;
  };
  // Computed with 40-digit decimal arithmetic: T = tAir + 273.16, n = cc/300,
  // Psky = 5.61429e-13 T^6 (1 + n^2.5 (a3 (1-n)^2 + a2 (1-n) + a1)),
  // Pgrd = 0.93 5.671e-8 T^4 + 0.07 Psky, both turned into temperatures with
  // sigma = 5.67e-8.
  const Case cases[] = {{20.0, 0.1, 8.409114680414323, 19.24460781907115},
                        {20.0, 1.0, 8.409122114756700, 19.24460828373942},
                        {-5.0, 0.6, -26.82906416282196, -6.350546245354337}};
  for (const Case& c : cases) {
    Syntclim m = designOnly();
    m.set(par::CleartDryMean, c.tAir);
    // Zero amplitude keeps the air temperature at its mean at any hour, which the exact ASSERT
    // below relies on.
    m.set(par::CleartDryAmpl, 0.0);
    m.set(par::degreeCloudiness, c.cloudiness);
    m.evaluate(kNoonish);
    ASSERT_EQ(m.own(own::TAir2), c.tAir);
    EXPECT_NEAR(m.own(own::TSky), c.tSky, 1e-9);
    EXPECT_NEAR(m.own(own::TGround), c.tGround, 1e-9);
    // SkyCover tracks the set cloudiness.
    EXPECT_NEAR(m.local(loc::SkyCover), c.cloudiness, 1e-15);
    EXPECT_NEAR(m.local(loc::Pc), 5.61429e-13 * std::pow(c.tAir + 273.16, 6), 1e-9);
  }
}

TEST(SyntclimRadiation, WithoutLongWaveBothTemperaturesAreTheAir) {
  Syntclim m = designOnly();
  // TCalc 0 skips the long-wave step, and both temperatures then copy the air temperature exactly.
  m.set(par::TCalc, 0.0);
  m.evaluate(kNoonish);
  EXPECT_EQ(m.own(own::TSky), m.own(own::TAir2));
  EXPECT_EQ(m.own(own::TGround), m.own(own::TAir2));
  // A TCalc that is not a number counts as not 0.
  m.set(par::TCalc, std::nan(""));
  m.evaluate(kNoonish);
  EXPECT_NE(m.own(own::TSky), m.own(own::TAir2));
  // With long wave computed, the sky comes out colder than the air.
  EXPECT_LT(m.own(own::TSky), m.own(own::TAir2));
}

// The integer powers are formed by the multiplication chains of an integer
// power operator (x^2 = x x, x^3 = x x^2, x^4 = x^2 x^2, x^5 = x^2 x^3,
// x^6 = x^3 x^3), so the host-visible values round as those chains do.
TEST(SyntclimRadiation, IntegerPowersRoundAsTheMultiplicationChains) {
  // Counts the points where the chained T^6 differs from a plain running product.
  int differFromRepeated = 0;
  for (const double tAir : {-17.3, 0.0, 20.0, 26.85, 41.2}) {
    for (const double clock : {6.0, 9.5, 12.0, 15.25, 19.0}) {
      Syntclim m = designOnly();
      m.set(par::CleartDryMean, tAir);
      m.set(par::CleartDryAmpl, 0.0);
      m.set(par::degreeCloudiness, 0.35);
      m.set(par::tLinke_std_dev, 4.0);
      m.evaluate(secondsSince1900(2016, 7, 14, clock));
      const double h = m.own(own::ElevSun);
      const double h2 = h * h, h3 = h * h2, h4 = h2 * h2, h5 = h2 * h3;
      // This is exact equality, so any other way of forming the powers would show at some of these
      // points.
      EXPECT_EQ(m.local(loc::qamatm), 1.294 + 0.024417 * h - 0.0003973 * h2 + 3.8034e-6 * h3 -
                                          2.2145e-8 * h4 + 5.8332e-11 * h5)
          << tAir << " " << clock;
      const double T = m.own(own::TAir2) + 273.16;
      const double t2 = T * T, t3 = T * t2, t4 = t2 * t2, t6 = t3 * t3;
      EXPECT_EQ(m.local(loc::Pc), 5.61429e-13 * t6) << tAir;
      const double n = 0.35 / 300.0, q = 1.0 - n;
      const double a1 = 2.3 - 0.00737 * T, a2 = 2.48 - 0.00823 * T, a3 = 2.89 - 0.01 * T;
      // n^2.5 is formed as n n sqrt(n).
      const double psky =
          (n * n * std::sqrt(n) * (q * q * a3 + a2 * q + a1) + 1.0) * t6 * 5.61429e-13;
      EXPECT_EQ(m.local(loc::Psky), psky) << tAir;
      // The constants are 0.93 × 5.671e-8 and 1 - 0.93 as they round in doubles.
      EXPECT_EQ(m.local(loc::Pgrd), 5.2740300000000004e-8 * t4 + 0.06999999999999995 * psky)
          << tAir;
      const double x = (m.local(loc::CosX) + 0.7) / 1.7;
      // Dividing by 1.7 before squaring is the /2.89 form of the window test, since 1.7² = 2.89.
      // The sine uses the model's own deg2rad, so the comparison can be exact.
      EXPECT_EQ(m.local(loc::Rx), x * x * (126.5 - 60.0 * std::sin(h * m.realPars[par::deg2rad])));
      // How often a plain left-to-right product would have rounded otherwise.
      double repeated = T;
      for (int i = 1; i < 6; ++i) repeated *= T;
      if (repeated != t6) ++differFromRepeated;
    }
  }
  // The chosen points tell the two forms apart.
  EXPECT_GT(differFromRepeated, 0);
}

}  // namespace
