// The links the day driver connects, derived from the definitions' layout
// words, member by member against the partner lists of the models: a layout
// word that points at the wrong variable shows here as a wrong name pair.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/integration/integration_host.h"
#include "tools/driver_error.h"
#include "tools/link_connection.h"

namespace {

using vdi_driver::Role;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// One expected connection between two links: the producer's role and link, the receiver's role and
// link, and the member pairs in the order connectLinks must return them.
struct Connection {
  Role from;
  const char* fromLink;
  Role to;
  const char* toLink;
  Pairs members;  // producer's variable, receiver's variable
};

// These shared member tables are reused unchanged by both chains, so their SunTime, SunPosition,
// VelLink and VDIFacs connections must pair the same names in chain 1 and chain 2.
const Pairs kSunTime = {{"ElevSun", "Elev_in"}, {"AzimutSun", "Azimut_in"},
                        {"SolarTime", "SolTime"}, {"ElevSunMax", "ElevMax_in"}};
const Pairs kSunPosition = {{"ElevSun", "ElevSun"}, {"AzimutSun", "AzimutSun"}};
const Pairs kVelLink = {{"WindVelLoc", "WindVel"}};
const Pairs kFacs = {{"GPart", "GPart"}, {"CPart", "CPart"}};

// Indexed by chain number minus one: entry 0 is chain 1 and entry 1 is chain 2. The two chains
// differ in the DataOut and Out2Wind member lists. Chain 1's DataOut has 14 members, while chain
// 2's has 13 and ends in the sky cover pair.
const std::vector<Connection> kChainConnections[2] = {
    {{vdi_driver::kClimate, "DataOut", vdi_driver::kFacade, "ClimIn",
      {{"PAir2", "PAir"}, {"TAir2", "TAir"}, {"XAir2", "XAir"}, {"HumAir", "HumAir"},
       {"TGround", "TGround"}, {"TSky", "TSky"}, {"WindX", "WindX"}, {"WindY", "WindY"},
       {"IDirNorm", "IDirNorm"}, {"IDiffHor0", "IDiffHor0"}, {"IDiffHor1", "IDiffHor1"},
       {"ElevSun", "ElevSun"}, {"AzimutSun", "AzimutSun"}, {"ssw", "ssw"}}},
     {vdi_driver::kClimate, "SunTime", vdi_driver::kShading, "SunTime", kSunTime},
     {vdi_driver::kClimate, "SunPosition", vdi_driver::kWindow, "SunPosition", kSunPosition},
     {vdi_driver::kFacade, "Out2Wind", vdi_driver::kShading, "Ambient",
      {{"TAirWal", "TAmb_in"}, {"IDirNormWind", "IDirNorm"}, {"IDifWind0", "IDifHor0"},
       {"IDifWind1", "IDifHor1"}, {"IDiffRefl", "IDifRefl"}, {"WindVelLoc", "WindVel"},
       {"ssw_out", "ssw"}}},
     {vdi_driver::kFacade, "VelLink", vdi_driver::kWindow, "VelLink", kVelLink},
     {vdi_driver::kShading, "VDIFacs", vdi_driver::kWindow, "VDIFacs", kFacs}},
    {{vdi_driver::kClimate, "DataOut", vdi_driver::kFacade, "ClimIn",
      {{"PAir2", "PAir"}, {"TAir2", "TAir"}, {"XAir2", "XAir"}, {"HumAir", "HumAir"},
       {"TGround", "TGround"}, {"TSky", "TSky"}, {"WindX2", "WindX"}, {"WindY2", "WindY"},
       {"IDirNorm2", "IDirNorm"}, {"IDiffHor2", "IDiffHor"}, {"ElevSun", "ElevSun"},
       {"AzimutSun", "AzimutSun"}, {"SkyCover2", "SkyCoverIn"}}},
     {vdi_driver::kClimate, "SunTime", vdi_driver::kShading, "SunTime", kSunTime},
     {vdi_driver::kClimate, "SunPosition", vdi_driver::kWindow, "SunPosition", kSunPosition},
     {vdi_driver::kFacade, "Out2Wind", vdi_driver::kShading, "Ambient",
      {{"TAirWal", "TAmb_in"}, {"IDirNormWind", "IDirNorm"}, {"IDifWind", "IDifHor"},
       {"IDiffRefl", "IDifRefl"}, {"WindVelLoc", "WindVel"}, {"SkyCoverOut", "SkyCover"}}},
     {vdi_driver::kFacade, "VelLink", vdi_driver::kWindow, "VelLink", kVelLink},
     {vdi_driver::kShading, "VDIFacs", vdi_driver::kWindow, "VDIFacs", kFacs}},
};

// The links the driver holds as the host: members, flow markers and flows.
struct Terminal {
  // The model whose definition holds the link; the test looks up its prepared instance by this
  // role.
  Role role;
  const char* link;
  std::vector<std::string> members;
  // Compared with the flowMarker of the link's first member only. Entries with 0 carry no flow.
  int64_t marker;    // of the first member
  // Checked only when the marker is -1 or -2. It is the name of the variable found at the first
  // member's flow block and flow number.
  const char* flow;  // after a -1 or -2 marker
};
// Links that are never passed to connectLinks; only their layout is checked. Every entry has at
// least one member, which the front() call at the checking site relies on.
const std::vector<Terminal> kTerminals = {
    {vdi_driver::kWall, "Term_a", {"Tpa"}, -1, "Qa"},
    {vdi_driver::kWall, "Term_b", {"Tpb"}, -1, "Qb"},
    {vdi_driver::kWindow, "TQOutside", {"TASurf"}, -1, "QA"},
    {vdi_driver::kWindow, "TQOutBackCv", {"TAAir"}, -2, "QABackCv"},
    {vdi_driver::kWindow, "TQInside", {"TBSurf"}, -1, "QB"},
    {vdi_driver::kWindow, "TQInBackCv", {"TBAir"}, -2, "QBBackCv"},
    {vdi_driver::kWindow, "CtrlShading", {"schedShading"}, 0, ""},
    {vdi_driver::kShading, "Control", {"ctrl_in"}, 0, ""},
    {vdi_driver::kFacade, "Out2Wall",
     {"TAirWal", "TGroundWal", "TSkyWal", "hOutside", "IDirWal", "IDifSkyWal", "IDifGrdWal"}, 0, ""},
    {vdi_driver::kFacade, "Out2TQWin", {"TAirWdw", "TGroundWdw", "TSkyWdw", "hOutside"}, 0, ""},
};

// Resolves each member's block and number to a variable name, keeping the layout order, so a
// layout word pointing at the wrong variable shows up as a wrong name in the returned list.
std::vector<std::string> memberNames(const vdi_driver::ModelDefinition& d, const std::string& link) {
  std::vector<std::string> names;
  for (const vdi_driver::LinkMember& m : d.link(link).members) names.push_back(d.variableName(m.block, m.number));
  return names;
}

// The parameter is the chain number, 1 or 2, supplied by the instantiation at the end of this
// namespace.
class ChainLinks : public ::testing::TestWithParam<int> {};

TEST_P(ChainLinks, ConnectionsFromTheLayoutsPairTheQuantitiesOfThePartnerLists) {
  const int chain = GetParam();
  SKIP_UNLESS_CHAIN_OFFERED(chain);
  const vdi_driver::DayOptions o = vdi_integration::chainOptions(chain);
  // One prepared instance per role, indexed by the role's integer value. All roles are built,
  // including the wall, which appears only in the terminal checks.
  std::unique_ptr<vdi_driver::ModelInstance> instances[vdi_driver::kRoleCount];
  for (int r = 0; r < vdi_driver::kRoleCount; ++r) {
    instances[r] = vdi_integration::preparedInstance(o, static_cast<Role>(r));
  }
  for (const Connection& c : kChainConnections[chain - 1]) {
    SCOPED_TRACE(std::string(c.fromLink) + " -> " + c.toLink);
    const vdi_driver::LinkConnection link =
        vdi_driver::connectLinks(*instances[c.from], c.fromLink, *instances[c.to], c.toLink);
    // ASSERT rather than EXPECT, because the loop below indexes link.members up to the expected
    // count and would read past a shorter result.
    ASSERT_EQ(link.members.size(), c.members.size());
    for (size_t k = 0; k < c.members.size(); ++k) {
      const vdi_driver::MemberConnection& m = link.members[k];
      // Every member must name the producer instance as its origin, whichever model owns the
      // receiving link.
      EXPECT_EQ(m.from, instances[c.from].get()) << "member " << k + 1;
      EXPECT_EQ(m.sourceName, c.members[k].first) << "member " << k + 1;
      EXPECT_EQ(m.targetName, c.members[k].second) << "member " << k + 1;
      // Sources must lie in the producer's own array and targets in the receiver's input array.
      // The index checks below then tie each place to the named variable.
      EXPECT_EQ(m.source.array, vdi_driver::VarRef::kOwn);
      EXPECT_EQ(m.target.array, vdi_driver::VarRef::kInput);
      // The resolved places hold the variables of those names.
      EXPECT_EQ(m.source.index, instances[c.from]->variable(m.sourceName).index);
      EXPECT_EQ(m.target.index, instances[c.to]->variable(m.targetName).index);
    }
    // The same connection read from the other end.
    const vdi_driver::LinkConnection back =
        vdi_driver::connectLinks(*instances[c.to], c.toLink, *instances[c.from], c.fromLink);
    for (size_t k = 0; k < back.members.size(); ++k) {
      EXPECT_EQ(back.members[k].sourceName, c.members[k].first);
      EXPECT_EQ(back.members[k].from, instances[c.from].get());
    }
  }
  // The terminal checks run once per chain parameter, against that chain's prepared instances.
  for (const Terminal& t : kTerminals) {
    SCOPED_TRACE(t.link);
    const vdi_driver::ModelDefinition& d = instances[t.role]->definition();
    EXPECT_EQ(memberNames(d, t.link), t.members);
    const vdi_driver::LinkMember& first = d.link(t.link).members.front();
    EXPECT_EQ(first.flowMarker, t.marker);
    // Only markers -1 and -2 carry a flow variable, so the flow block and number are read only for
    // them.
    if (t.marker == -1 || t.marker == -2) {
      EXPECT_EQ(d.variableName(first.flowBlock, first.flowNumber), t.flow);
    }
  }
  // Links that exist only in chain 2's models are checked here by member names alone.
  if (chain == 2) {
    const vdi_driver::ModelDefinition& climate = instances[vdi_driver::kClimate]->definition();
    EXPECT_EQ(memberNames(climate, "DataIn"),
              (std::vector<std::string>{"PAir", "TAir", "XAir", "RelHum", "WindDir", "WindVelRef",
                                        "WindX", "WindY", "IDirNorm", "IDiffHor", "SkyCover"}));
    EXPECT_EQ(memberNames(instances[vdi_driver::kFacade]->definition(), "ReflGrdLink"),
              std::vector<std::string>{"ReflGround"});
  }
}

INSTANTIATE_TEST_SUITE_P(BothChains, ChainLinks, ::testing::Values(1, 2));

// Each call pairs links that must not connect, and each is expected to throw DriverError rather
// than return a partial connection. All of them use chain 1's instances.
TEST(ChainLinks, MismatchedLinksAreRefused) {
  SKIP_UNLESS_CHAIN_OFFERED(1);
  const vdi_driver::DayOptions o = vdi_integration::chainOptions(1);
  auto climate = vdi_integration::preparedInstance(o, vdi_driver::kClimate);
  auto facade = vdi_integration::preparedInstance(o, vdi_driver::kFacade);
  auto window = vdi_integration::preparedInstance(o, vdi_driver::kWindow);
  // 14 members against 1.
  EXPECT_THROW(vdi_driver::connectLinks(*climate, "DataOut", *facade, "VelLink"), vdi_driver::DriverError);
  // Two producers: both members are own variables.
  EXPECT_THROW(vdi_driver::connectLinks(*climate, "SunPosition", *climate, "SunPosition"),
               vdi_driver::DriverError);
  // A link with a flow is a host terminal.
  EXPECT_THROW(vdi_driver::connectLinks(*window, "TQOutside", *window, "TQInside"), vdi_driver::DriverError);
  // A link name the definition does not have is refused in the same way.
  EXPECT_THROW(vdi_driver::connectLinks(*climate, "NoSuchLink", *facade, "ClimIn"), vdi_driver::DriverError);
}

}  // namespace

namespace {

// The library offers every model of both chains: the other tests skip a chain
// that lacks one, this one fails.
TEST(ChainLinks, TheLibraryOffersEveryModelOfBothChains) {
  // An empty list means no model of that chain is missing. Unlike the chain tests, which skip a
  // chain that lacks a model, this one fails.
  EXPECT_EQ(vdi_integration::missingModels(1), std::vector<std::string>{});
  EXPECT_EQ(vdi_integration::missingModels(2), std::vector<std::string>{});
}

}  // namespace
