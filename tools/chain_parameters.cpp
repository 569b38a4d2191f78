#include "tools/chain_parameters.h"

namespace vdi_driver {

namespace {

// Site: latitude north, longitudes positive toward the west (8.7 degrees east,
// time zone of 15 degrees east), height above sea level.
constexpr double kLatitude = 50.1, kLongitude = -8.7, kTimeZone = -15.0, kSiteHeight = 110.0;
constexpr double kGroundReflectance = 0.2;
// The window: 2 m2 of double glazing in a frame.
constexpr double kWindowArea = 2.0;
// Shading tables: one row per solar hour 0 to 24, one elevation column.
constexpr int64_t kTableRows = 25;

const int64_t kChainModels[2][kRoleCount] = {
    {1, 3, 4, 6, 7},    // VDI2078SYNTCLIM, VDI2078FACE, VDI2078SHADE_A, VDIWIND6, VDIWALL
    {9, 12, 10, 6, 7},  // NEWVDI2078CLIMATEFILE, VDI2078FACECLIMATEFILE, VDISHADECF_A, ...
};

const char* const kRoleNames[kRoleCount] = {"climate", "facade", "shading", "window", "wall"};

}  // namespace

int64_t chainModelIndex(int chain, Role role) { return kChainModels[chain == 2 ? 1 : 0][role]; }

InstanceSetup chainInstance(Role role, const DayOptions& o) {
  InstanceSetup s;
  s.modelIndex = chainModelIndex(o.chain, role);
  s.label = "chain " + std::to_string(o.chain) + " " + kRoleNames[role];
  const double azimuth = o.facadeAzimuth, slope = o.facadeSlope;
  switch (role) {
    case kClimate:
      if (o.chain == 1) {
        // The clear design day from the first hour on (no cloudy start-up days
        // and no ramp: the driver's warm-up days repeat the design day).
        s.parameters = {{"CleartDryMean", {24.5}}, {"CleartDryAmpl", {6.0}},
                        {"ClearhrMaxTemp", {15.0}}, {"ClearhrMinTemp", {5.0}},
                        {"CloudtDryMean", {24.5}}, {"CloudtDryAmpl", {6.0}},
                        {"CloudhrMaxTemp", {15.0}}, {"CloudhrMinTemp", {5.0}},
                        {"nDaysStartup", {0.0}},    {"nDaysRamp", {0.0}},
                        {"tLinke", {5.0}},          {"tLinke_std_dev", {5.0}},
                        {"degreeCloudiness", {0.1}}, {"solPosDayInYear", {static_cast<double>(o.day)}},
                        {"dominDir", {270.0}},      {"avgWindVel", {2.0}},
                        {"WinIncl", {slope}},       {"WinAzim", {azimuth}},
                        {"Height", {kSiteHeight}},  {"Lat", {kLatitude}},
                        {"Long", {kLongitude}},     {"LongTimezone", {kTimeZone}},
                        {"TCalc", {1.0}}};
      } else {
        s.parameters = {{"Lat", {kLatitude}}, {"Long", {kLongitude}}, {"LongTimezone", {kTimeZone}},
                        {"PAtm", {kSitePressure}}, {"TSkyModel", {2.0}}};
      }
      break;
    case kFacade:
      s.sizes = {{"nWDir", 1}, {"nLeak", 0}};
      s.parameters = {{"azimutFace", {azimuth}}, {"slopeFace", {slope}}, {"refPCoef", {0.0}},
                      {"givenHOutside", {-1.0}}, {"pCoeff", {0.0}}};
      if (o.chain == 1) {
        s.parameters.push_back({"groundReflCoeff", {kGroundReflectance}});
      } else {
        s.parameters.push_back({"diffuseModel", {2.0}});
        s.parameters.push_back({"HeightAboveSea", {kSiteHeight}});
      }
      break;
    case kShading:
      // An external blind: it closes while the irradiance on the window exceeds
      // 200 W/m2, passing 20 % of the direct and of the sky diffuse
      // irradiance, and retracts in wind of 10 m/s at the facade.  No fixed
      // shading.
      s.sizes = {{"nCtrl", 1}, {"nTime", kTableRows}, {"nFix", kTableRows}, {"nElev", 1}, {"nSpec", 1}};
      s.parameters = {{"diffuseModel", {2.0}}, {"aWind", {kWindowArea}}, {"slopeFace", {slope}},
                      {"azimutFace", {azimuth}}, {"transTmin", {0.0}}, {"transTminFix", {0.0}},
                      {"TStep", {1.0}}, {"elevMin", {0.0}}, {"elevStep", {10.0}},
                      {"wLimit", {10.0}}, {"tLimit", {0.0}}, {"rLimit", {200.0}},
                      {"DifShSky", {0.2}}, {"DifShSkyFx", {1.0}}, {"splitDir", {1.0}},
                      {"splitDiff", {1.0}}, {"transFix", {1.0}}, {"transTot", {0.2}}};
      if (o.chain == 2) s.parameters.push_back({"heightAboveSea", {kSiteHeight}});
      break;
    case kWindow:
      // Double glazing (g 0.6, U 1.1 W/m2K), 30 % frame (U 1.4 W/m2K), side A
      // outdoors, no shading device of its own.
      s.sizes = {{"nSpec", 1}};
      s.parameters = {{"G_0", {0.6}}, {"Tv_0", {0.75}}, {"h_0", {1.1}}, {"a", {kWindowArea}},
                      {"frameRat", {0.3}}, {"h_frame", {1.4}}, {"aOutside", {1.0}},
                      {"slopeWind", {slope}}, {"azimutWind", {azimuth}}, {"ShadePos", {0.0}},
                      {"nPanes", {2.0}}, {"solarCtrl", {0.0}}};
      break;
    case kWall:
      // 10 m2 of external wall, outside to inside: 12 cm insulation, 17.5 cm
      // sand-lime brick, 1.5 cm plaster.
      s.sizes = {{"n", 3}};
      s.parameters = {{"A", {10.0}},
                      {"l", {0.12, 0.175, 0.015}},
                      {"lambda", {0.035, 0.99, 0.7}},
                      {"rho", {30.0, 1800.0, 1400.0}},
                      {"cp", {1500.0, 1000.0, 1000.0}}};
      break;
    case kRoleCount:
      break;
  }
  return s;
}

}  // namespace vdi_driver
