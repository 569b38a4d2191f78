// The bits of every model's results are pinned: the digest of the fixed set
// of evaluations, model by model, must stay what it was when the models were
// accepted.  Work moved off the evaluation path (constants converted once,
// values derived in preparation, shared transcendental calls) must leave every
// bit of every result as it was; any change of a result shows here.
//
// The first sweep of a process settles the process-wide site-pressure cache
// (the facades' first density reads the host's store, later ones do not);
// the pinned digests are those of a sweep after it, whatever ran before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/reproducibility/model_sweep.h"

namespace {

struct Pinned {
  int64_t index;
  const char* typeName;
  const char* digest;
};

constexpr Pinned kPinned[] = {
    {1, "VDI2078SYNTCLIM", "d7254737bad2950e"},
    {2, "VDI2078CLIMATEFILE", "fd77a88a2190b3cd"},
    {3, "VDI2078FACE", "54c60ea59a360543"},
    {4, "VDI2078SHADE_A", "f68ced439ce38f5d"},
    {5, "VDI2078SHADE_C", "fda23dccb1d3819f"},
    {6, "VDIWIND6", "04de264ffa3f40e2"},
    {7, "VDIWALL", "e595b7e99da74ef5"},
    {8, "VDIWALLSYM", "6366ee2cb5bcb1d9"},
    {9, "NEWVDI2078CLIMATEFILE", "1960cd0cdbc73181"},
    {10, "VDISHADECF_A", "68e15b09f43978ce"},
    {11, "VDISHADECF_C", "a2f4ceb3497b0667"},
    {12, "VDI2078FACECLIMATEFILE", "32dbdc3e97c01b35"},
};

TEST(Reproducibility, EveryModelsResultsKeepTheirPinnedBits) {
  (void)vdi_repro::sweepAllModels();
  const std::vector<vdi_repro::ModelSweep> sweeps = vdi_repro::sweepAllModels();
  ASSERT_EQ(sweeps.size(), sizeof kPinned / sizeof kPinned[0]);
  for (size_t i = 0; i < sweeps.size(); ++i) {
    SCOPED_TRACE(sweeps[i].typeName);
    EXPECT_EQ(sweeps[i].index, kPinned[i].index);
    EXPECT_EQ(sweeps[i].typeName, kPinned[i].typeName);
    EXPECT_EQ(sweeps[i].digest, kPinned[i].digest) << vdi_repro::reportLine(sweeps[i]);
  }
}

}  // namespace
