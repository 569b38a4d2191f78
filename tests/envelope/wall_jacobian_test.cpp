// Sparse Jacobian of the two walls: the counts, the placement through the host's
// search, what is left unwritten, and the values against finite differences of
// the residuals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frame/host_services.h"
#include "tests/envelope/wall_host.h"
#include "tests/envelope/wall_reference.h"
#include "tests/support/test_host.h"

namespace {

using wall_test::JacobianCall;
using wall_test::Wall;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// realPars with the given derived values and one default layer.
std::vector<double> oneSidedPars(double C1, double R1) {
  return {5.3, C1, R1, 0.15, 1.7, 2400.0, 880.0};
}
std::vector<double> twoSidedPars(double C1korr, double R1, double R2, double R3) {
  return {5.3, C1korr, R1, R2, R3, 0.15, 1.7, 2400.0, 880.0};
}

std::vector<std::string> searchCalls() {
  std::vector<std::string> calls;
  for (int i = 0; i < standinCallCount(); ++i) {
    const std::string call = standinCall(i);
    if (call.rfind("DLL_SEARCH_IM", 0) == 0) calls.push_back(call);
  }
  return calls;
}

// A Jacobian call that also checks the arrays the routines must leave alone:
// intPars, inputs, localVars, the unused record words and realPars.
JacobianCall callJacobian(Wall w, std::vector<double>& realPars, int64_t mode, int64_t capacity,
                          int64_t ownVarCount, double valueFill = wall_test::kSentinel) {
  JacobianCall j = wall_test::jacobian(w, realPars, mode, capacity, ownVarCount, valueFill);
  EXPECT_TRUE(j.readOnlyArraysIntact()) << "mode " << mode;
  return j;
}

struct Entry {
  int64_t row, column;
};

void expectEntries(const JacobianCall& j, const std::vector<Entry>& expected) {
  ASSERT_EQ(j.count, static_cast<int64_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(j.row(static_cast<int64_t>(i + 1)), expected[i].row) << "entry " << i + 1;
    EXPECT_EQ(j.column(static_cast<int64_t>(i + 1)), expected[i].column) << "entry " << i + 1;
  }
}

// ---------------------------------------------------------------------------
// Counting.

TEST(WallJacobianCount, CountsTheEntriesWhoseGatesPassWithoutSearching) {
  const double capacities[] = {0.0, -0.0, 24800.0, kInf, kNaN, -5.0};
  const double resistances[] = {0.0, 0.81, kInf, kNaN, -0.2};
  for (double C : capacities) {
    for (double R1 : resistances) {
      for (double R2 : resistances) {
        for (double R3 : {0.0, 0.03, kNaN}) {
          vdi_test::useFreshStandinHost();
          const int capacityGate = C != 0.0 ? 1 : 0;  // NaN passes
          const int sideA = R1 != 0.0 ? 1 : 0;
          const int sideB = (R2 != 0.0 || R3 != 0.0) ? 1 : 0;
          std::vector<double> two = twoSidedPars(C, R1, R2, R3);
          const JacobianCall j = callJacobian(Wall::TwoSided, two, 0, 4, 3);
          EXPECT_EQ(j.count, capacityGate + 4 + 2 * sideA + 2 * sideB)
              << "C " << C << " R1 " << R1 << " R2 " << R2 << " R3 " << R3;
          std::vector<double> sym = oneSidedPars(C, R1);
          const JacobianCall s = callJacobian(Wall::OneSided, sym, 0, 4, 2);
          EXPECT_EQ(s.count, capacityGate + 2 + 2 * sideA);
          // Nothing but the count is written, and the host is not asked.
          for (const JacobianCall* call : {&j, &s}) {
            for (int64_t word : call->rowCol) EXPECT_EQ(word, wall_test::kSentinelWord);
            for (double value : call->values) EXPECT_EQ(value, wall_test::kSentinel);
          }
          EXPECT_EQ(standinCallCount(), 0);
        }
      }
    }
  }
}

TEST(WallJacobianCount, ANegativeModeOnlyCounts) {
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.5e5, 0.4, 0.3, 0.1);
  const JacobianCall j = callJacobian(Wall::TwoSided, two, -1, 9, 3);
  EXPECT_EQ(j.count, 9);
  for (int64_t word : j.rowCol) EXPECT_EQ(word, wall_test::kSentinelWord);
  EXPECT_EQ(standinCallCount(), 0);
}

// ---------------------------------------------------------------------------
// Placement with a host that answers the next free slot.

TEST(WallJacobianPlacement, SequentialSearchFillsTheListWithoutGaps) {
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.5e5, 0.4, 0.3, 0.1);
  const JacobianCall j = callJacobian(Wall::TwoSided, two, 1, 9, 3);
  expectEntries(j, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
  // The second search sees the running end as the used count; the search
  // counter keeps its start.
  EXPECT_EQ(searchCalls(),
            (std::vector<std::string>{"DLL_SEARCH_IM 2 1 1 1", "DLL_SEARCH_IM 3 1 1 2"}));
  for (double value : j.values) EXPECT_EQ(value, wall_test::kSentinel);  // positions only
  EXPECT_TRUE(j.guardIntact());

  vdi_test::useFreshStandinHost();
  std::vector<double> sym = oneSidedPars(2.0e4, 0.8);
  const JacobianCall s = callJacobian(Wall::OneSided, sym, 1, 5, 2);
  expectEntries(s, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {2, 3}});
  EXPECT_EQ(searchCalls(), (std::vector<std::string>{"DLL_SEARCH_IM 2 1 1 1"}));
  for (double value : s.values) EXPECT_EQ(value, wall_test::kSentinel);
  EXPECT_TRUE(s.guardIntact());
}

TEST(WallJacobianPlacement, ValuesGoOnlyIntoTheNamedColumn) {
  vdi_test::useFreshStandinHost();
  const double C = 1.5e5, R1 = 0.4, R2 = 0.3, R3 = 0.1;
  std::vector<double> two = twoSidedPars(C, R1, R2, R3);
  for (int64_t mode : {int64_t{2}, int64_t{3}, int64_t{99}}) {
    SCOPED_TRACE(mode);
    const JacobianCall j = callJacobian(Wall::TwoSided, two, mode, 9, 3);
    expectEntries(j, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
    // The capacity entry by dT/dt only; every other entry by the variable only.
    EXPECT_EQ(j.byTimeDerivative(1), -C);
    EXPECT_EQ(j.byVariable(1), wall_test::kSentinel);
    const double expected[] = {-1.0 / R1, -1.0 / (R2 + R3), 1.0, -1.0, 1.0, -1.0,
                               1.0 / R1,  1.0 / (R2 + R3)};
    for (int64_t i = 2; i <= 9; ++i) {
      EXPECT_EQ(j.byVariable(i), expected[i - 2]) << i;
      EXPECT_EQ(j.byTimeDerivative(i), wall_test::kSentinel) << i;
    }
    EXPECT_TRUE(j.guardIntact());
  }
}

TEST(WallJacobianPlacement, InputColumnsFollowTheOwnVariableCount) {
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.0, 1.0, 1.0, 1.0);
  const JacobianCall j = callJacobian(Wall::TwoSided, two, 1, 9, 10);
  EXPECT_EQ(j.column(8), 11);
  EXPECT_EQ(j.column(9), 12);
  std::vector<double> sym = oneSidedPars(1.0, 1.0);
  const JacobianCall s = callJacobian(Wall::OneSided, sym, 2, 5, 6);
  EXPECT_EQ(s.column(5), 7);
}

TEST(WallJacobianPlacement, WithoutCapacityTheSearchStartsFromZero) {
  vdi_test::useFreshStandinHost();
  std::vector<double> sym = oneSidedPars(0.0, 0.8);
  const JacobianCall s = callJacobian(Wall::OneSided, sym, 2, 4, 2);
  expectEntries(s, {{2, 1}, {1, 2}, {2, 2}, {2, 3}});
  EXPECT_EQ(searchCalls(), (std::vector<std::string>{"DLL_SEARCH_IM 2 1 0 0"}));

  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(0.0, 0.4, 0.3, 0.1);
  const JacobianCall j = callJacobian(Wall::TwoSided, two, 1, 8, 3);
  expectEntries(j, {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
  EXPECT_EQ(searchCalls(),
            (std::vector<std::string>{"DLL_SEARCH_IM 2 1 0 0", "DLL_SEARCH_IM 3 1 0 1"}));
}

TEST(WallJacobianPlacement, ExactZerosAreLeftOutWithoutASearchNotANumberIsKept) {
  // An infinite R1 makes entries 2 and 8 exactly zero: mode 1 lists them, mode 2
  // leaves them out and does not search for entry 2.
  vdi_test::useFreshStandinHost();
  std::vector<double> two = twoSidedPars(1.5e5, kInf, 0.3, 0.1);
  const JacobianCall positions = callJacobian(Wall::TwoSided, two, 1, 9, 3);
  EXPECT_EQ(positions.count, 9);
  vdi_test::useFreshStandinHost();
  const JacobianCall values = callJacobian(Wall::TwoSided, two, 2, 9, 3);
  expectEntries(values, {{1, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {3, 5}});
  EXPECT_EQ(searchCalls(), (std::vector<std::string>{"DLL_SEARCH_IM 3 1 1 1"}));

  // R2 + R3 infinite: the side-b entries go the same way.
  vdi_test::useFreshStandinHost();
  std::vector<double> farB = twoSidedPars(1.5e5, 0.4, kInf, 0.1);
  const JacobianCall b = callJacobian(Wall::TwoSided, farB, 2, 9, 3);
  expectEntries(b, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}});

  // R2 + R3 = 0 with both non-zero passes the gate and gives infinite values.
  vdi_test::useFreshStandinHost();
  std::vector<double> opposite = twoSidedPars(1.5e5, 0.4, 0.2, -0.2);
  const JacobianCall o = callJacobian(Wall::TwoSided, opposite, 2, 9, 3);
  EXPECT_EQ(o.count, 9);
  EXPECT_EQ(o.byVariable(3), -kInf);
  EXPECT_EQ(o.byVariable(9), kInf);

  // Not a number passes every gate and is written.
  vdi_test::useFreshStandinHost();
  std::vector<double> sym = oneSidedPars(kNaN, kNaN);
  const JacobianCall s = callJacobian(Wall::OneSided, sym, 2, 5, 2);
  expectEntries(s, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {2, 3}});
  EXPECT_TRUE(std::isnan(s.byTimeDerivative(1)));
  EXPECT_TRUE(std::isnan(s.byVariable(2)));
  EXPECT_TRUE(std::isnan(s.byVariable(5)));

  // A zero resistance drops its entries from every mode.
  vdi_test::useFreshStandinHost();
  std::vector<double> shorted = oneSidedPars(2.0e4, 0.0);
  const JacobianCall z = callJacobian(Wall::OneSided, shorted, 2, 5, 2);
  expectEntries(z, {{1, 1}, {1, 2}, {2, 2}});
  EXPECT_TRUE(searchCalls().empty());
}

// ---------------------------------------------------------------------------
// Placement with hosts that answer other slots.

TEST(WallJacobianPlacement, AnExistingSlotIsOverwrittenAndTheListContinuesAfterIt) {
  // The host answers slot 1, where the capacity entry stands: both searched
  // entries are written there in turn (only their by-variable column), and the
  // rest follow from slot 2.
  vdi_test::useFreshStandinHost();
  standinSearchOverride(1);
  const double C = 1.5e5, R1 = 0.4, R2 = 0.3, R3 = 0.1;
  std::vector<double> two = twoSidedPars(C, R1, R2, R3);
  const JacobianCall j = callJacobian(Wall::TwoSided, two, 2, 9, 3);
  expectEntries(j, {{3, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}});
  EXPECT_EQ(j.byVariable(1), -1.0 / (R2 + R3));
  EXPECT_EQ(j.byTimeDerivative(1), -C);
  EXPECT_EQ(j.byVariable(2), 1.0);
  EXPECT_EQ(j.byVariable(8), wall_test::kSentinel);
  EXPECT_EQ(j.row(8), wall_test::kSentinelWord);
  EXPECT_EQ(searchCalls(),
            (std::vector<std::string>{"DLL_SEARCH_IM 2 1 1 1", "DLL_SEARCH_IM 3 1 1 1"}));
  EXPECT_TRUE(j.guardIntact());
}

TEST(WallJacobianPlacement, AFarSlotMovesTheRunningEnd) {
  // Slot 6 of 12: the searched entries land there, the others after it.
  vdi_test::useFreshStandinHost();
  standinSearchOverride(6);
  std::vector<double> sym = oneSidedPars(2.0e4, 0.8);
  const JacobianCall s = callJacobian(Wall::OneSided, sym, 1, 12, 2);
  EXPECT_EQ(s.count, 9);
  EXPECT_EQ(s.row(1), 1);
  for (int64_t i = 2; i <= 5; ++i) EXPECT_EQ(s.row(i), wall_test::kSentinelWord) << i;
  EXPECT_EQ(s.row(6), 2);
  EXPECT_EQ(s.column(6), 1);
  EXPECT_EQ(s.row(7), 1);
  EXPECT_EQ(s.column(7), 2);
  EXPECT_EQ(s.row(9), 2);
  EXPECT_EQ(s.column(9), 3);
  EXPECT_TRUE(s.guardIntact());
}

struct OutOfRangeCase {
  Wall wall;
  double capacity;
  int64_t slot;
  int64_t listCapacity;
  int64_t count;               // the final running end
  std::vector<Entry> written;  // slots 1, 2, ... as written
};

TEST(WallJacobianPlacement, SlotsOutsideTheListAreNotWrittenTheCountFollowsTheRule) {
  const OutOfRangeCase cases[] = {
      // Slot 0 or negative: the running end stays at the used count (1).
      {Wall::TwoSided, 1.5e5, 0, 9, 7, {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}}},
      {Wall::TwoSided, 1.5e5, -5, 9, 7, {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 3}, {2, 4}, {3, 5}}},
      // Without the capacity the used count is 0, so the list starts at slot 1.
      {Wall::OneSided, 0.0, -5, 4, 3, {{1, 2}, {2, 2}, {2, 3}}},
      // Beyond the capacity: the running end jumps there and nothing after it
      // fits into the list.
      {Wall::TwoSided, 1.5e5, 10, 9, 16, {{1, 1}}},
      {Wall::OneSided, 2.0e4, 6, 5, 9, {{1, 1}}},
      {Wall::OneSided,
       2.0e4,
       std::numeric_limits<int64_t>::max(),
       5,
       std::numeric_limits<int64_t>::max(),
       {{1, 1}}},
  };
  for (const OutOfRangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " capacity " << c.listCapacity);
    for (int64_t mode : {int64_t{1}, int64_t{2}}) {
      vdi_test::useFreshStandinHost();
      standinSearchOverride(c.slot);
      std::vector<double> pars = c.wall == Wall::OneSided ? oneSidedPars(c.capacity, 0.8)
                                                          : twoSidedPars(c.capacity, 0.4, 0.3, 0.1);
      const int64_t own = wall_test::ownCount(c.wall);
      const JacobianCall j = callJacobian(c.wall, pars, mode, c.listCapacity, own);
      EXPECT_EQ(j.count, c.count);
      for (size_t i = 0; i < c.written.size(); ++i) {
        EXPECT_EQ(j.row(static_cast<int64_t>(i + 1)), c.written[i].row) << i + 1;
        EXPECT_EQ(j.column(static_cast<int64_t>(i + 1)), c.written[i].column) << i + 1;
      }
      for (int64_t i = static_cast<int64_t>(c.written.size()) + 1; i <= c.listCapacity; ++i) {
        EXPECT_EQ(j.row(i), wall_test::kSentinelWord) << i;
        EXPECT_EQ(j.column(i), wall_test::kSentinelWord) << i;
        EXPECT_EQ(j.byVariable(i), wall_test::kSentinel) << i;
      }
      EXPECT_TRUE(j.guardIntact());
    }
  }
}

// ---------------------------------------------------------------------------
// Hosts whose search changes the counters it is passed.

// What the scripted search answers and how it changes the counters.
// A plain table (no vector in it): the cases are constant data, built without
// construction steps that could fail half-way.
constexpr size_t kScriptedAnswers = 2;
struct SearchScript {
  int64_t slots[kScriptedAnswers];  // answer of call i; 0 or beyond: usedCount + 1
  int64_t usedAdd = 0;         // added to *usedCount after answering
  bool usedToZero = false;     // or *usedCount := 0
  int64_t searchAdd = 0;       // added to *searchCount
};

struct SearchArguments {
  int64_t row, column, searchCount, usedCount, capacity;
  bool operator==(const SearchArguments& o) const {
    return row == o.row && column == o.column && searchCount == o.searchCount &&
           usedCount == o.usedCount && capacity == o.capacity;
  }
};

std::ostream& operator<<(std::ostream& out, const SearchArguments& a) {
  return out << "(row " << a.row << ", column " << a.column << ", searchCount " << a.searchCount
             << ", usedCount " << a.usedCount << ", capacity " << a.capacity << ")";
}

SearchScript gScript;
std::vector<SearchArguments> gSearches;

int64_t scriptedSearch(int64_t* /*jacRowCol*/, const int64_t* jacCapacity, const int64_t* row,
                       const int64_t* column, int64_t* searchCount, int64_t* usedCount) {
  gSearches.push_back({*row, *column, *searchCount, *usedCount, *jacCapacity});
  const size_t call = gSearches.size() - 1;
  const int64_t scripted = call < kScriptedAnswers ? gScript.slots[call] : 0;
  const int64_t slot = scripted != 0 ? scripted : *usedCount + 1;
  *usedCount = gScript.usedToZero ? 0 : *usedCount + gScript.usedAdd;
  *searchCount = *searchCount + gScript.searchAdd;
  return slot;
}

// Puts the scripted search into the library's host table for one scope; the
// stand-in's entry comes back at its end.
class ScriptedSearchHost {
 public:
  explicit ScriptedSearchHost(const SearchScript& script)
      : saved_(vdi::hostServices.entries[vdi::DLL_SEARCH_IM_ENTRY]) {
    gScript = script;
    gSearches.clear();
    vdi::hostServices.entries[vdi::DLL_SEARCH_IM_ENTRY] =
        reinterpret_cast<vdi::HostEntryAddress>(&scriptedSearch);
  }
  ~ScriptedSearchHost() { vdi::hostServices.entries[vdi::DLL_SEARCH_IM_ENTRY] = saved_; }
  ScriptedSearchHost(const ScriptedSearchHost&) = delete;
  ScriptedSearchHost& operator=(const ScriptedSearchHost&) = delete;

 private:
  vdi::HostEntryAddress saved_;
};

struct CounterCase {
  const char* name;
  Wall wall;
  SearchScript script;
  std::vector<SearchArguments> searches;  // as the host saw them
  int64_t count;
  std::vector<std::pair<int64_t, Entry>> written;  // slot, entry
};

TEST(WallJacobianPlacement, RunningEndFollowsTheUsedCountTheHostLeaves) {
  const int64_t cap = 16;
  const CounterCase cases[] = {
      // Slot 2 while 4 more slots are reported used: the running end is the used
      // count (5), which the second search sees; it ends at 9 and the six
      // unsearched entries take slots 10 to 15.
      {"used count grows past the slot",
       Wall::TwoSided,
       {{2, 2}, 4, false, 0},
       {{2, 1, 1, 1, cap}, {3, 1, 1, 5, cap}},
       15,
       {{1, {1, 1}},
        {2, {3, 1}},
        {10, {1, 2}},
        {11, {2, 2}},
        {12, {1, 3}},
        {13, {3, 3}},
        {14, {2, 4}},
        {15, {3, 5}}}},
      {"one-sided, used count grows past the slot",
       Wall::OneSided,
       {{2}, 4, false, 0},
       {{2, 1, 1, 1, cap}},
       8,
       {{1, {1, 1}}, {2, {2, 1}}, {6, {1, 2}}, {7, {2, 2}}, {8, {2, 3}}}},
      // Slot 7 beyond a used count of 2: the slot is the running end and the
      // second search sees 7; its used count 8 is then the end.
      {"slot beyond the used count",
       Wall::TwoSided,
       {{7, 7}, 1, false, 0},
       {{2, 1, 1, 1, cap}, {3, 1, 1, 7, cap}},
       14,
       {{1, {1, 1}},
        {7, {3, 1}},
        {9, {1, 2}},
        {10, {2, 2}},
        {11, {1, 3}},
        {12, {3, 3}},
        {13, {2, 4}},
        {14, {3, 5}}}},
      // The used count as it stands after the call, even when the host lowers
      // it: the second answer (2) with a used count of 0 sets the end back to 2,
      // and the unsearched entries overwrite the first searched one at slot 5.
      {"host lowers the used count",
       Wall::TwoSided,
       {{5, 2}, 0, true, 0},
       {{2, 1, 1, 1, cap}, {3, 1, 1, 5, cap}},
       8,
       {{1, {1, 1}},
        {2, {3, 1}},
        {3, {1, 2}},
        {4, {2, 2}},
        {5, {1, 3}},
        {6, {3, 3}},
        {7, {2, 4}},
        {8, {3, 5}}}},
      // A search count changed by the host is passed on as the host left it;
      // it plays no part in the placement.
      {"host changes the search count",
       Wall::TwoSided,
       {{}, 0, false, 10},
       {{2, 1, 1, 1, cap}, {3, 1, 11, 2, cap}},
       9,
       {{1, {1, 1}},
        {2, {2, 1}},
        {3, {3, 1}},
        {4, {1, 2}},
        {5, {2, 2}},
        {6, {1, 3}},
        {7, {3, 3}},
        {8, {2, 4}},
        {9, {3, 5}}}},
  };
  const double C = 1.5e5, R1 = 0.4, R2 = 0.3, R3 = 0.1;
  for (const CounterCase& c : cases) {
    for (int64_t mode : {int64_t{1}, int64_t{2}}) {
      SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode);
      vdi_test::useFreshStandinHost();
      std::vector<double> pars =
          c.wall == Wall::OneSided ? oneSidedPars(C, R1) : twoSidedPars(C, R1, R2, R3);
      JacobianCall j;
      {
        const ScriptedSearchHost host(c.script);
        j = callJacobian(c.wall, pars, mode, cap, wall_test::ownCount(c.wall));
      }
      EXPECT_EQ(gSearches, c.searches);
      EXPECT_EQ(j.count, c.count);
      std::vector<bool> listed(static_cast<size_t>(cap + 1), false);
      for (const auto& w : c.written) {
        EXPECT_EQ(j.row(w.first), w.second.row) << "slot " << w.first;
        EXPECT_EQ(j.column(w.first), w.second.column) << "slot " << w.first;
        listed[static_cast<size_t>(w.first)] = true;
      }
      for (int64_t i = 1; i <= cap; ++i) {
        if (listed[static_cast<size_t>(i)]) continue;
        EXPECT_EQ(j.row(i), wall_test::kSentinelWord) << "slot " << i;
        EXPECT_EQ(j.column(i), wall_test::kSentinelWord) << "slot " << i;
        EXPECT_EQ(j.byVariable(i), wall_test::kSentinel) << "slot " << i;
      }
      if (mode == 2) {
        // The unsearched entries carry their values where they were placed.
        const int64_t first =
            c.written[c.written.size() - (c.wall == Wall::OneSided ? 3 : 6)].first;
        const std::vector<double> expected =
            c.wall == Wall::OneSided
                ? std::vector<double>{1.0, -1.0, 1.0 / R1}
                : std::vector<double>{1.0, -1.0, 1.0, -1.0, 1.0 / R1, 1.0 / (R2 + R3)};
        for (size_t k = 0; k < expected.size(); ++k) {
          EXPECT_EQ(j.byVariable(first + static_cast<int64_t>(k)), expected[k]) << k;
        }
        EXPECT_EQ(j.byTimeDerivative(1), -C);
      }
      EXPECT_TRUE(j.guardIntact());
      EXPECT_TRUE(searchCalls().empty());  // the stand-in's search was not asked
    }
  }
  // The stand-in's own search is back in place (the records are cleared, the
  // library's table is not bound again).
  standinReset();
  std::vector<double> pars = twoSidedPars(C, R1, R2, R3);
  gSearches.clear();
  const JacobianCall j = callJacobian(Wall::TwoSided, pars, 1, 9, 3);
  EXPECT_EQ(j.count, 9);
  EXPECT_TRUE(gSearches.empty());
  EXPECT_EQ(searchCalls().size(), 2u);
}

// ---------------------------------------------------------------------------
// Values against central finite differences of the residuals.

struct Point {
  std::vector<double> own, inputs;
  double dTdt;
};

std::vector<double> residualsAt(Wall w, std::vector<double>& realPars, const Point& x) {
  const wall_test::Evaluation e = wall_test::evaluate(w, realPars, x.own, x.inputs, x.dTdt);
  return std::vector<double>(e.residuals.begin(), e.residuals.begin() + wall_test::ownCount(w));
}

TEST(WallJacobianValues, RebuiltJacobianMatchesCentralDifferences) {
  const std::vector<wall_test::Layer> layers = wall_test::insulatedWall();
  for (Wall w : {Wall::OneSided, Wall::TwoSided}) {
    SCOPED_TRACE(static_cast<int>(w));
    vdi_test::useFreshStandinHost();
    const int own = wall_test::ownCount(w);
    const int inputs = wall_test::inputCount(w);
    std::vector<int64_t> intPars = {2};
    std::vector<double> realPars =
        wall_test::wallRealPars(layers, 6.0, wall_test::coreScalars(w), 0.0);
    wall_test::prepare(w, 2, intPars.data(), realPars.data());
    ASSERT_EQ(standinCallCount(), 0);

    const int64_t capacity = callJacobian(w, realPars, 0, 0, own).count;
    const JacobianCall j = callJacobian(w, realPars, 2, capacity, own, 0.0);
    ASSERT_EQ(j.count, capacity);
    // Dense by-variable and by-time-derivative matrices from the list.
    const int columns = own + inputs;
    std::vector<std::vector<double>> byVar(own, std::vector<double>(columns, 0.0));
    std::vector<std::vector<double>> byDer(own, std::vector<double>(columns, 0.0));
    for (int64_t i = 1; i <= j.count; ++i) {
      ASSERT_GE(j.row(i), 1);
      ASSERT_LE(j.row(i), own);
      ASSERT_GE(j.column(i), 1);
      ASSERT_LE(j.column(i), columns);
      byVar[j.row(i) - 1][j.column(i) - 1] += j.byVariable(i);
      byDer[j.row(i) - 1][j.column(i) - 1] += j.byTimeDerivative(i);
    }

    Point x = {{16.5, 35.0, -12.0}, {21.0, -4.0}, 2.5e-4};
    x.own.resize(static_cast<size_t>(own));
    x.inputs.resize(static_cast<size_t>(inputs));
    auto difference = [&](double* value, int column, std::vector<std::vector<double>>& dense) {
      const double saved = *value;
      const double h = 1e-3 * std::max(1.0, std::abs(saved));
      *value = saved + h;
      const std::vector<double> up = residualsAt(w, realPars, x);
      *value = saved - h;
      const std::vector<double> down = residualsAt(w, realPars, x);
      *value = saved;
      for (int r = 0; r < own; ++r) {
        const double fd = (up[r] - down[r]) / (2.0 * h);
        EXPECT_NEAR(dense[r][column], fd, 1e-7 * std::max(1.0, std::abs(fd)))
            << "residual " << r + 1 << " column " << column + 1;
      }
    };
    for (int k = 0; k < own; ++k) difference(&x.own[k], k, byVar);
    for (int k = 0; k < inputs; ++k) difference(&x.inputs[k], own + k, byVar);
    difference(&x.dTdt, 0, byDer);
    // Only T has a time derivative.
    for (int r = 0; r < own; ++r) {
      for (int c = 1; c < columns; ++c) EXPECT_EQ(byDer[r][c], 0.0);
    }
    EXPECT_EQ(byDer[0][0], -realPars[1]);
  }
}

}  // namespace
