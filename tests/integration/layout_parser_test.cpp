// The link-layout grammar as the driver reads it: headers, records, members,
// the three flow markers and the (block, number) slots of a block's links, and
// a clear refusal of every malformed word list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/driver_error.h"
#include "tools/model_definition.h"

namespace {

using vdi_driver::ModelDefinition;

// The two-sided wall's definition as the host receives it.
ModelDefinition wallDefinition() {
  // The per-block arrays have nBlocks entries; variableNames lists block 1's five variables T, Qa,
  // Qb, Tpa, Tpb and then the two link names.
  ModelDefinition d;
  d.typeName = "VDIWALL";
  d.nBlocks = 2;
  d.nOwnVars = {3, 0};
  d.nStateVars = {1, 0};
  d.nInputs = {2, 0};
  d.nDiscreteVars = {0, 0};
  d.nLocalVars = {0, 0};
  d.nLinks = {2, 0};
  d.nRealPars = {5, 4};
  d.nGivenPars = {1, 4};
  d.blockNames = {"CORE", "n"};
  d.variableNames = {"T", "Qa", "Qb", "Tpa", "Tpb", "Term_a", "Term_b"};
  // After the header, the first record runs from start word 3 through owner block 1, type 99,
  // member 4, flow marker -1 and flow 2 to a closing 0; the second is alike with member 5 and flow
  // 3, and a final 0 ends the list, as the refusal cases below confirm word by word.
  d.layout = {1, 0, 3, 1, 99, 4, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0};
  return d;
}

// A model with a link of its own in a size block, as the facades' leaks have:
// CORE holds P, T, X, the link CoreLink; block 2 holds PLeak and the link SepLeak.
ModelDefinition leakDefinition() {
  ModelDefinition d;
  d.typeName = "LEAKS";
  d.nBlocks = 2;
  d.nOwnVars = {2, 1};
  d.nStateVars = {0, 0};
  d.nInputs = {1, 0};
  d.nDiscreteVars = {0, 0};
  d.nLocalVars = {0, 0};
  d.nLinks = {1, 1};
  d.nRealPars = {0, 0};
  d.nGivenPars = {0, 0};
  d.blockNames = {"CORE", "nLeak"};
  d.variableNames = {"P", "T", "X", "CoreLink", "PLeak", "SepLeak"};
  d.layout = {1, 2, 2, 1, 3, 1, 99, 1, -3, 3, -2, 2, 0, 3, 2, 99, 2, 1, 1, -3, 1, 2, 1, -3, 0, 0};
  return d;
}

TEST(LinkLayout, ResidualFormWithFlowsIntoTheModel) {
  ModelDefinition d = wallDefinition();
  vdi_driver::parseLinkLayout(d);
  EXPECT_TRUE(d.residualForm);
  ASSERT_EQ(d.links.size(), 2u);
  const char* names[2][2] = {{"Term_a", "Tpa"}, {"Term_b", "Tpb"}};
  const char* flows[2] = {"Qa", "Qb"};
  for (size_t k = 0; k < 2; ++k) {
    const vdi_driver::LinkRecord& l = d.links[k];
    EXPECT_EQ(l.name, names[k][0]);
    EXPECT_EQ(l.ownerBlock, 1);
    EXPECT_EQ(l.typeCode, 99);
    ASSERT_EQ(l.members.size(), 1u);
    // A member is a (block, number) slot resolved to a name through variableName: member 4 of
    // block 1 is Tpa.
    EXPECT_EQ(d.variableName(l.members[0].block, l.members[0].number), names[k][1]);
    EXPECT_EQ(l.members[0].flowMarker, -1);
    // With marker -1 the flow slot names a model variable, Qa or Qb.
    EXPECT_EQ(d.variableName(l.members[0].flowBlock, l.members[0].flowNumber), flows[k]);
  }
}

TEST(LinkLayout, AssignmentFormWithMarkersAndABlocksLink) {
  ModelDefinition d = leakDefinition();
  vdi_driver::parseLinkLayout(d);
  EXPECT_FALSE(d.residualForm);
  ASSERT_EQ(d.links.size(), 2u);
  const vdi_driver::LinkRecord& core = d.link("CoreLink");
  ASSERT_EQ(core.members.size(), 2u);
  EXPECT_EQ(core.members[0].number, 1);
  EXPECT_EQ(core.members[0].flowMarker, -3);
  EXPECT_EQ(core.members[1].number, 3);
  EXPECT_EQ(core.members[1].flowMarker, -2);
  // Marker -2 also carries a flow slot, here T.
  EXPECT_EQ(d.variableName(core.members[1].flowBlock, core.members[1].flowNumber), "T");
  const vdi_driver::LinkRecord& leak = d.link("SepLeak");
  EXPECT_EQ(leak.ownerBlock, 2);
  ASSERT_EQ(leak.members.size(), 2u);
  EXPECT_EQ(d.variableName(leak.members[0].block, leak.members[0].number), "PLeak");
  // A block's link can take a member from another block: SepLeak, owned by block 2, includes T
  // from CORE.
  EXPECT_EQ(d.variableName(leak.members[1].block, leak.members[1].number), "T");
  EXPECT_EQ(leak.members[0].flowMarker, -3);
  EXPECT_EQ(leak.members[1].flowMarker, -3);
}

TEST(LinkLayout, MalformedWordListsAreRefusedWithTheWordNamed) {
  struct Case {
    const char* what;
    std::vector<int64_t> layout;
    const char* message;
  };
  // Each case alters one spot of the wall's valid list; word positions in the messages count from
  // 1, so word 6 is the first member.
  const Case cases[] = {
      {"header", {2, 0, 3, 1, 99, 4, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0}, "word 1: the header"},
      {"record start", {1, 0, 4, 1, 99, 4, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0}, "word 3: a link record"},
      {"member past the block", {1, 0, 3, 1, 99, 6, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0}, "word 6: member 6"},
      {"marker first", {1, 0, 3, 1, 99, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0}, "word 6: a flow marker"},
      {"flow past the block", {1, 0, 3, 1, 99, 4, -1, 8, 0, 3, 1, 99, 5, -1, 3, 0, 0}, "word 8: the flow"},
      {"unknown marker", {1, 0, 3, 1, 99, 4, -4, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0}, "word 7: unknown flow marker -4"},
      {"one record", {1, 0, 3, 1, 99, 4, -1, 2, 0, 0}, "fewer link records"},
      {"three records", {1, 0, 3, 1, 99, 4, 0, 3, 1, 99, 5, 0, 3, 1, 99, 1, 0, 0}, "more link records"},
      {"owner", {1, 0, 3, 2, 99, 4, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0}, "owned by another block"},
      {"no final 0", {1, 0, 3, 1, 99, 4, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0}, "ends before its final 0"},
      {"words after the end", {1, 0, 3, 1, 99, 4, -1, 2, 0, 3, 1, 99, 5, -1, 3, 0, 0, 7}, "follow the final 0"},
  };
  // Each case starts from a fresh wall definition with only its layout replaced, so the counts and
  // names stay valid.
  for (const Case& c : cases) {
    ModelDefinition d = wallDefinition();
    d.layout = c.layout;
    try {
      vdi_driver::parseLinkLayout(d);
      // Reaching this line means the malformed list was accepted.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const vdi_driver::DriverError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
      // rfind from position 0 checks that the message starts with the type name and "link layout".
      EXPECT_EQ(std::string(e.what()).rfind("VDIWALL: link layout", 0), 0u) << e.what();
    }
  }
}

}  // namespace
