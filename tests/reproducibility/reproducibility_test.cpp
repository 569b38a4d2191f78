// The library's results have the same bits whatever the processor offers:
// the digest of a fixed set of evaluations of every model, computed here and
// in a child process whose C library is told to use none of FMA, AVX2 and
// AVX-512 (so that it picks its other implementations of exp, sin, pow, ...),
// must agree model by model.
//
// Run with --digest the program prints the report lines and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

// glibc's query of the processor features it uses is a C header: its C
// boolean type is spelt as C++'s while it is read.
#if __has_include(<sys/platform/x86.h>)
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#define VDI_HAVE_CPU_FEATURES 1
#endif

#include "tests/reproducibility/model_sweep.h"

namespace {

// The glibc mask of the child (the spelling of glibc 2.33 and later).
constexpr const char* kMask = "glibc.cpu.hwcaps=-FMA,-AVX2,-AVX512F";

// Whether the C library uses FMA in this process: -1 when it cannot tell.
int fmaActive() {
#ifdef VDI_HAVE_CPU_FEATURES
  return CPU_FEATURE_ACTIVE(FMA) ? 1 : 0;
#else
  return -1;
#endif
}

std::vector<std::string> report() {
  std::vector<std::string> lines;
  lines.push_back("fma-active " + std::to_string(fmaActive()));
  for (const vdi_repro::ModelSweep& s : vdi_repro::sweepAllModels()) {
    lines.push_back(vdi_repro::reportLine(s));
  }
  return lines;
}

// This program run again with --digest under the mask; its lines, and its
// exit status when not 0.
std::vector<std::string> maskedChildReport() {
  std::vector<std::string> lines;
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return lines;
  self[n] = '\0';
  const std::string command = std::string("GLIBC_TUNABLES=") + kMask + " '" + self + "' --digest";
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return lines;
  char line[512];
  while (std::fgets(line, sizeof line, child) != nullptr) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    lines.push_back(text);
  }
  const int status = pclose(child);
  if (status != 0) lines.push_back("child exit status " + std::to_string(status));
  return lines;
}

TEST(Reproducibility, EveryModelGivesTheSameBitsWithoutFmaAndWideVectors) {
  const std::vector<std::string> here = report();
  const std::vector<std::string> masked = maskedChildReport();
  ASSERT_GE(here.size(), 2u) << "no model offered";
  ASSERT_EQ(masked.size(), here.size()) << "the child's report is incomplete";
  for (size_t i = 0; i < here.size(); ++i) std::printf("%s\n", here[i].c_str());
  // The child's C library runs without FMA; where it cannot tell, or this
  // processor has none, the comparison still runs but proves less.
  EXPECT_NE(masked[0], "fma-active 1") << "the glibc mask did not take effect";
  if (here[0] != "fma-active 1") {
    std::printf("note: this process does not use FMA either (%s)\n", here[0].c_str());
  }
  for (size_t i = 1; i < here.size(); ++i) EXPECT_EQ(masked[i], here[i]);
}

// Each model is swept: at least one size case prepared, evaluated and, for
// the residual-form models, a Jacobian with values; and the sweep of a model
// repeats itself bit for bit in the same process.  The first sweep of a process
// settles the process-wide site-pressure cache (the facades' first density
// reads the host's store, later ones do not), so the two compared sweeps come
// after it.
TEST(Reproducibility, TheSweepCoversEveryModelAndRepeatsItself) {
  (void)vdi_repro::sweepAllModels();
  const std::vector<vdi_repro::ModelSweep> first = vdi_repro::sweepAllModels();
  const std::vector<vdi_repro::ModelSweep> second = vdi_repro::sweepAllModels();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(first[i].typeName);
    EXPECT_LT(first[i].refusedSizes, 3);
    EXPECT_GT(first[i].evaluations, 0);
    EXPECT_EQ(reportLine(first[i]), reportLine(second[i]));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--digest") == 0) {
    for (const std::string& line : report()) std::printf("%s\n", line.c_str());
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
