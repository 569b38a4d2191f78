// No heap on the evaluation path: every model's MOD_RES, MOD_JAC in modes 0,
// 1 and 2 and MOD_PREP mode 2, through the built library's entry points, make
// no heap allocation of the library's own.
//
// The test binary defines malloc and its family (forwarding to the C
// library's allocator); symbol interposition makes every allocation of the
// process come here, the dlopen'ed library's, its C++ run-time's (operator new
// ends in malloc) and the stand-in host's alike.  The stand-in host itself
// allocates during the calls (its call log, its global store), as a real host
// may, so each allocation made while the hook counts is put to whoever asked
// for it: the stack is walked from the hook outwards, and the first frame that
// lies in the library's code or in the stand-in's code decides.  Frames of the
// C and C++ run-times in between (operator new, std::string) are passed over,
// so a container used inside the library counts as the library's.
//
// Not built under AddressSanitizer, whose own allocator replaces malloc.
#include <gtest/gtest.h>
#include <link.h>
#include <unwind.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host_standin/standin_control.h"
#include "tests/library/library_host.h"
#include "tests/library/library_instance.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}

namespace {

enum Owner { kLibrary, kHost, kOther, kOwners };

// Executable code of the library and of the stand-in host's three objects.
struct Range {
  uintptr_t begin, end;
  Owner owner;
};
Range ranges[64];
int rangeCount = 0;

bool counting = false;
thread_local bool inHook = false;
long allocations[kOwners] = {};

int collectRange(dl_phdr_info* info, size_t, void*) {
  const char* name = info->dlpi_name;
  Owner owner = kOther;
  if (std::strstr(name, "libvdi2078.so") != nullptr) {
    owner = kLibrary;
  } else if (std::strstr(name, "uvralib") != nullptr || std::strstr(name, "uvrakrn") != nullptr ||
             std::strstr(name, "standin_control") != nullptr) {
    owner = kHost;
  } else {
    return 0;
  }
  for (int i = 0; i < info->dlpi_phnum && rangeCount < 64; ++i) {
    const ElfW(Phdr)& h = info->dlpi_phdr[i];
    if (h.p_type != PT_LOAD || (h.p_flags & PF_X) == 0) continue;
    const uintptr_t begin = info->dlpi_addr + h.p_vaddr;
    ranges[rangeCount++] = Range{begin, begin + h.p_memsz, owner};
  }
  return 0;
}

_Unwind_Reason_Code visitFrame(_Unwind_Context* context, void* owner) {
  const uintptr_t ip = _Unwind_GetIP(context);
  for (int i = 0; i < rangeCount; ++i) {
    if (ip >= ranges[i].begin && ip < ranges[i].end) {
      *static_cast<Owner*>(owner) = ranges[i].owner;
      return _URC_END_OF_STACK;
    }
  }
  return _URC_NO_REASON;
}

void record() {
  if (!counting || inHook) return;
  inHook = true;
  Owner owner = kOther;
  _Unwind_Backtrace(visitFrame, &owner);
  ++allocations[owner];
  inHook = false;
}

// Counts the allocations made from construction to destruction.
class Counting {
 public:
  Counting() {
    std::memset(allocations, 0, sizeof allocations);
    counting = true;
  }
  ~Counting() { counting = false; }
};

}  // namespace

extern "C" {
void* malloc(size_t n) {
  record();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  record();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  record();
  return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
  record();
  return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
  record();
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** p, size_t alignment, size_t n) {
  record();
  *p = __libc_memalign(alignment, n);
  return *p == nullptr ? ENOMEM : 0;
}
}

namespace {

struct Case {
  int64_t index;
  std::vector<int64_t> given;
};

// Every model, at the sizes a host gives them in practice and at the largest
// of the walls' and the facades' cases.
const Case kCases[] = {
    {1, {12}},   {2, {}},     {3, {8, 0}},  {3, {8, 4}},           {4, {1, 12, 12, 5, 2}},
    {5, {1, 12, 12, 5, 2, 3}},             {6, {1}},             {6, {2}},
    {7, {1}},    {7, {7}},    {8, {3}},     {9, {}},             {10, {1, 12, 12, 5, 2}},
    {11, {1, 12, 12, 5, 2}},  {12, {8, 0}}, {12, {8, 4}},
};

class AllocationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    (void)vdi_host::library();
    rangeCount = 0;
    dl_iterate_phdr(collectRange, nullptr);
  }
};

// The hook is in place for the shared objects and tells the owners apart: an
// allocation of the stand-in host (a new key in its global store) is the
// host's, one of the test itself neither.
TEST_F(AllocationTest, TheHookSeesSharedObjectsAndTellsTheirOwners) {
  bool haveLibrary = false;
  for (int i = 0; i < rangeCount; ++i) haveLibrary = haveLibrary || ranges[i].owner == kLibrary;
  ASSERT_TRUE(haveLibrary) << "the library's code was not found among the loaded objects";
  standinReset();
  void* own = nullptr;
  {
    Counting c;
    standinGlobPut(4711, 1.0);
    own = std::malloc(24);
  }
  std::free(own);
  EXPECT_EQ(allocations[kHost], 1);
  EXPECT_EQ(allocations[kOther], 1);
  EXPECT_EQ(allocations[kLibrary], 0);
}

TEST_F(AllocationTest, NoModelCallAllocatesOnTheHeap) {
  for (const Case& c : kCases) {
    standinReset();
    standinSetTime(3.6e9);
    vdi_host::LibraryInstance m(c.index, c.given);
    SCOPED_TRACE(m.typeName() + " sizes " + ::testing::PrintToString(c.given));
    ASSERT_TRUE(m.ok());
    long library[3] = {}, other = 0;  // preparation, evaluation, Jacobian
    for (int step = 0; step < 20; ++step) {
      standinSetTime(3.6e9 + 7919.0 * step);
      standinSetStartFlags(step == 0 ? 1 : 0, 0);
      {
        Counting counting;
        m.prepare(2);
        library[0] += allocations[kLibrary];
        other += allocations[kOther];
      }
      {
        Counting counting;
        m.evaluate();
        library[1] += allocations[kLibrary];
        other += allocations[kOther];
      }
      {
        Counting counting;
        for (int64_t mode : {0, 1, 2}) m.jacobian(mode);
        library[2] += allocations[kLibrary];
        other += allocations[kOther];
      }
    }
    EXPECT_EQ(library[0], 0) << "MOD_PREP mode 2";
    EXPECT_EQ(library[1], 0) << "MOD_RES";
    EXPECT_EQ(library[2], 0) << "MOD_JAC";
    EXPECT_EQ(other, 0) << "allocations from neither the library nor the host";
  }
}

}  // namespace
