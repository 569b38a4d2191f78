// The four shading models' definition records field by field, their link
// layouts word by word, the Ambient link against the facade's Out2Wind member
// order, the default attribute tables by name, and the preparation modes with
// the five range messages.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/shading/shading_host.h"
#include "tests/support/test_host.h"

namespace {

using shading_test::Shade;
using vdi_test::DefinitionCapture;

// One model's expected definition record: its block counts, the eight CORE counts, its variable
// names in the order the definition writes them, and the link layout words compared one for one
// with the captured layout.
struct Expected {
  Shade model;
  const char* typeName;
  int64_t nBlocks, nDerived;
  std::vector<int64_t> core;  // the eight counts of CORE
  std::vector<std::string> variables;
  std::vector<int64_t> layout;
};

// The names after the last one keep the host's fill.
const std::string kUnwrittenName(30, '#');

// The four band quantities that close every model's variable list, after its links; the
// preparation test also places them after the locals.
const std::vector<std::string> kBands = {"QDifOut", "QDir_out", "IDifOut", "IDirOut"};

// Concatenates the parts in the given order, so the expected name lists are built from shared
// pieces such as kCfInputs and kLinksA.
std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The eleven inputs of the two cloud-cover models, in definition order; their 1-based positions
// after the own variables are what the layout words refer to.
const std::vector<std::string> kCfInputs = {"ctrl_in",  "TAmb_in",  "IDifHor",   "IDirNorm",
                                            "IDifRefl", "SkyCover", "Azimut_in", "Elev_in",
                                            "WindVel",  "SolTime",  "ElevMax_in"};
// The 24 locals the two clear/overcast models share; each model then appends its own further
// locals.
const std::vector<std::string> kShadeSkyLocals = {
    "DirectShad", "QDifOutTot",  "QDirOutTot", "IDifOutTot", "IDirOutTot",  "IFix",
    "ctrl",       "RdiffKlar",   "RdiffBed",   "ysr",        "R180",        "Rwbl0",
    "Rwbl1",      "Rwbl",        "Rwbln",      "CosX",       "Rx",          "Rcorr",
    "PdiffKlarF", "PdiffKlarF1", "PdiffBedF",  "PdiffBedF0", "PdiffHorSsw", "fb"};
// The eight links of the assignment forms, in layout order; kLinksC below is the same without
// SolRad, and linkMembers picks between them with residualForm.
const std::vector<std::string> kLinksA = {"VDIFacs", "IWinTot", "IFixTot", "TQWinSide",
                                          "Ambient", "SunTime", "Control", "SolRad"};
const std::vector<std::string> kLinksC = {"VDIFacs", "IWinTot", "IFixTot", "TQWinSide",
                                          "Ambient", "SunTime", "Control"};

// Built once as a function-local static. The CORE counts follow the name lists: for VDISHADECF_A,
// 10 own names, 11 inputs, 13 locals and 8 links. Layout trace for VDISHADECF_A: words[1] is 2, so
// the first link header starts at word 4 (3, 1, 99), then members 7 and 8 (GPart, CPart), then 0;
// the TQWinSide entry 1, -3 is TAmb_out and a member with no flow.
const std::vector<Expected>& expectedModels() {
  static const std::vector<Expected> models = {
      {Shade::CFA,
       "VDISHADECF_A",
       8,
       2,
       {10, 0, 11, 0, 13, 8, 17, 15},
       join({{"TAmb_out", "ITotOut", "IFixOut", "IDirSurfOut", "IDifSkyOut", "IDifGrdIn", "GPart",
              "CPart", "AzSun2Face", "AngleIncFace"},
             kCfInputs,
             {"DirectShad", "DirShadFix", "DirShadAll", "QDifOutTot", "QDirOutTot", "IDifOutTot",
              "IDirOutTot", "IFix", "ctrl", "IDir_in", "IDifSkyIn", "CosIncFace", "iElev"},
             kLinksA,
             kBands}),
       {1,  2,  2,  1, 3,  1, 99, 7,  8,  0,  3,  1,  99, 2,  0,  3,  1, 99, 3,  0,
        3,  1,  99, 1, -3, 0, 3,  1,  99, 12, 14, 13, 15, 19, 16, 0,  3, 1,  99, 18,
        17, 20, 21, 0, 3,  1, 99, 11, 0,  3,  1,  99, 4,  5,  6,  10, 9, 0,  0}},
      {Shade::CFC,
       "VDISHADECF_C",
       8,
       2,
       {5, 0, 11, 0, 18, 7, 17, 15},
       join({{"TAmb_out", "ITotOut", "IFixOut", "GPart", "CPart"},
             kCfInputs,
             {"DirectShad", "DirShadFix", "DirShadAll", "QDifOutTot", "QDirOutTot", "IDifOutTot",
              "IDirOutTot", "IFix", "ctrl", "IDirSurfOut", "IDir_in", "IDifSkyIn", "IDifSkyOut",
              "IDifGrdIn", "AzSun2Face", "AngleIncFace", "CosIncFace", "iElev"},
             kLinksC,
             kBands}),
       {1, 0, 3,  1, 99, 4, 5,  0,  3,  1, 99, 2, 0,  3,  1,  99, 3,  0, 3, 1, 99, 1, -3, 0,
        3, 1, 99, 7, 9,  8, 10, 14, 11, 0, 3,  1, 99, 13, 12, 15, 16, 0, 3, 1, 99, 6, 0,  0}},
      {Shade::SHA,
       "VDI2078SHADE_A",
       8,
       2,
       {10, 0, 12, 0, 29, 8, 17, 15},
       join({{"TAmb_out", "GPart", "CPart", "ITotOut", "IFixOut", "IDirSurfOut", "IDifSkyOut",
              "IDifGrdIn", "AzSun2Face", "AngleIncFace"},
             {"ctrl_in", "TAmb_in", "IDifHor0", "IDifHor1", "IDirNorm", "IDifRefl", "Azimut_in",
              "Elev_in", "WindVel", "SolTime", "ssw", "ElevMax_in"},
             kShadeSkyLocals,
             {"IDir_in", "IDifSkyIn", "CosIncFace", "iTime", "iElev"},
             kLinksA,
             kBands}),
       {1,  2,  2,  1,  3,  1, 99, 2,  3,  0,  3,  1,  99, 4,  0,  3,  1,  99, 5, 0,
        3,  1,  99, 1,  -3, 0, 3,  1,  99, 12, 15, 13, 14, 16, 19, 21, 0,  3,  1, 99,
        18, 17, 20, 22, 0,  3, 1,  99, 11, 0,  3,  1,  99, 6,  7,  8,  10, 9,  0, 0}},
      {Shade::SHC,
       "VDI2078SHADE_C",
       9,
       3,
       {5, 0, 12, 0, 34, 7, 17, 15},
       join({{"TAmb_out", "ITotOut", "IFixOut", "GPart", "CPart"},
             {"ctrl_in", "TAmb_in", "IDifHor0", "IDifHor1", "IDirNorm", "IDifRefl", "Azimut_in",
              "Elev_in", "WindVel", "ssw", "SolTime", "ElevMax_in"},
             kShadeSkyLocals,
             {"IDirSurfOut", "IDir_in", "IDifSkyIn", "IDifSkyOut", "IDifGrdIn", "AzSun2Face",
              "AngleIncFace", "CosIncFace", "iTime", "iElev"},
             kLinksC,
             kBands}),
       {1, 0,  3, 1,  99, 4, 5,  0,  3,  1, 99, 2, 0,  3,  1,  99, 3,  0, 3, 1, 99, 1, -3, 0, 3,
        1, 99, 7, 10, 8,  9, 11, 14, 15, 0, 3,  1, 99, 13, 12, 16, 17, 0, 3, 1, 99, 6, 0,  0}},
  };
  return models;
}

// The real parameters as named after the size and table blocks; all but heightAboveSea have a
// fixed default triple in expectedTriples.
const std::vector<std::string> kRealParameters = {
    "diffuseModel", "aWind",    "slopeFace",  "azimutFace", "heightAboveSea", "transTmin",
    "transTminFix", "TStep",    "elevMin",    "elevStep",   "wLimit",         "tLimit",
    "rLimit",       "DifShSky", "DifShSkyFx", "deg2rad",    "rad2deg",        "splitDir",
    "splitDiff",    "transFix", "transTot"};

// Every field of each model's definition record is checked against expectedModels, including
// fields that must stay at the host's sentinel.
TEST(ShadingDefinition, RecordsFieldByField) {
  for (const Expected& e : expectedModels()) {
    SCOPED_TRACE(e.typeName);
    DefinitionCapture def;
    def.call(shading_test::defOf(e.model));
    // Compared exactly as a double, so the definition must write this literal.
    EXPECT_EQ(def.interfaceVersion, 2.3002);
    // The type name field is 30 characters padded with fill, so only its trimmed first 30 are
    // compared.
    EXPECT_EQ(vdi_test::trimmed(def.typeName.substr(0, 30)), e.typeName);
    EXPECT_EQ(def.nBlocks, e.nBlocks);
    EXPECT_EQ(def.nDerivedBlocks, e.nDerived);
    EXPECT_EQ(def.nReserved, 0);
    // Words 19 and 20 keep the capture's sentinel, which shows the definition leaves them
    // unwritten.
    EXPECT_EQ(def.untouched19, vdi_test::kSentinelInt);
    EXPECT_EQ(def.untouched20, vdi_test::kSentinelInt);

    std::vector<std::string> blocks = {"CORE", "nCtrl", "nTime", "nFix", "nElev", "nSpec"};
    // Only VDI2078SHADE_C has the Three block, placed before the two table blocks; this is why its
    // nBlocks is 9 and not 8.
    if (e.model == Shade::SHC) blocks.push_back("Three");
    blocks.push_back("nFix_nElev");
    blocks.push_back("nTime_nElev");
    for (size_t b = 0; b < blocks.size(); ++b) {
      EXPECT_EQ(vdi_test::trimmed(def.blockName(static_cast<int64_t>(b))), blocks[b]);
    }

    // Counts per block: CORE, the four unsized sizes, nSpec, (Three,) the two tables.
    for (int k = 0; k < 8; ++k) {
      // counts is indexed [slot][block], so this column is CORE's eight counts.
      EXPECT_EQ(def.counts[k][0], e.core[static_cast<size_t>(k)]) << "CORE count " << k;
      for (int64_t b = 1; b < e.nBlocks; ++b) {
        const std::string& name = blocks[static_cast<size_t>(b)];
        int64_t expected = 0;
        if (name == "nSpec") {
          // nSpec counts in slot 0 and in slots 6 and 7; every other block except the two tables
          // counts nothing.
          const int64_t band[8] = {4, 0, 0, 0, 0, 0, 2, 2};
          expected = band[k];
        } else if (name == "nFix_nElev" || name == "nTime_nElev") {
          // The two table blocks count only in slots 6 and 7.
          expected = k >= 6 ? 1 : 0;
        }
        EXPECT_EQ(def.counts[k][b], expected) << name << " count " << k;
      }
    }

    // One more name is read than the model declares, so the first unwritten slot must show the
    // host's fill; this proves nothing is written past the list.
    EXPECT_EQ(def.variableNames(static_cast<int64_t>(e.variables.size()) + 1),
              join({e.variables, {kUnwrittenName}}));
    // Parameter names are the block names without CORE, then the real parameters, then the fill:
    // for VDISHADECF_A, 7 + 21 + 1 = 29 names.
    std::vector<std::string> parameters(blocks.begin() + 1, blocks.end());
    parameters = join({parameters, kRealParameters, {kUnwrittenName}});
    EXPECT_EQ(def.parameterNames(static_cast<int64_t>(parameters.size())), parameters);

    EXPECT_EQ(def.layoutLength, static_cast<int64_t>(e.layout.size()));
    EXPECT_EQ(def.layout(), e.layout);
    // The word after the declared layout keeps the sentinel, so the layout length is exact.
    EXPECT_EQ(def.linkLayout[e.layout.size()], vdi_test::kSentinelInt);
  }
}

// The members of one link, by name, from a definition's layout.
std::vector<std::string> linkMembers(Shade m, const std::string& link) {
  // Members of a link are read by walking the layout: each link has a three-word header, then
  // 1-based member indices ending with 0.
  DefinitionCapture def;
  def.call(shading_test::defOf(m));
  const shading_test::Names& n = shading_test::namesOf(m);
  // Layout indices count from 1 over own variables, then inputs, then locals, so this list has the
  // same order.
  const std::vector<std::string> core = join({n.own, n.inputs, n.locals});
  const std::vector<std::string>& links = residualForm(m) ? kLinksC : kLinksA;
  const std::vector<int64_t> words = def.layout();
  // When words[1] is 0 the first header begins at word 2, otherwise at word 4. For VDISHADECF_C,
  // words 2 to 4 are 3, 1, 99 and words 5 and 6 are 4 and 5, which are GPart and CPart in its five
  // own names.
  size_t at = words[1] == 0 ? 2 : 4;
  for (const std::string& name : links) {
    std::vector<std::string> members;
    // Skips the link's three header words.
    at += 3;
    for (; words[at] != 0; ++at) {
      // A negative index stands for a member with no flow and is named so here.
      members.push_back(words[at] < 0 ? "<no flow>" : core[static_cast<size_t>(words[at] - 1)]);
    }
    // Steps over the link's terminating 0.
    ++at;
    if (name == link) return members;
  }
  // A name not among the model's links gives an empty list.
  return {};
}

// For each model, the Ambient link's members are checked against the facades' Out2Wind order, and
// the SunTime, VDIFacs, TQWinSide and SolRad members are checked by name.
TEST(ShadingDefinition, AmbientTakesTheFacadesOut2WindMemberByMember) {
  // The facades' Out2Wind members in their order, each with the quantity the
  // shading model takes it as.
  struct Pair {
    // The member name on the facade side; it documents the pairing and is not compared.
    const char* facade;
    // The shading model's quantity the layout must name at that position.
    const char* shading;
  };
  // The cloud-cover models take one horizontal diffuse value and the sky cover.
  const Pair cloudCoverFacade[] = {{"TAirWal", "TAmb_in"},    {"IDirNormWind", "IDirNorm"},
                                   {"IDifWind", "IDifHor"},   {"IDiffRefl", "IDifRefl"},
                                   {"WindVelLoc", "WindVel"}, {"SkyCoverOut", "SkyCover"}};
  // The clear/overcast models take the diffuse value for the two skies separately and the sunshine
  // probability ssw.
  const Pair clearOvercastFacade[] = {{"TAirWal", "TAmb_in"},    {"IDirNormWind", "IDirNorm"},
                                      {"IDifWind0", "IDifHor0"}, {"IDifWind1", "IDifHor1"},
                                      {"IDiffRefl", "IDifRefl"}, {"WindVelLoc", "WindVel"},
                                      {"ssw_out", "ssw"}};
  for (Shade m : shading_test::kAllShades) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    std::vector<std::string> expected;
    if (cloudCover(m)) {
      for (const Pair& p : cloudCoverFacade) expected.push_back(p.shading);
    } else {
      for (const Pair& p : clearOvercastFacade) expected.push_back(p.shading);
    }
    EXPECT_EQ(linkMembers(m, "Ambient"), expected);
    // SunTime in the climate models' order: elevation, azimuth, solar time, noon elevation.
    EXPECT_EQ(linkMembers(m, "SunTime"),
              (std::vector<std::string>{"Elev_in", "Azimut_in", "SolTime", "ElevMax_in"}));
    EXPECT_EQ(linkMembers(m, "VDIFacs"), (std::vector<std::string>{"GPart", "CPart"}));
    // The second TQWinSide member is the -3 layout word, a member with no flow.
    EXPECT_EQ(linkMembers(m, "TQWinSide"), (std::vector<std::string>{"TAmb_out", "<no flow>"}));
    // Only the assignment forms have the SolRad link.
    if (!residualForm(m)) {
      EXPECT_EQ(linkMembers(m, "SolRad"),
                (std::vector<std::string>{"IDirSurfOut", "IDifSkyOut", "IDifGrdIn", "AngleIncFace",
                                          "AzSun2Face"}));
    }
  }
}

// ---------------------------------------------------------------------------
// Default attributes.

struct Triple {
  // Default start value; the kind and value words below are the lower and upper bound entries, in
  // the order preparation writes them.
  double start;
  int64_t lowerKind;
  double lower;
  int64_t upperKind;
  double upper;
};
// Filled lazily on the first call into a static map; later calls return it as built. A name given
// to put twice would keep the later triple.
const std::map<std::string, Triple>& expectedTriples() {
  static std::map<std::string, Triple> triples;
  if (!triples.empty()) return triples;
  auto put = [](std::vector<std::string> names, Triple t) {
    for (const auto& n : names) triples[n] = t;
  };
  put({"TAmb_out", "TAmb_in"}, {0, 2, -273.16, 0, 9});
  put({"ITotOut",    "IFixOut",     "IDirSurfOut", "IDifSkyOut", "IDifGrdIn",   "GPart",
       "CPart",      "IDifHor",     "IDifHor0",    "IDifHor1",   "IDirNorm",    "IDifRefl",
       "QDifOutTot", "QDirOutTot",  "IDifOutTot",  "IDirOutTot", "IFix",        "IDir_in",
       "IDifSkyIn",  "RdiffKlar",   "RdiffBed",    "PdiffKlarF", "PdiffKlarF1", "PdiffBedF",
       "PdiffBedF0", "PdiffHorSsw", "QDifOut",     "QDir_out",   "IDifOut",     "IDirOut"},
      {0, 2, 0, 0, 9});
  put({"WindVel"}, {1, 2, 0, 0, 9});
  put({"ctrl_in", "ctrl", "ssw", "fb"}, {0, 2, 0, 2, 1});
  put({"AzSun2Face"}, {0, 2, -360, 2, 360});
  put({"AngleIncFace"}, {0, 2, 0, 2, 180});
  put({"Azimut_in"}, {0, 2, 0, 2, 360});
  put({"Elev_in"}, {0, 2, 0, 2, 90});
  // The noon elevation has the same bounds as elevMin below, since iElev is computed from their
  // difference.
  put({"ElevMax_in"}, {0, 2, -24, 2, 204});
  put({"SkyCover"}, {-1, 2, -1, 2, 100});
  put({"CosIncFace"}, {0, 2, -1, 2, 1});
  put({"SolTime", "DirectShad", "DirShadFix", "DirShadAll", "iElev", "iTime", "ysr", "R180",
       "Rwbl0", "Rwbl1", "Rwbl", "Rwbln", "CosX", "Rx", "Rcorr"},
      {0, 0, 9, 0, 9});
  // Real parameters (heightAboveSea by model below).
  put({"diffuseModel"}, {2, 2, 0, 2, 2});
  // heightAboveSea is missing on purpose: its lower bound depends on the model and the preparation
  // test supplies it.
  put({"aWind"}, {1, 3, 0, 0, 9});
  put({"slopeFace"}, {0, 2, 0, 2, 180});
  put({"azimutFace"}, {0, 2, 0, 2, 360});
  put({"transTmin", "transTminFix"}, {0, 0, 9, 0, 9});
  put({"TStep"}, {1, 3, 0, 0, 9});
  put({"elevMin"}, {0, 2, -24, 2, 204});
  put({"elevStep"}, {10, 3, 0, 2, 24});
  put({"wLimit"}, {8000, 2, 0, 0, 9});
  put({"tLimit"}, {0, 2, -273.16, 0, 9});
  put({"rLimit"}, {-1, 2, -1, 0, 9});
  put({"DifShSky", "DifShSkyFx"}, {0.6, 2, 0, 2, 1});
  put({"deg2rad"}, {0.0175, 3, 0, 0, 9});
  put({"rad2deg"}, {57.296, 3, 0, 0, 9});
  put({"splitDir", "splitDiff", "transFix", "transTot"}, {1, 2, 0, 2, 1});
  return triples;
}

// Modes 0 and 3 write one kind triple and one value triple for every own name, input, local, band
// and real parameter, and report no errors.
TEST(ShadingPreparation, ModesZeroAndThreeCopyOneTriplePerNameAndReportNothing) {
  for (Shade m : shading_test::kAllShades) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    const shading_test::Names& n = shading_test::namesOf(m);
    const std::vector<std::string> names =
        join({n.own, n.inputs, n.locals, kBands, kRealParameters});
    // The count is own + inputs + locals + bands + real parameters: 10 + 11 + 13 + 4 + 21 = 59 for
    // VDISHADECF_A, and 10 + 12 + 29 + 4 + 21 = 76 for VDI2078SHADE_A.
    const size_t entries = cloudCover(m) ? 59 : 76;
    ASSERT_EQ(names.size(), entries);
    for (int64_t mode : {0, 3}) {
      // Each call gets a fresh host, so reportedErrors holds only this call's messages.
      vdi_test::useFreshStandinHost();
      std::vector<int64_t> kinds(3 * entries + 8, shading_test::kSentinelWord);
      std::vector<double> values(3 * entries + 8, shading_test::kSentinel);
      // Negative sizes where the sizes would stand: nothing is checked in these modes.
      for (size_t i = 0; i < 5; ++i) kinds[i] = -4;
      double unused[3] = {};
      shading_test::prepOf(m)(&mode, &unused[0], &unused[1], &unused[2], kinds.data(), &unused[0],
                              values.data());
      EXPECT_EQ(vdi_test::reportedErrors(), std::vector<std::string>{});
      for (size_t e = 0; e < entries; ++e) {
        const Triple t = names[e] == "heightAboveSea"
                             ? Triple{0, 2, cloudCover(m) ? -1000.0 : 0.0, 0, 9}
                             : expectedTriples().at(names[e]);
        SCOPED_TRACE(names[e]);
        // The first kind word is 1 for every entry.
        EXPECT_EQ(kinds[3 * e], 1);
        EXPECT_EQ(kinds[3 * e + 1], t.lowerKind);
        EXPECT_EQ(kinds[3 * e + 2], t.upperKind);
        EXPECT_EQ(values[3 * e], t.start);
        EXPECT_EQ(values[3 * e + 1], t.lower);
        EXPECT_EQ(values[3 * e + 2], t.upper);
      }
      EXPECT_EQ(kinds[3 * entries], shading_test::kSentinelWord);
      EXPECT_EQ(values[3 * entries], shading_test::kSentinel);
    }
  }
}

// Builds one expected error message: the value is right-aligned in a 22-column field, e.g. -20
// gets 19 spaces, and the whole message is padded with blanks to 400 characters.
std::string rangeMessage(const std::string& first, int64_t value, const std::string& second) {
  std::string digits = std::to_string(value);
  std::string text = first + std::string(22 - digits.size(), ' ') + digits + second;
  return text + std::string(400 - text.size(), ' ');
}

// The state after one preparation call: the integer words, the real words and the reported
// messages.
struct PrepCall {
  std::vector<int64_t> ints;
  std::vector<double> reals;
  std::vector<std::string> errors;
};
// The five sizes go first in the integer array and the other words keep the sentinel up to 16; all
// 64 reals start at the sentinel, so any write shows. Each stored message must be 400 characters
// long.
PrepCall prepare(Shade m, int64_t mode, std::vector<int64_t> sizes) {
  vdi_test::useFreshStandinHost();
  PrepCall c;
  c.ints = sizes;
  c.ints.resize(16, shading_test::kSentinelWord);
  c.reals.assign(64, shading_test::kSentinel);
  double unused[3] = {};
  shading_test::prepOf(m)(&mode, &unused[0], &unused[1], &unused[2], c.ints.data(), &unused[0],
                          c.reals.data());
  c.errors = vdi_test::reportedErrors();
  for (int i = 0; i < standinErrorCount(); ++i) EXPECT_EQ(standinErrorLength(i), 400);
  return c;
}

// In modes 1, 2, 4 and -1, each size is checked in the order nCtrl, nTime, nFix, nElev, nSpec. The
// first three must be at least 0 and the last two at least 1, and every failing size gives its own
// message.
TEST(ShadingPreparation, FiveSizeChecksInTheirOrderWithTheirMessages) {
  for (Shade m : shading_test::kAllShades) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    for (int64_t mode : {1, 2, 4, -1}) {
      const PrepCall c = prepare(m, mode, {-1, -20, -300, 0, -7});
      EXPECT_EQ(
          c.errors,
          (std::vector<std::string>{
              rangeMessage("The value nCtrl=", -1, " goes beyond limit. Valid range is nCtrl=>0"),
              rangeMessage("The value nTime=", -20, " goes beyond limit. Valid range is nTime=>0"),
              rangeMessage("The value nFix=", -300, " goes beyond limit. Valid range is nFix=>0"),
              rangeMessage("The value nElev=", 0, " goes beyond limit. Valid range is nElev=>1"),
              rangeMessage("The value nSpec=", -7, " goes beyond limit. Valid range is nSpec=>1")}))
          << "mode " << mode;
    }
    // Each check on its own; the limits themselves pass.
    EXPECT_EQ(prepare(m, 1, {0, 0, 0, 1, 1}).errors, std::vector<std::string>{});
    // Sizes at their lower limits pass; with only nSpec 0, just its message appears.
    EXPECT_EQ(prepare(m, 2, {3, 4, 5, 6, 0}).errors,
              (std::vector<std::string>{rangeMessage(
                  "The value nSpec=", 0, " goes beyond limit. Valid range is nSpec=>1")}));
  }
}

// Mode 1 writes the table sizes after the five sizes, and also 3 for the Three block in
// VDI2078SHADE_C. Mode 2 writes only the angle constants.
TEST(ShadingPreparation, ModeOneWritesTheDerivedSizesAndModeTwoTheAngleConstants) {
  for (Shade m : shading_test::kAllShades) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    const bool three = m == Shade::SHC;
    const size_t first = three ? 6 : 5;
    PrepCall c = prepare(m, 1, {2, 12, 7, 5, 2});
    if (three) {
      EXPECT_EQ(c.ints[5], 3);
    }
    // nFix × nElev = 7 × 5 = 35, and nTime × nElev = 12 × 5 on the next word = 60.
    EXPECT_EQ(c.ints[first], 35);
    EXPECT_EQ(c.ints[first + 1], 60);
    EXPECT_EQ(c.ints[first + 2], shading_test::kSentinelWord);
    EXPECT_EQ(c.reals, std::vector<double>(64, shading_test::kSentinel));

    // nElev 0 is reported, and the products are still formed.
    c = prepare(m, 1, {1, 12, 7, 0, 1});
    EXPECT_EQ(c.errors.size(), 1u);
    EXPECT_EQ(c.ints[first], 0);
    EXPECT_EQ(c.ints[first + 1], 0);

    c = prepare(m, 2, {1, 12, 7, 5, 1});
    EXPECT_EQ(c.ints[first], shading_test::kSentinelWord);
    // Reals 15 and 16 are deg2rad and rad2deg in kRealParameters order. They are built from
    // 3.1415927, not from full π, and the second check pins the exact bits.
    EXPECT_EQ(c.reals[15], 3.1415927 / 180.0);
    EXPECT_EQ(c.reals[15], 0.01745329277777778);
    EXPECT_EQ(c.reals[16], 180.0 / 3.1415927);
    EXPECT_EQ(c.reals[16], 57.29577866666166);
    for (size_t i = 0; i < 64; ++i) {
      if (i != 15 && i != 16) {
        EXPECT_EQ(c.reals[i], shading_test::kSentinel) << i;
      }
    }
    // Other modes do nothing beyond the checks.
    c = prepare(m, 4, {1, 12, 7, 5, 1});
    EXPECT_EQ(c.ints[first], shading_test::kSentinelWord);
    EXPECT_EQ(c.reals, std::vector<double>(64, shading_test::kSentinel));
  }
}

}  // namespace
