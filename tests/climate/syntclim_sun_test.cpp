// The sun of VDI2078SYNTCLIM against an independent solar algorithm: Spencer's
// Fourier series for declination and equation of time, and the sun's direction
// rotated from the equatorial into the horizon frame.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "procedures/elementary.h"
#include "tests/climate/syntclim_fixture.h"

namespace {

using namespace syntclim_test;

const double kTruePi = std::acos(-1.0);

struct Direction {
  double elevation, azimuth;  // degrees; azimuth from south, positive toward west
};

// Longitudes in degrees positive toward the west, as the model takes them.
Direction referenceSun(double dayOfYear, double clockHour, double lat, double longWest,
                       double zoneMeridianWest) {
  const double g = 2.0 * kTruePi * (dayOfYear - 1.0) / 365.0;
  const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                      0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                      0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
  const double eotMinutes = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                      0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
  const double solarHour = clockHour + (zoneMeridianWest - longWest) / 15.0 + eotMinutes / 60.0;
  const double hourAngle = (solarHour - 12.0) * kTruePi / 12.0;  // positive after noon
  const double phi = lat * kTruePi / 180.0;
  // Equatorial frame: x toward the equator on the meridian, y east, z the pole.
  const std::array<double, 3> eq = {std::cos(decl) * std::cos(hourAngle),
                                    -std::cos(decl) * std::sin(hourAngle), std::sin(decl)};
  // Horizon frame: south, east, up.
  const double south = eq[0] * std::sin(phi) - eq[2] * std::cos(phi);
  const double east = eq[1];
  const double up = eq[0] * std::cos(phi) + eq[2] * std::sin(phi);
  return {std::atan2(up, std::hypot(south, east)) * 180.0 / kTruePi,
          std::atan2(-east, south) * 180.0 / kTruePi};
}

struct Site {
  double lat, longWest, zoneWest;
};

TEST(SyntclimSun, AgreesWithAnIndependentSolarAlgorithm) {
  const Site sites[] = {{48.1, -11.6, -15.0}, {60.0, -25.0, -30.0}, {-33.9, -151.2, -150.0},
                        {40.7, 74.0, 75.0}};
  const double days[] = {15, 80, 172, 196, 266, 355};
  const double hours[] = {5.0, 8.25, 10.5, 12.0, 13.75, 16.0, 19.5};
  int compared = 0;
  for (const Site& site : sites) {
    for (double day : days) {
      Syntclim m;
      m.set(par::Lat, site.lat);
      m.set(par::Long, site.longWest);
      m.set(par::LongTimezone, site.zoneWest);
      m.set(par::solPosDayInYear, day);
      for (double hour : hours) {
        m.evaluate(secondsSince1900(2011, 5, 3, hour));
        const Direction ref = referenceSun(day, hour, site.lat, site.longWest, site.zoneWest);
        EXPECT_NEAR(m.own(own::ElevSun), ref.elevation, 0.3)
            << site.lat << " day " << day << " hour " << hour;
        if (ref.elevation > 2.0 && ref.elevation < 75.0) {
          EXPECT_NEAR(m.own(own::AzimutSun), ref.azimuth, 0.5)
              << site.lat << " day " << day << " hour " << hour;
          ++compared;
        }
        EXPECT_NEAR(std::sin(m.own(own::ElevSun) * kTruePi / 180.0), m.local(loc::SinElevSun),
                    1e-7);
      }
    }
  }
  EXPECT_GT(compared, 60);
}

// Clock hour at which the model's solar time is 12 for its site and design day.
double solarNoonClockHour(Syntclim& m) {
  m.evaluate(secondsSince1900(2011, 5, 3, 9.0));
  return 12.0 - m.local(loc::zgl) / 60.0 -
         (m.realPars[par::LongTimezone] - m.realPars[par::Long]) / 15.0;
}

TEST(SyntclimSun, SymmetricAboutSolarNoon) {
  for (const Site& site : {Site{60.0, -25.0, -30.0}, Site{-20.0, 40.0, 45.0}}) {
    Syntclim m;
    m.set(par::Lat, site.lat);
    m.set(par::Long, site.longWest);
    m.set(par::LongTimezone, site.zoneWest);
    const double noon = solarNoonClockHour(m);
    m.evaluate(secondsSince1900(2011, 5, 3, noon));
    EXPECT_NEAR(m.own(own::SolarTime), 12.0, 1e-9);
    const double noonElevation = m.own(own::ElevSun);
    // At noon the sun stands at 90 - |Lat - delta| on the meridian.
    EXPECT_NEAR(noonElevation, 90.0 - std::fabs(site.lat - m.local(loc::delta)), 1e-4);
    for (double offset : {0.5, 2.0, 3.75, 6.0}) {
      m.evaluate(secondsSince1900(2011, 5, 3, noon - offset));
      const double elevBefore = m.own(own::ElevSun), azBefore = m.own(own::AzimutSun);
      m.evaluate(secondsSince1900(2011, 5, 3, noon + offset));
      EXPECT_NEAR(m.own(own::ElevSun), elevBefore, 1e-8) << offset;
      EXPECT_NEAR(m.own(own::AzimutSun), -azBefore, 1e-6) << offset;
      EXPECT_LT(azBefore, 0.0);  // morning sun in the east
      EXPECT_LT(elevBefore, noonElevation);
    }
  }
}

TEST(SyntclimSun, NoonElevationOfTheDesignDay) {
  for (double day : {1.0, 80.0, 172.0, 196.0, 355.0, 366.0}) {
    for (double lat : {-45.0, 0.0, 60.0}) {
      Syntclim m;
      m.set(par::solPosDayInYear, day);
      m.set(par::Lat, lat);
      m.evaluate(secondsSince1900(2011, 5, 3, 9.0));
      const double decl = 23.45 * std::sin(2.0 * kTruePi * (284.5 + day) / 365.0);
      EXPECT_NEAR(m.own(own::ElevSunMax), 90.0 - lat + decl, 1e-5) << day << " " << lat;
      EXPECT_NEAR(m.local(loc::Declination), decl * kTruePi / 180.0, 1e-7);
    }
  }
}

TEST(SyntclimSun, SolarTimeWrapsIntoTheDay) {
  Syntclim m;
  // Far west of the zone meridian: the solar time runs hours behind the clock.
  m.set(par::Long, 170.0);
  m.set(par::LongTimezone, 90.0);
  m.evaluate(secondsSince1900(2011, 5, 3, 2.0));
  const double expected = 2.0 - 80.0 / 15.0 + m.local(loc::zgl) / 60.0 + 24.0;
  EXPECT_NEAR(m.local(loc::SolTime), expected - 24.0, 1e-9);
  EXPECT_NEAR(m.own(own::SolarTime), expected, 1e-9);
  // Far east: ahead of the clock, past the day's end.
  m.set(par::Long, -170.0);
  m.set(par::LongTimezone, -90.0);
  m.evaluate(secondsSince1900(2011, 5, 3, 22.5));
  EXPECT_NEAR(m.own(own::SolarTime), 22.5 + 80.0 / 15.0 + m.local(loc::zgl) / 60.0 - 24.0, 1e-9);
}

TEST(SyntclimSun, SunAtTheZenithStaysFinite) {
  // Latitude equal to the declination and solar time 12: sin h lands on 1 or a
  // rounding step beyond it.
  int beyondOne = 0;
  for (double day = 150.0; day <= 200.0; day += 1.0) {
    Syntclim m;
    m.set(par::solPosDayInYear, day);
    m.evaluate(secondsSince1900(2011, 5, 3, 9.0));
    m.set(par::Lat, m.local(loc::delta));
    const double noon = solarNoonClockHour(m);
    m.evaluate(secondsSince1900(2011, 5, 3, noon));
    if (m.local(loc::SinElevSun) > 1.0) ++beyondOne;
    EXPECT_GT(m.own(own::ElevSun), 89.99) << day;
    for (int v = 0; v < own::kCount; ++v) {
      if (v == own::TAirpart1 || v == own::TAirpart2) continue;  // written only in the ramp
      EXPECT_TRUE(std::isfinite(m.own(v))) << "day " << day << " own " << v;
    }
    for (int v = 0; v < loc::kCount; ++v) {
      if (v == loc::SimDayStart || v == loc::DayInFourYears) continue;
      EXPECT_TRUE(std::isfinite(m.local(v))) << "day " << day << " local " << v;
    }
  }
  EXPECT_GT(beyondOne, 0);
}

TEST(SyntclimSun, GuardedOperations) {
  EXPECT_EQ(vdi::syntclim::boundedAsin(1.0 + 2.220446049250313e-16), vdi::em::asin(1.0));
  EXPECT_EQ(vdi::syntclim::boundedAsin(-1.0 - 2.220446049250313e-16), vdi::em::asin(-1.0));
  EXPECT_EQ(vdi::syntclim::boundedAsin(0.3), vdi::em::asin(0.3));
  // 0/0 at the zenith takes the limit along the day's path: due east or west.
  EXPECT_EQ(vdi::syntclim::azimuthCosine(0.0, 0.0), 0.0);
  EXPECT_EQ(vdi::syntclim::azimuthCosine(-0.0, 0.0), 0.0);
  EXPECT_EQ(vdi::syntclim::azimuthCosine(0.3, 0.6), 0.3 / 0.6);
  EXPECT_EQ(vdi::syntclim::azimuthCosine(0.3, 0.0), 0.3 / 0.0);  // beyond 1: azimuth 0
}

}  // namespace
