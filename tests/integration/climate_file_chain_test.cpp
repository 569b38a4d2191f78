// NEWVDI2078CLIMATEFILE -> VDI2078FACECLIMATEFILE through the layouts at one
// worked hour, 15 July 12:00: the sun from the calendar and the site, the
// direct and isotropic diffuse irradiance on a south facade, the windward film
// coefficient, each recomputed here from the record.
#include <gtest/gtest.h>

#include <cmath>

#include "host_standin/standin_control.h"
#include "tests/integration/integration_host.h"
#include "tools/link_connection.h"

namespace {

constexpr double kPi = 3.1415927;  // the models' angle conversions
constexpr double d2r = kPi / 180.0;

TEST(ClimateFileChain, WorkedHourThroughTheLayouts) {
  const vdi_driver::LibraryModels& models = vdi_integration::libraryModels();
  if (models.find(9) == nullptr || models.find(12) == nullptr) GTEST_SKIP() << "climate-file models missing";
  const vdi_driver::DayOptions o = vdi_integration::chainOptions(2);
  auto climate = vdi_integration::preparedInstance(o, vdi_driver::kClimate);
  // The isotropic sky, so that the diffuse part has a closed form.
  auto facade = vdi_integration::preparedInstance(o, vdi_driver::kFacade, {{"diffuseModel", {0.0}}});
  const vdi_driver::LinkConnection link = vdi_driver::connectLinks(*climate, "DataOut", *facade, "ClimIn");

  const double tAir = 28.0, relHum = 40.0, windFrom = 200.0, wind = 10.0;
  const double dirNorm = 700.0, diffHor = 150.0, skyCover = 20.0, ground = 0.2;
  const double values[11] = {1325.0, tAir, 594.0, relHum, windFrom, wind, 0.0, 0.0, dirNorm, diffHor, skyCover};
  for (size_t k = 0; k < 11; ++k) (*climate)[vdi_driver::linkMember(*climate, "DataIn", k)] = values[k];
  (*facade)[vdi_driver::linkMember(*facade, "ReflGrdLink", 0)] = ground;
  standinSetTime(vdi_driver::simulationTime(196, 12.0));
  climate->evaluate();
  link.transfer();
  facade->evaluate();

  // Every member arrived unchanged.
  for (const vdi_driver::MemberConnection& m : link.members) {
    EXPECT_EQ((*facade)[m.target], (*climate)[m.source]) << m.targetName;
  }
  // The sun at noon of day 196 (DayInYear 195.5), site 50.1 N, 8.7 E, zone 15 E.
  const double dayInYear = 195.5, dayNumber = 196.0;
  const double declination = 23.45 * d2r * std::sin((dayInYear + 284.5) * 6.2831854 / 365.0);
  const double b = (dayNumber - 81.0) * 6.2831854 / 364.0;
  const double e = 9.87 * std::sin(2.0 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
  const double solarTime = e / 60.0 + (4.0 * (-15.0 + 8.7) / 60.0 + 12.0);
  const double omega = (solarTime - 12.0) * 15.0 * d2r, phi = 50.1 * d2r;
  const double sinElevation = std::sin(declination) * std::sin(phi) + std::cos(omega) * std::cos(declination) * std::cos(phi);
  const double elevation = std::asin(sinElevation) / d2r;
  const double cosAzimuth = (sinElevation * std::sin(phi) - std::sin(declination)) /
                            (std::cos(elevation * d2r) * std::cos(phi));
  const double azimuth = -std::acos(cosAzimuth) / d2r;  // before solar noon
  EXPECT_NEAR(climate->value("SolarTime"), solarTime, 1e-9);
  EXPECT_NEAR(facade->value("ElevSunWdw"), elevation, 1e-6);
  EXPECT_NEAR(facade->value("AzSun2Face"), azimuth, 1e-5);  // south facade: AzimutSun + 180 - 180

  // Direct on the vertical south facade, and the isotropic sky and ground.
  const double h = elevation * d2r;
  const double incidence = std::acos(std::cos(azimuth * d2r) * std::cos(h)) / d2r;
  EXPECT_NEAR(facade->value("AngleIncFace"), incidence, 1e-5);
  EXPECT_NEAR(facade->value("IDirWal"), dirNorm * std::cos(incidence * d2r), 1e-4);
  EXPECT_NEAR(facade->value("IDifSkyWal"), 0.5 * diffHor, 1e-4);
  EXPECT_NEAR(facade->value("IDifGrdWal"), 0.5 * ground * (dirNorm * std::sin(h) + diffHor), 1e-4);
  EXPECT_NEAR(facade->value("IDiffRefl"), ground * (dirNorm * std::sin(h) + diffHor), 1e-4);

  // Wind from 200 deg onto a south facade: windward; 10 m/s at 10 m scaled to
  // 6 m by (6/10)^0.1, a quarter of it at the facade, the linear film law.
  const double siteWind = wind * std::pow(0.6, 0.1);
  EXPECT_NEAR(climate->value("WindVel2"), siteWind, 1e-12);
  EXPECT_NEAR(facade->value("WindVelLoc"), 0.25 * siteWind, 1e-12);
  EXPECT_NEAR(facade->value("hOutside"), 5.67 * (1.09 + 0.23 * 0.25 * siteWind / 0.3048), 1e-9);

  // Humidity and the Clark and Allen sky, against a Magnus dew point.
  const double saturation = 611.2 * std::exp(17.62 * tAir / (243.12 + tAir));
  const double vapour = saturation * relHum / 100.0;
  EXPECT_NEAR(facade->value("HumAirLeak"), 0.62198 * vapour / (101325.0 - vapour), 1e-4);
  const double dewPoint = 243.12 * std::log(vapour / 611.2) / (17.62 - std::log(vapour / 611.2));
  const double n = skyCover / 100.0;
  const double emissivity = (0.787 + 0.764 * std::log(dewPoint / 273.15 + 1.0)) *
                            (1.0 + 0.224 * n - 0.35 * n * n + 0.28 * n * n * n);
  EXPECT_NEAR(facade->value("TSkyWal"), (tAir + 273.15) * std::pow(emissivity, 0.25) - 273.15, 0.3);
  EXPECT_EQ(facade->value("TAirWal"), tAir);
  EXPECT_EQ(facade->value("SkyCoverOut"), skyCover);
}

}  // namespace
