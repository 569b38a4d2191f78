// The diffuse irradiance of the two facade models: the isotropic and Perez
// skies of VDI2078FACECLIMATEFILE and the clear/overcast sky of VDI2078FACE,
// with the ground reflection both share.
#include <gtest/gtest.h>

#include <cmath>

#include "procedures/perez.h"
#include "tests/climate/facade_fixture.h"

namespace {

using facade_test::Facade;
using facade_test::radians;

// The sky share is (1 + cos slope) / 2 of the horizontal diffuse: at 90 degrees that is 125 of the
// 250, and the ground reflects the other 125.
TEST(FacadeClimateFileSky, IsotropicSkyAndGroundAddUpToTheHorizontalDiffuse) {
  // No beam and a ground that reflects everything: what the facade sees of the
  // sky and of the ground together is the horizontal diffuse.
  for (double slope : {0.0, 20.0, 45.0, 90.0, 120.0, 180.0}) {
    Facade f(12);
    f.par("diffuseModel") = 0.0;
    f.par("slopeFace") = slope;
    f.in("IDirNorm") = 0.0;
    f.in("IDiffHor") = 250.0;
    f.in("ReflGround") = 1.0;
    f.evaluate();
    SCOPED_TRACE(slope);
    const double sky = f.out("IDiffSky"), ground = f.out("IDiffGrd");
    EXPECT_NEAR(sky + ground, 250.0, 1e-12);
    // The sum is held to 1e-12. The sky share alone is held only to 2e-5, against a reference
    // built with the full-precision pi of radians().
    EXPECT_NEAR(sky, 250.0 * (1.0 + std::cos(radians(slope))) / 2.0, 2e-5);
    EXPECT_EQ(f.out("IDifSkyWal"), sky);
    EXPECT_EQ(f.out("IDifGrdWal"), ground);
    EXPECT_EQ(f.out("ITotWal"), f.out("IDirWal") + sky + ground);
    // With no beam, IDiffRefl, IDifWind and IDifArb all carry the unchanged 250.
    EXPECT_EQ(f.out("IDiffRefl"), 250.0);
    EXPECT_EQ(f.out("IDifWind"), 250.0);
    EXPECT_EQ(f.out("IDifArb"), 250.0);
  }
}

// Vertical facade: IDirHor = 700 sin 30 = 350, and IDiffRefl = (350 + 120) * 0.2 = 94. The wall
// sees half of that ground, 47, and half the sky, 120 / 2 = 60.
TEST(FacadeClimateFileSky, GroundReflectsBeamAndDiffuseOnTheHorizontal) {
  Facade f(12);
  f.par("diffuseModel") = 0.0;
  f.par("slopeFace") = 90.0;
  f.in("IDirNorm") = 700.0;
  f.in("IDiffHor") = 120.0;
  f.in("ElevSun") = 30.0;
  f.in("ReflGround") = 0.2;
  f.evaluate();
  const double iDirHor = 700.0 * std::sin(radians(30.0));
  EXPECT_NEAR(f.out("IDirHor"), iDirHor, 1e-4);
  EXPECT_NEAR(f.out("IDiffRefl"), (iDirHor + 120.0) * 0.2, 1e-4);
  EXPECT_NEAR(f.out("IDiffGrd"), (iDirHor + 120.0) * 0.2 * 0.5, 1e-4);
  EXPECT_NEAR(f.out("IDiffSky"), 60.0, 1e-5);
  EXPECT_NEAR(f.out("ITotWal"), f.out("IDirWal") + f.out("IDiffSky") + f.out("IDiffGrd"), 1e-12);
}

// On a flat facade Perez must give back the 180 of the horizontal diffuse, whatever the sun's
// elevation and beam, and the ground contributes nothing.
TEST(FacadeClimateFileSky, PerezOnAHorizontalFacadeIsTheHorizontalDiffuse) {
  for (double elev : {8.0, 25.0, 50.0, 80.0}) {
    for (double beam : {0.0, 300.0, 850.0}) {
      Facade f(12);
      f.par("diffuseModel") = 2.0;
      f.par("slopeFace") = 0.0;
      f.par("HeightAboveSea") = 400.0;
      f.in("ElevSun") = elev;
      f.in("IDirNorm") = beam;
      f.in("IDiffHor") = 180.0;
      f.evaluate();
      EXPECT_NEAR(f.out("IDiffSky"), 180.0, 1e-4) << elev << " " << beam;
      EXPECT_EQ(f.out("IDiffGrd"), 0.0);
    }
  }
}

// Perez is chosen from diffuseModel >= 1.5 upward, so 1.4999999999 and 0 both give the isotropic
// sky.
TEST(FacadeClimateFileSky, PerezFromDiffuseModelOneAndAHalf) {
  for (double model : {1.5, 2.0, 1.4999999999, 0.0}) {
    Facade f(12);
    f.par("diffuseModel") = model;
    f.par("slopeFace") = 70.0;
    f.par("azimutFace") = 160.0;
    f.par("HeightAboveSea") = 250.0;
    f.in("ElevSun") = 35.0;
    f.in("AzimutSun") = -10.0;
    f.in("IDirNorm") = 600.0;
    f.in("IDiffHor") = 150.0;
    f.evaluate();
    const double height = 250.0, slope = 70.0, elev = 35.0, inc = f.out("AngleIncFace");
    const double diff = 150.0, beam = 600.0;
    // The reference takes the model's own AngleIncFace, so both sides share the incidence geometry
    // and can be compared exactly.
    const double perez = vdi::perezDiffuseTilted(&height, &slope, &elev, &inc, &diff, &beam);
    const double isotropic = 150.0 * (1.0 + std::cos(radians(70.0))) / 2.0;
    SCOPED_TRACE(model);
    if (model >= 1.5) {
      EXPECT_EQ(f.out("IDiffSky"), perez);
    } else {
      EXPECT_NEAR(f.out("IDiffSky"), isotropic, 1e-5);
    }
    EXPECT_GT(std::fabs(perez - isotropic), 1.0);  // the two skies differ here
  }
}

// The climate-file model forwards the record's cloud cover unchanged.
TEST(FacadeClimateFileSky, CloudCoverPassesThrough) {
  Facade f(12);
  f.in("SkyCoverIn") = 62.5;
  f.evaluate();
  EXPECT_EQ(f.out("SkyCoverOut"), 62.5);
}

// ---------------------------------------------------------------------------
// The clear/overcast sky of VDI2078FACE.

Facade vdiSky(double ssw, double slope = 90.0, double elev = 40.0) {
  // Facade faces azimuth 180 and the sun stands at azimuth 15. IDiffHor0 (140) is the overcast and
  // IDiffHor1 (90) the clear horizontal diffuse, and ssw is the sunshine probability.
  Facade f(3);
  f.par("slopeFace") = slope;
  f.par("azimutFace") = 180.0;
  f.in("ElevSun") = elev;
  f.in("AzimutSun") = 15.0;
  f.in("IDirNorm") = 500.0;
  f.in("IDiffHor0") = 140.0;
  f.in("IDiffHor1") = 90.0;
  f.in("ssw") = ssw;
  f.evaluate();
  return f;
}

// fb is 1 at ssw 0, 2.5 at ssw 1 and about 2.174 at 0.5. PdiffHorSsw = ssw * 90 + (1 - ssw) * 140
// * fb, giving 140, 90 and about 197.2 for those three values.
TEST(FaceSky, SunshineProbabilityBlendsTheTwoSkies) {
  const Facade overcast = vdiSky(0.0);
  EXPECT_EQ(overcast.out("fb"), 1.0);
  EXPECT_EQ(overcast.out("PdiffHorSsw"), 140.0);
  EXPECT_EQ(overcast.out("IDiffSky"), overcast.out("RdiffBed") * 140.0);

  const Facade clear = vdiSky(1.0);
  EXPECT_EQ(clear.out("fb"), 2.5);
  EXPECT_EQ(clear.out("PdiffHorSsw"), 90.0);
  EXPECT_EQ(clear.out("IDiffSky"), clear.out("RdiffKlar") * 90.0);

  const Facade half = vdiSky(0.5);
  const double fb = (1.0 - 0.6 * std::pow(0.5, 2.2)) / 0.4;
  EXPECT_NEAR(half.out("fb"), fb, 1e-14);
  EXPECT_NEAR(fb, 2.174, 1e-3);
  EXPECT_NEAR(half.out("PdiffHorSsw"), 0.5 * 90.0 + 0.5 * 140.0 * fb, 1e-12);
  EXPECT_NEAR(half.out("IDiffSky"),
              fb * 0.5 * half.out("RdiffBed") * 140.0 + 0.5 * half.out("RdiffKlar") * 90.0, 1e-12);
  EXPECT_EQ(half.out("IDifArb"), half.out("PdiffHorSsw"));
  EXPECT_EQ(half.out("IDifWind0"), 140.0);
  EXPECT_EQ(half.out("IDifWind1"), 90.0);
  EXPECT_EQ(half.out("ssw_out"), 0.5);
  EXPECT_NEAR(half.out("IDiffRefl"), (half.out("IDirHor") + half.out("PdiffHorSsw")) * 0.2, 1e-12);
}

// A sunshine probability one rounding step above 1 still gives fb 2.5 and finite irradiances, as
// it does at exactly 1.
TEST(FaceSky, SunshineProbabilityARoundingStepAboveOneStaysFinite) {
  const double ssw = std::nextafter(1.0, 2.0);
  const Facade f = vdiSky(ssw);
  EXPECT_EQ(f.out("fb"), 2.5);
  for (const char* name : {"PdiffHorSsw", "PdiffBedF", "IDiffSky", "IDiffGrd", "ITotWal"}) {
    EXPECT_TRUE(std::isfinite(f.out(name))) << name;
  }
}

// Flat: RdiffBed = 0.182 * (pi + 2 * 1.178), about 1.0006, and Rwbl1 = -6.5 * (1 - (40/45)^2),
// about -1.364. Vertical: 0.182 * (1.178 + 1), about 0.396.
TEST(FaceSky, TiltFactorsOfTheHorizontalAndTheVerticalFacade) {
  const Facade flat = vdiSky(0.3, 0.0);
  EXPECT_NEAR(flat.out("RdiffBed"), 0.182 * (3.1415927 + 2.0 * 1.178), 1e-15);
  EXPECT_GT(flat.out("RdiffBed"), 1.0);  // used without a limit
  EXPECT_NEAR(flat.out("Rwbl1"), -6.5 * (1.0 - (40.0 / 45.0) * (40.0 / 45.0)), 1e-14);
  EXPECT_NEAR(flat.out("Rwbl1"), -1.364, 1e-3);
  EXPECT_EQ(flat.out("Rwbln"), 0.0);

  const Facade wall = vdiSky(0.3, 90.0);
  EXPECT_NEAR(wall.out("RdiffBed"), 0.182 * (1.178 + 1.0), 1e-7);
  EXPECT_NEAR(wall.out("RdiffBed"), 0.396, 1e-3);
  // From 85 degrees on, |slope - 40| >= 45 makes the parabola non-negative, and the minimum with 0
  // gives 0.
  for (double slope : {85.0, 90.0, 130.0, 180.0}) EXPECT_EQ(vdiSky(0.3, slope).out("Rwbl1"), 0.0);
}

TEST(FaceSky, ElevationCorrections) {
  // Rwbl0 is zero from 30 degrees of elevation upward. ysr caps the elevation at 21.5, so 21.6 and
  // 40 both give R180 = -21 * (1 - 86/90), about -0.933.
  for (double elev : {30.0, 45.0, 70.0}) EXPECT_EQ(vdiSky(0.4, 60.0, elev).out("Rwbl0"), 0.0);
  for (double elev : {21.6, 40.0}) {
    const Facade f = vdiSky(0.4, 60.0, elev);
    EXPECT_EQ(f.out("ysr"), 21.5);
    EXPECT_NEAR(f.out("R180"), -21.0 * (1.0 - 4.0 * 21.5 / 90.0), 1e-14);
    EXPECT_NEAR(f.out("R180"), -0.933, 1e-3);
  }
  const Facade low = vdiSky(0.4, 60.0, 10.0);
  EXPECT_EQ(low.out("ysr"), 10.0);
  // At 10 degrees: ysr stays 10 and Rwbl0 = 6 * (1 - (5/15)^2), about 5.33.
  EXPECT_NEAR(low.out("Rwbl0"), 6.0 * (1.0 - (5.0 / 15.0) * (5.0 / 15.0)), 1e-14);
}

TEST(FaceSky, CorrectionsAgreeWithTheirWrittenForm) {
  // The clear-sky corrections written out again, in true radians.
  for (double slope : {0.0, 35.0, 90.0, 140.0}) {
    // The grid includes a negative elevation, which the written form feeds through fabs into the
    // square root.
    for (double elev : {-5.0, 12.0, 28.0, 60.0}) {
      const Facade f = vdiSky(0.6, slope, elev);
      SCOPED_TRACE(::testing::Message() << slope << " " << elev);
      const double h = radians(elev), b = radians(slope);
      const double ysr = std::min(elev, 21.5);
      const double r180 = -21.0 * (1.0 - 4.0 * ysr / 90.0);
      const double rwbl0 = elev < 30.0 ? 6.0 * (1.0 - std::pow((elev - 15.0) / 15.0, 2)) : 0.0;
      const double rwbl1 = std::min(0.0, -6.5 * (1.0 - std::pow((slope - 40.0) / 45.0, 2)));
      const double rwbl =
          (1.0 - slope / 180.0) * (rwbl0 - 64.5 * std::sqrt(std::sin(std::fabs(h)))) + rwbl1;
      const double rwbln = 13.0 * (1.0 - std::cos(2.0 * b));
      // Azimuth gap between the facade (180) and the sun's bearing (15 + 180).
      const double cosX = std::sin(h) * std::cos(b) + std::cos(radians(15.0)) * std::cos(h) * std::sin(b);
      const double rx = std::pow((cosX + 0.7) / 1.7, 2) * (126.5 - 60.0 * std::sin(h));
      const double rcorr = (r180 + rwbl + rwbln + rx) / 100.0;
      const double rdiffBed =
          0.182 * ((M_PI - b) * std::cos(b) + 1.178 * (1.0 + std::cos(b)) + std::sin(b));
      EXPECT_NEAR(f.out("R180"), r180, 1e-12);
      EXPECT_NEAR(f.out("Rwbl0"), rwbl0, 1e-12);
      EXPECT_NEAR(f.out("Rwbl1"), rwbl1, 1e-12);
      EXPECT_NEAR(f.out("Rwbl"), rwbl, 1e-5);
      EXPECT_NEAR(f.out("Rwbln"), rwbln, 1e-5);
      EXPECT_NEAR(f.out("CosX"), cosX, 1e-7);
      EXPECT_NEAR(f.out("Rx"), rx, 1e-5);
      EXPECT_NEAR(f.out("Rcorr"), rcorr, 1e-7);
      EXPECT_NEAR(f.out("RdiffBed"), rdiffBed, 1e-7);
      // This chain of exact equalities traces IDiffSky: the clear factor is clipped at 0 and
      // weighted by ssw (0.6), and the overcast factor is weighted by 1 - ssw (0.4) and fb.
      EXPECT_EQ(f.out("RdiffKlar"), std::max(0.0, f.out("Rcorr") + f.out("RdiffBed")));
      EXPECT_EQ(f.out("Pdiff1KlarF"), f.out("RdiffKlar") * 90.0);
      EXPECT_EQ(f.out("PdiffKlarF"), f.out("Pdiff1KlarF") * 0.6);
      EXPECT_EQ(f.out("PdiffBedF0"), f.out("RdiffBed") * 140.0);
      EXPECT_EQ(f.out("PdiffBedF"), f.out("fb") * (0.4 * f.out("PdiffBedF0")));
      EXPECT_EQ(f.out("IDiffSky"), f.out("PdiffBedF") + f.out("PdiffKlarF"));
    }
  }
}

// The overcast sky's irradiance on a plane of the given tilt relative to the
// horizontal one, by numerical integration of a sky whose radiance rises from
// the horizon to the zenith as 1 + 2 sin(altitude), three times as bright
// overhead as at the horizon.
double overcastTiltRatio(double slopeDegrees) {
  // Midpoint rule over 600 altitude by 1200 azimuth cells of the upper hemisphere only, so no
  // ground light enters either sum.
  const int nAlt = 600, nAz = 1200;
  const double b = radians(slopeDegrees);
  const double dAlt = (M_PI / 2) / nAlt, dAz = 2 * M_PI / nAz;
  double tilted = 0.0, horizontal = 0.0;
  for (int i = 0; i < nAlt; ++i) {
    const double alt = (i + 0.5) * dAlt;
    const double radiance = 1.0 + 2.0 * std::sin(alt);
    const double solid = std::cos(alt) * dAlt * dAz;
    // The horizontal incidence sin(alt) does not depend on azimuth, so each altitude ring is added
    // once, multiplied by nAz.
    horizontal += radiance * std::sin(alt) * solid * nAz;
    for (int k = 0; k < nAz; ++k) {
      const double az = (k + 0.5) * dAz;
      const double cosInc = std::cos(alt) * std::cos(az) * std::sin(b) + std::sin(alt) * std::cos(b);
      // The plane's normal leans toward azimuth 0, and cells behind the plane (cosInc <= 0) are
      // dropped.
      if (cosInc > 0.0) tilted += radiance * cosInc * solid;
    }
  }
  return tilted / horizontal;
}

TEST(FaceSky, OvercastTiltFactorIsTheIntegratedOvercastSky) {
  for (double slope : {0.0, 30.0, 60.0, 90.0, 120.0, 150.0, 180.0}) {
    // The factor's rounded constants (0.182 for 4/(7 pi), 1.178 for 3 pi/8)
    // keep it within 0.06 % of the integral.
    const double integral = overcastTiltRatio(slope);
    // At slope 0 the ratio is 1, while RdiffBed is about 1.0006, just inside the 6e-4 relative
    // tolerance.
    EXPECT_NEAR(vdiSky(0.0, slope).out("RdiffBed"), integral, 6e-4 * integral + 1e-6) << slope;
  }
}

TEST(FaceSky, ClearSkyAddsNothingWhereItsTiltFactorIsNotPositive) {
  // A facade tilted far toward the ground with the sun low behind it.
  Facade f(3);
  f.par("slopeFace") = 150.0;
  f.par("azimutFace") = 0.0;
  f.in("ElevSun") = 5.0;
  f.in("AzimutSun") = 0.0;
  f.in("IDiffHor0") = 100.0;
  f.in("IDiffHor1") = 80.0;
  f.in("ssw") = 0.7;
  f.evaluate();
  // Their sum is negative here, so RdiffKlar is clipped to 0 and only the overcast part reaches
  // IDiffSky.
  EXPECT_LT(f.out("Rcorr") + f.out("RdiffBed"), 0.0);
  EXPECT_EQ(f.out("RdiffKlar"), 0.0);
  EXPECT_EQ(f.out("PdiffKlarF"), 0.0);
  EXPECT_EQ(f.out("IDiffSky"), f.out("PdiffBedF"));
}

TEST(FaceSky, DiffuseModelAndHeightHaveNoEffect) {
  Facade a(3), b(3);
  for (Facade* f : {&a, &b}) {
    f->in("IDirNorm") = 450.0;
    f->in("IDiffHor0") = 130.0;
    f->in("IDiffHor1") = 70.0;
    f->in("ssw") = 0.35;
    f->par("slopeFace") = 65.0;
  }
  b.par("diffuseModel") = 0.0;
  // A NaN height would spread into any value computed from it. Identical vectors, guards included,
  // therefore show that VDI2078FACE reads neither parameter.
  b.par("HeightAboveSea") = std::nan("");
  a.evaluate();
  b.evaluate();
  EXPECT_EQ(a.ownVars, b.ownVars);
  EXPECT_EQ(a.localVars, b.localVars);
}

TEST(FaceSky, NoIrradianceAndNoSunshineGiveZeroIrradiances) {
  // The record of a climate model that delivers no radiation.
  Facade f(3);
  f.in("IDirNorm") = 0.0;
  f.in("IDiffHor0") = 0.0;
  f.in("IDiffHor1") = 0.0;
  f.in("ssw") = 0.0;
  f.par("slopeFace") = 90.0;
  f.evaluate();
  // With ssw 0, fb is 1, and all fourteen irradiances must be exactly zero.
  EXPECT_EQ(f.out("fb"), 1.0);
  for (const char* name : {"IDiffRefl", "IDirWal", "IDifSkyWal", "IDifGrdWal", "IDirNormWind",
                           "IDifWind0", "IDifWind1", "IDirArb", "IDifArb", "IDirHor", "IDiffSky",
                           "IDiffGrd", "ITotWal", "PdiffHorSsw"}) {
    EXPECT_EQ(f.out(name), 0.0) << name;
  }
}

}  // namespace
