// The forwarders: arguments pass unchanged to the bound host entry; an empty
// entry is never called and yields a neutral answer.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/host_services.h"
#include "tests/support/test_host.h"

namespace {

TEST(Forwarders, PassArgumentsAndResultsThrough) {
  vdi_test::useFreshStandinHost();
  standinSetTime(3.5e9);
  standinSetStartFlags(0, 3);  // bit 0 set
  const int64_t time = 3, flag2 = 2, flag3 = 3;
  EXPECT_EQ(vdi::hostInfoFloat(&time), 3.5e9);
  EXPECT_FALSE(vdi::hostInfoBool(&flag2));
  EXPECT_TRUE(vdi::hostInfoBool(&flag3));
  standinSetStartFlags(2, 0);  // bit 0 clear
  EXPECT_FALSE(vdi::hostInfoBool(&flag2));

  const int64_t key = 101325, bytes = 8;
  const double stored = 98765.5;
  // Store and read use the same key and byte count; the test expects a nonzero result and the
  // stored bytes back.
  vdi::hostGlobStore(&key, &stored, &bytes);
  double read = 0.0;
  EXPECT_NE(vdi::hostGlobRead(&key, &read, &bytes), 0);
  EXPECT_EQ(read, stored);

  standinSetEventResult(-2.0);
  const double variable = 1.0, function = 0.25;
  EXPECT_EQ(vdi::hostEventN(&variable, &function), -2.0);
  EXPECT_EQ(standinEventFunction(0), 0.25);

  int64_t rowCol[4] = {2, 0, 1, 0};
  const int64_t capacity = 2, row = 2, column = 1;
  int64_t searchCount = 1, usedCount = 1;
  EXPECT_EQ(vdi::hostSearchIm(rowCol, &capacity, &row, &column, &searchCount, &usedCount), 1);
  // The last recorded call names row, column, search count and used count, each passed through as
  // given.
  EXPECT_STREQ(standinCall(standinCallCount() - 1), "DLL_SEARCH_IM 2 1 1 1");
}

TEST(Forwarders, EmptyEntriesAreNeverCalledAndAnswerNeutrally) {
  vdi_test::useFreshStandinHost();
  const vdi::HostServiceTable saved = vdi::hostServices;
  // Zeroing the whole table empties every entry at once; the saved copy is put back before the
  // calls are counted.
  std::memset(&vdi::hostServices, 0, sizeof vdi::hostServices);
  const int64_t code = 3, key = 101325, bytes = 8;
  double destination = 7.0;
  const double x = 1.0;
  int64_t rowCol[2] = {0, 0};
  const int64_t capacity = 1, row = 1, column = 1;
  int64_t searchCount = 0, usedCount = 4;
  EXPECT_EQ(vdi::hostInfoFloat(&code), 0.0);
  EXPECT_FALSE(vdi::hostInfoBool(&code));
  EXPECT_EQ(vdi::hostEventN(&x, &x), 0.0);
  EXPECT_EQ(vdi::hostGlobRead(&key, &destination, &bytes), 0);
  // An empty read leaves the destination as it was.
  EXPECT_EQ(destination, 7.0);
  // With the search entry empty the test expects 5, one more than the used count of 4.
  EXPECT_EQ(vdi::hostSearchIm(rowCol, &capacity, &row, &column, &searchCount, &usedCount), 5);
  vdi::hostZepError("lost", 4);
  vdi::hostGlobStore(&key, &x, &bytes);
  int64_t first = 10;
  vdi::hostGlobStart(&first, &bytes);
  vdi::hostServices = saved;
  EXPECT_EQ(standinCallCount(), 0);
}

}  // namespace
