// NEWVDI2078CLIMATEFILE's solar time and sun position against the NOAA solar
// position algorithm (after Meeus), written out here in full precision, at
// several sites, days and hours.  The model's declination and equation of
// time are the short textbook series: the declination is off by up to 1.1
// degrees near the equinoxes, the equation of time by up to 1.4 minutes; the
// tolerances below allow for that and little more.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "models/climate/newclimfile_steps.h"
#include "tests/climate/climate_file_fixture.h"
#include "tests/climate/syntclim_fixture.h"

namespace {

using namespace climate_file_test;
namespace own = vdi::newclimfile::own;
namespace loc = vdi::newclimfile::loc;
namespace par = vdi::newclimfile::par;

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
double deg(double rad) { return rad * 180.0 / kPi; }

struct SunReference {
  double declination;  // degrees
  double equationOfTime;  // minutes
  double trueSolarTime;   // hours, 0..24
  double elevation;       // degrees, without refraction
  double azimuth;         // degrees from south, negative toward east
};

// The sun seen from latitude lat (north positive) and longitude lonEast (east
// positive) at a UTC instant given as days since 1900-01-01 00:00 UTC.
SunReference noaaSun(double lat, double lonEast, double utcDays) {
  const double jd = 2415020.5 + utcDays;
  const double T = (jd - 2451545.0) / 36525.0;
  const double l0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
  const double m = 357.52911 + T * (35999.05029 - 0.0001537 * T);
  const double e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
  const double c = std::sin(rad(m)) * (1.914602 - T * (0.004817 + 0.000014 * T)) +
                   std::sin(rad(2 * m)) * (0.019993 - 0.000101 * T) +
                   std::sin(rad(3 * m)) * 0.000289;
  const double omega = 125.04 - 1934.136 * T;
  const double lambda = l0 + c - 0.00569 - 0.00478 * std::sin(rad(omega));
  const double eps0 = 23.0 + (26.0 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60.0) / 60.0;
  const double eps = eps0 + 0.00256 * std::cos(rad(omega));
  const double decl = deg(std::asin(std::sin(rad(eps)) * std::sin(rad(lambda))));
  const double y = std::pow(std::tan(rad(eps / 2.0)), 2);
  const double eot =
      4.0 * deg(y * std::sin(2 * rad(l0)) - 2 * e * std::sin(rad(m)) +
                4 * e * y * std::sin(rad(m)) * std::cos(2 * rad(l0)) -
                0.5 * y * y * std::sin(4 * rad(l0)) - 1.25 * e * e * std::sin(2 * rad(m)));
  const double utcMinutes = (utcDays - std::floor(utcDays)) * 1440.0;
  double tst = std::fmod(utcMinutes + eot + 4.0 * lonEast, 1440.0);
  if (tst < 0) tst += 1440.0;
  const double ha = tst / 4.0 - 180.0;
  const double cosZ = std::sin(rad(lat)) * std::sin(rad(decl)) +
                      std::cos(rad(lat)) * std::cos(rad(decl)) * std::cos(rad(ha));
  const double zenith = std::acos(std::fmax(-1.0, std::fmin(1.0, cosZ)));
  const double cosAz = (std::sin(rad(lat)) * std::cos(zenith) - std::sin(rad(decl))) /
                       (std::cos(rad(lat)) * std::sin(zenith));
  const double fromSouth = deg(std::acos(std::fmax(-1.0, std::fmin(1.0, cosAz))));
  return {decl, eot, tst / 60.0, 90.0 - deg(zenith), ha > 0 ? fromSouth : -fromSouth};
}

struct Site {
  const char* name;
  double lat, lonEast, zoneEast;  // zone meridian, east positive
};
const Site kSites[] = {
    {"Berlin", 52.52, 13.405, 15},        {"Madrid", 40.4168, -3.7038, 15},
    {"New York", 40.7128, -74.006, -75},  {"Sydney", -33.8688, 151.2093, 150},
    {"Singapore", 1.3521, 103.8198, 120}, {"Reykjavik", 64.1466, -21.9426, 0},
    {"Quito", -0.1807, -78.4678, -75},
};

struct Day {
  int year, month, day;
};
const Day kDays[] = {{2023, 1, 15}, {2023, 3, 20}, {2023, 5, 10}, {2023, 6, 21}, {2023, 9, 23},
                     {2023, 11, 5}, {2023, 12, 21}, {2024, 2, 29}, {2024, 8, 1}, {1987, 4, 2}};

TEST(NewClimateFileSun, SolarTimeAndSunPositionAgreeWithTheNoaaAlgorithm) {
  for (const Site& s : kSites) {
    NewClimateFile m;
    // The model counts longitudes positive toward the west.
    m.set(par::Lat, s.lat);
    m.set(par::Long, -s.lonEast);
    m.set(par::LongTimezone, -s.zoneEast);
    for (const Day& d : kDays) {
      for (double clock = 4.5; clock <= 20.0; clock += 1.75) {
        // The simulation time is the zone's standard clock.
        const double t = syntclim_test::secondsSince1900(d.year, d.month, d.day, clock);
        m.evaluate(t);
        const double utcDays = (t - s.zoneEast / 15.0 * 3600.0) / 86400.0;
        const SunReference ref = noaaSun(s.lat, s.lonEast, utcDays);
        const std::string at = std::string(s.name) + " " + std::to_string(d.year) + "-" +
                               std::to_string(d.month) + "-" + std::to_string(d.day) + " " +
                               std::to_string(clock);

        const double errors[6] = {
            std::fabs(deg(m.local(loc::Declination)) - ref.declination),
            std::fabs(m.local(loc::E) - ref.equationOfTime),
            std::fabs(m.own(own::SolarTime) - ref.trueSolarTime) * 60.0,
            std::fabs(m.own(own::ElevSun) - ref.elevation),
            ref.elevation < 80.0 && ref.elevation > -80.0
                ? std::fabs(std::remainder(m.own(own::AzimutSun) - ref.azimuth, 360.0))
                : 0.0,
            std::fabs(m.own(own::ElevSunMax) - (90.0 - s.lat + ref.declination))};
        // The azimuth's error grows as the sun nears the zenith.
        const double limits[6] = {1.2, 1.5, 1.5, 1.25, 1.25 / std::cos(rad(ref.elevation)), 1.2};
        const char* const what[6] = {"declination", "equation of time", "solar time (min)",
                                     "elevation", "azimuth", "noon elevation"};
        for (int k = 0; k < 6; ++k) {
          EXPECT_LE(errors[k], limits[k]) << what[k] << " at " << at;
        }
        EXPECT_GE(m.own(own::SolarTime), 0.0);
        EXPECT_LE(m.own(own::SolarTime), 24.0);
        // Morning and afternoon sides of the sky.
        if (ref.elevation > 5.0 && std::fabs(ref.azimuth) < 175.0 && std::fabs(ref.azimuth) > 5.0) {
          EXPECT_EQ(m.own(own::AzimutSun) < 0.0, ref.azimuth < 0.0) << at;
        }
      }
    }
  }
}

// With the sun in the zenith at solar noon (latitude = declination) the
// elevation sine may come out a rounding step above 1: the elevation is then
// the zenith's, and neither it nor the azimuth is ever not a number.
TEST(NewClimateFileSun, SunThroughTheZenithStaysANumber) {
  const double d2r = 3.1415927 / 180.0, r2d = 180.0 / 3.1415927;
  int aboveOne = 0;
  for (int day = 0; day < 365; ++day) {
    for (int k = 0; k < 10; ++k) {
      double localVars[loc::kCount] = {};
      double ownVars[own::kCount] = {};
      localVars[loc::DayInYear] = day + 0.5 + k * 1e-3;
      localVars[loc::DayNr] = day + 1.0;
      localVars[loc::Hour] = 12.0;
      // Site on its zone's meridian; the clock hour that makes solar noon.
      vdi::newclimfile::sunPosition(0.0, 10.0, 10.0, d2r, r2d, ownVars, localVars);
      localVars[loc::Hour] = 12.0 - localVars[loc::E] / 60.0;
      vdi::newclimfile::sunPosition(0.0, 10.0, 10.0, d2r, r2d, ownVars, localVars);
      const double lat = r2d * localVars[loc::Declination];
      for (int j = -3; j <= 3; ++j) {
        vdi::newclimfile::sunPosition(lat + j * 1e-13, 10.0, 10.0, d2r, r2d, ownVars, localVars);
        if (localVars[loc::SinElevSun] > 1.0) {
          ++aboveOne;
          EXPECT_EQ(ownVars[own::ElevSun], r2d * std::asin(1.0));
        }
        ASSERT_TRUE(std::isfinite(ownVars[own::ElevSun])) << day << " " << k << " " << j;
        ASSERT_TRUE(std::isfinite(ownVars[own::AzimutSun])) << day << " " << k << " " << j;
        EXPECT_GT(ownVars[own::ElevSun], 89.99);
      }
    }
  }
  EXPECT_GT(aboveOne, 0);  // the case occurs
}

// At the poles the azimuth cosine is a quotient of two near-zeros: the
// azimuth stays a number in -180..180 (180 or 0 where the cosine falls outside
// -1..1), and the elevation is the declination (seen from the north pole).
TEST(NewClimateFileSun, PolesGiveAzimuthsWithinTheirBounds) {
  for (const double lat : {90.0, -90.0}) {
    NewClimateFile m;
    m.set(par::Lat, lat);
    for (double hour = 0.25; hour < 24.0; hour += 0.5) {
      m.evaluate(syntclim_test::secondsSince1900(2023, 6, 21, hour));
      const double azimuth = m.own(own::AzimutSun);
      ASSERT_TRUE(std::isfinite(azimuth)) << lat << " " << hour;
      EXPECT_GE(azimuth, -180.0);
      EXPECT_LE(azimuth, 180.0);
      const double cosAz = m.local(loc::CosAzimSun);
      if (cosAz < -1.0) {
        EXPECT_EQ(azimuth, 180.0);
      } else if (cosAz > 1.0) {
        EXPECT_EQ(azimuth, 0.0);
      }
      EXPECT_NEAR(m.own(own::ElevSun), (lat > 0 ? 1.0 : -1.0) * deg(m.local(loc::Declination)),
                  1e-3);
    }
  }
}

}  // namespace
