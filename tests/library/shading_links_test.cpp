// The shading models' SunTime link against the built design-day climate's
// SunTime, read through MOD_DEF as a host reads both: the same number of
// members, carrying the same quantities in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/library/library_definition.h"

namespace {

// The CORE names of a link's members, in layout order ("" for a flow marker).
std::vector<std::string> members(const vdi_host::Definition& def, const std::string& link) {
  const int64_t variables = def.variablesOf(0);
  size_t at = def.layout[1] == 0 ? 2 : 4;
  for (int64_t l = 0; l < def.nLinks[0]; ++l) {
    const std::string name = def.name(def.variableNames, variables + l);
    at += 3;
    std::vector<std::string> found;
    for (; def.layout[at] != 0; ++at) {
      const int64_t slot = def.layout[at];
      found.push_back(slot > 0 ? def.name(def.variableNames, slot - 1) : "");
    }
    ++at;
    if (name == link) return found;
  }
  return {};
}

TEST(ShadingLinks, SunTimeCarriesTheClimateModelsSunTimeInOrder) {
  vdi_host::Definition climate;
  ASSERT_TRUE(climate.read(1));
  // The climate's SunTime members and the quantity each one is in the shading models.
  const std::vector<std::string> produced = members(climate, "SunTime");
  ASSERT_EQ(produced,
            (std::vector<std::string>{"ElevSun", "AzimutSun", "SolarTime", "ElevSunMax"}));
  const std::vector<std::string> consumed = {"Elev_in", "Azimut_in", "SolTime", "ElevMax_in"};
  for (int64_t index : {4, 5, 10, 11}) {
    vdi_host::Definition shading;
    ASSERT_TRUE(shading.read(index));
    SCOPED_TRACE(shading.typeName);
    EXPECT_EQ(members(shading, "SunTime"), consumed);
  }
}

}  // namespace
