// What a host sees of the built library: exactly five entry points, and MOD_DEF's
// found flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "host_standin/standin_control.h"
#include "tests/library/library_host.h"

namespace {

TEST(Exports, DynamicSymbolTableHoldsExactlyTheFiveEntryPoints) {
  // nm -D --defined-only lists only the symbols the shared library itself defines in its dynamic
  // table, one per line as address, type and name.
  const std::string command = std::string("nm -D --defined-only ") + VDI_LIBRARY_PATH;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> defined;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    char address[64], kind[8], name[400];
    // Lines that do not parse into three fields are skipped, and the set removes duplicate names.
    if (std::sscanf(line, "%63s %7s %399s", address, kind, name) == 3) defined.insert(name);
  }
  // A nonzero status from pclose means nm failed, so an empty or partial set is not compared.
  ASSERT_EQ(pclose(pipe), 0);
  EXPECT_EQ(defined,
            (std::set<std::string>{"MOD_DEF", "MOD_INIT", "MOD_JAC", "MOD_PREP", "MOD_RES"}));
}

// A MOD_DEF call with sentinel-filled arguments.
struct DefCall {
  // found starts at a value MOD_DEF would not leave there, so the test can see that 0 was written.
  int64_t found = 12345;
  double version = -1.0;
  char typeName[16];
  int64_t words[12][vdi_host::kMaxBlocks];
  std::vector<int64_t> layout = std::vector<int64_t>(64, 777);
  // Three areas of 30 × 200 characters, one each for block, variable and parameter names, all
  // pre-filled with '#'.
  std::vector<char> texts = std::vector<char>(3 * 30 * 200, '#');
  void call(int64_t index) {
    for (auto& row : words)
      for (auto& w : row) w = 777;
    for (char& c : typeName) c = '#';
    const auto& lib = vdi_host::library();
    // Rows 0 to 10 receive the per-block count arrays and the first three words of row 11 receive
    // three single counts; the trailing 16 and the three 30s give the character length of typeName
    // and of each name slot.
    lib.def(&index, &found, &version, typeName, &words[0][0], &words[1][0], &words[2][0],
            words[3], words[4], words[5], words[6], words[7], words[8], words[9], words[10],
            layout.data(), texts.data(), texts.data() + 30 * 200, texts.data() + 2 * 30 * 200,
            &words[11][0], &words[11][1], &words[11][2], 16, 30, 30, 30, 0);
  }
  // found is left out on purpose, since the test expects it to be written even when nothing else
  // is.
  bool untouched() const {
    if (version != -1.0) return false;
    for (char c : typeName)
      if (c != '#') return false;
    for (const auto& row : words)
      for (int64_t w : row)
        if (w != 777) return false;
    for (int64_t w : layout)
      if (w != 777) return false;
    for (char c : texts)
      if (c != '#') return false;
    return true;
  }
};

TEST(Exports, UnknownIndexGivesFalseFoundFlagAndWritesNothingElse) {
  // 0x100000000 has zero in its low 32 bits, so it must be refused just as 0 is.
  for (int64_t index : {int64_t{0}, int64_t{13}, int64_t{-1}, int64_t{99},
                        int64_t{0x100000000}}) {
    DefCall def;
    def.call(index);
    EXPECT_EQ(def.found, 0) << index;
    EXPECT_TRUE(def.untouched()) << index;
  }
}

}  // namespace
