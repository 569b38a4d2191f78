// The facades fed through their ClimIn links as a host connects them: the
// producer's record members, read from its definition's layout words, fill the
// facade's inputs named by the facade's layout words.  VDI2078SYNTCLIM's
// DataOut into VDI2078FACE; a hand-built cloud-cover record into
// VDI2078FACECLIMATEFILE.
#include <gtest/gtest.h>

#include <cmath>

#include "models/climate/syntclim.h"
#include "tests/climate/facade_fixture.h"
#include "tests/climate/syntclim_fixture.h"
#include "tests/support/test_host.h"

namespace {

using facade_test::Facade;
using facade_test::radians;

// The member slots of the first link record of a layout (after the
// assignment-form header).
std::vector<int64_t> firstLinkMembers(const std::vector<int64_t>& layout) {
  std::vector<int64_t> members;
  for (size_t at = 7; layout[at] != 0; ++at) members.push_back(layout[at]);
  return members;
}

// Copies a producer's link members (1-based own-variable numbers) into the
// facade's ClimIn inputs (1-based CORE variable numbers).
void connect(const std::vector<double>& producerOwn, const std::vector<int64_t>& producerMembers,
             Facade& facade) {
  const std::vector<int64_t> climIn = facade.view.linkMembers("ClimIn");
  ASSERT_EQ(producerMembers.size(), climIn.size());
  for (size_t m = 0; m < climIn.size(); ++m) {
    const int64_t input = climIn[m] - 1 - facade.view.coreOwn;
    ASSERT_GE(input, 0);
    ASSERT_LT(input, facade.view.coreInputs);
    facade.inputs[static_cast<size_t>(input)] =
        producerOwn[static_cast<size_t>(producerMembers[m] - 1)];
  }
}

TEST(FacadeChain, DesignDayClimateIntoTheClearOvercastFacade) {
  namespace own = syntclim_test::own;
  namespace loc = syntclim_test::loc;
  // The design day at 13:00 solar-ish clock time; the climate's window plane
  // (vertical, facing south) is the facade.
  syntclim_test::Syntclim climate;
  // A turbid summer sky (the design day takes the second turbidity).
  climate.set(syntclim_test::par::tLinke, 4.0);
  climate.set(syntclim_test::par::tLinke_std_dev, 4.0);
  climate.set(syntclim_test::par::avgWindVel, 4.0);
  climate.set(syntclim_test::par::dominDir, 200.0);
  climate.evaluate(syntclim_test::secondsSince1900(2015, 8, 3, 13.0));
  ASSERT_EQ(standinErrorCount(), 0);
  ASSERT_GT(climate.own(own::ElevSun), 10.0);
  ASSERT_GT(climate.own(own::ssw), 0.0);
  // Both skies give positive diffuse irradiance, so the record carries the
  // climate's own values unclipped.
  ASSERT_GT(climate.local(loc::PdiffHor1), 0.0);
  ASSERT_GT(climate.local(loc::PdiffHor0), 0.0);

  vdi_test::DefinitionCapture climateDef;
  climateDef.call(vdi::VDI2078SYNTCLIM_DEF);
  const std::vector<int64_t> dataOut = firstLinkMembers(climateDef.layout());

  Facade face(3, 4, 0);
  face.par("slopeFace") = climate.realPars[syntclim_test::par::WinIncl];
  face.par("azimutFace") = climate.realPars[syntclim_test::par::WinAzim];
  face.par("groundReflCoeff") = 0.2;
  const double c[] = {0.7, -0.3, -0.5, -0.3};
  for (int k = 0; k < 4; ++k) face.pCoeff()[k] = c[k];
  connect(climate.ownVars, dataOut, face);

  // The pairs the layouts made, by name.
  const std::vector<int64_t> climIn = face.view.linkMembers("ClimIn");
  for (size_t m = 0; m < climIn.size(); ++m) {
    std::string producer = vdi_test::trimmed(climateDef.variableName(dataOut[m] - 1));
    if (producer.back() == '2') producer.pop_back();  // PAir2, TAir2, XAir2
    EXPECT_EQ(face.view.variables[static_cast<size_t>(climIn[m] - 1)], producer) << m;
  }

  face.evaluate();
  EXPECT_TRUE(face.guardsIntact());

  const double elev = climate.own(own::ElevSun), azSun = climate.own(own::AzimutSun);
  EXPECT_EQ(face.out("TAirWal"), climate.own(own::TAir2));
  EXPECT_EQ(face.out("TSkyWdw"), climate.own(own::TSky));
  EXPECT_EQ(face.out("TGroundArb"), climate.own(own::TGround));
  EXPECT_EQ(face.out("XAirLeak"), climate.own(own::XAir2));
  EXPECT_EQ(face.out("HumAirLeak"), climate.own(own::HumAir));
  EXPECT_EQ(face.out("ssw_out"), climate.own(own::ssw));
  EXPECT_EQ(face.out("IDifWind0"), climate.own(own::IDiffHor0));
  EXPECT_EQ(face.out("IDifWind1"), climate.own(own::IDiffHor1));

  // Sun on the south wall, by the standard incidence formula.
  const double z = radians(90.0 - elev);
  const double cosInc = std::sin(z) * std::cos(radians(azSun + 180.0 - 180.0));
  EXPECT_NEAR(std::cos(radians(face.out("AngleIncFace"))), cosInc, 1e-6);
  EXPECT_NEAR(face.out("IDirWal"), climate.own(own::IDirNorm) * cosInc, 1e-3);

  // The climate's own window plane went through the same clear/overcast sky:
  // the facade's sky diffuse is the climate's diffuse on that plane without
  // its ground part.
  EXPECT_NEAR(face.out("RdiffBed"), climate.local(loc::RdiffBed), 1e-12);
  EXPECT_NEAR(face.out("Rcorr"), climate.local(loc::Rcorr), 1e-12);
  EXPECT_NEAR(face.out("RdiffKlar"), climate.local(loc::RdiffKlar), 1e-12);
  EXPECT_NEAR(face.out("PdiffHorSsw"), climate.local(loc::PdiffHorSsw), 1e-9);
  EXPECT_NEAR(face.out("IDiffSky"), climate.local(loc::PdiffFNoRefl), 1e-9);
  EXPECT_GT(face.out("IDiffSky"), 0.0);

  // The wind of the design day (4 m/s from the bearing 200), and the pressure
  // from its sectors: 200 deg lies 2/9 of the way from sector 2 (180) to 3.
  const double wx = climate.own(own::WindX), wy = climate.own(own::WindY);
  EXPECT_NEAR(face.out("WindVel"), 4.0, 1e-12);
  EXPECT_NEAR(face.out("WindDir"), 200.0 - 360.0, 1e-4);
  EXPECT_EQ(face.out("WindVel"), std::sqrt(wx * wx + wy * wy));
  const double w = 2.0 / 9.0;
  EXPECT_NEAR(face.out("PressCoeff"), (1.0 - w) * -0.5 + w * -0.3, 1e-6);
  // The bearing 200 lies within 90 deg of the wall's 180: windward.
  EXPECT_EQ(face.out("WindVelLoc"), 0.25 * face.out("WindVel"));
  const double T = climate.own(own::TAir2) + 273.15, x = climate.own(own::HumAir);
  const double rho = 101325.0 / (287.06 * T) * (1.0 + x) / (1.0 + 1.6078 * x);
  EXPECT_NEAR(face.out("PGround"),
              16.0 * rho * face.out("PressCoeff") * 0.5 + climate.own(own::PAir2), 0.01);
}

TEST(FacadeChain, HandBuiltCloudCoverRecordIntoTheClimateFileFacade) {
  // A summer afternoon as a climate-file model delivers it, member by member
  // in the order of the cloud-cover weather record.
  struct Member {
    const char* name;
    double value;
  };
  const Member record[] = {
      {"PAir", 1180.0},     {"TAir", 27.5},    {"XAir", 640.0},     {"HumAir", 0.0105},
      {"TGround", 24.0},    {"TSky", 6.5},     {"WindX", -3.0},     {"WindY", -4.0},
      {"IDirNorm", 720.0},  {"IDiffHor", 135.0}, {"ElevSun", 48.0}, {"AzimutSun", 40.0},
      {"SkyCoverIn", 25.0},
  };
  Facade f(12, 8, 0);
  f.par("diffuseModel") = 0.0;  // isotropic sky
  f.par("azimutFace") = 225.0;  // south-west
  f.par("slopeFace") = 90.0;
  f.par("refPCoef") = 0.0;
  for (int k = 0; k < 8; ++k) f.pCoeff()[k] = 0.1 * k - 0.4;
  f.in("ReflGround") = 0.25;

  const std::vector<int64_t> climIn = f.view.linkMembers("ClimIn");
  ASSERT_EQ(climIn.size(), 13u);
  std::vector<double> producer;
  std::vector<int64_t> members;
  for (size_t m = 0; m < 13; ++m) {
    // The record's m-th member lands on the input the layout names there.
    EXPECT_EQ(f.view.variables[static_cast<size_t>(climIn[m] - 1)], record[m].name);
    producer.push_back(record[m].value);
    members.push_back(static_cast<int64_t>(m) + 1);
  }
  connect(producer, members, f);
  f.evaluate();
  EXPECT_TRUE(f.guardsIntact());

  // Incidence on the south-west wall: the sun's bearing is 220.
  const double z = radians(90.0 - 48.0);
  const double cosInc = std::sin(z) * std::cos(radians(220.0 - 225.0));
  EXPECT_NEAR(std::cos(radians(f.out("AngleIncFace"))), cosInc, 1e-7);
  EXPECT_NEAR(f.out("IDirWal"), 720.0 * cosInc, 1e-3);
  EXPECT_NEAR(f.out("IDiffSky"), 67.5, 1e-5);
  const double iDirHor = 720.0 * std::sin(radians(48.0));
  EXPECT_NEAR(f.out("IDiffRefl"), (iDirHor + 135.0) * 0.25, 1e-4);
  EXPECT_NEAR(f.out("IDiffGrd"), (iDirHor + 135.0) * 0.25 * 0.5, 1e-4);
  EXPECT_EQ(f.out("SkyCoverOut"), 25.0);
  EXPECT_EQ(f.out("TAirLeak"), 27.5);

  // Wind 5 m/s from the north-east (bearing 36.87): windward on no side of a
  // south-west wall, so leeward; between sectors 0 (0 deg) and 1 (45 deg).
  EXPECT_EQ(f.out("WindVel"), 5.0);
  const double bearing = std::atan2(3.0, 4.0) * 180.0 / M_PI;
  EXPECT_NEAR(f.out("WindDir"), bearing, 1e-5);
  EXPECT_EQ(f.out("WindVelLoc"), 0.3 + 0.05 * 5.0);
  const double w = bearing / 45.0;
  EXPECT_NEAR(f.out("PressCoeff"), (1.0 - w) * -0.4 + w * -0.3, 1e-7);
  EXPECT_GT(f.out("PGround"), 1180.0 - 20.0);
  EXPECT_LT(f.out("PGround"), 1180.0);
}

}  // namespace
