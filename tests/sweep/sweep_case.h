// The sweep case shared by the files that run its steps: the host arrays of
// one case, what it drew, and the checks each call goes through.
#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host_standin/standin_control.h"
#include "tests/sweep/sweep_harness.h"

namespace vdi_sweep {
namespace sweep_case {

constexpr int64_t kSentinelWord = 0x5A5A5A5A5A5A5A5A;
// A NaN with a payload that no arithmetic produces: marks an unwritten output.
constexpr uint64_t kUnwrittenBits = 0x7FF8DEADBEEF0042ull;
constexpr int64_t kHeapProvided = 1000;
inline const char* const kFixedMessages[] = {"Capacity <= 0", "Resistance <= 0",
                                      "nPanes must be larger or equal to 1"};
inline const char kHeapMessageStart[] = "Insufficient heap size for derivatives: requierd ";
inline const char kHeapMessageEnd[] = ", provided 1000";

inline double unwritten() {
  double d;
  std::memcpy(&d, &kUnwrittenBits, sizeof d);
  return d;
}
inline bool isUnwritten(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits == kUnwrittenBits;
}

inline std::string show(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Runs a call into the library with throw0 leaving by a jump to target; false
// when it did.
template <typename Call>
bool returnsOrJumps(jmp_buf& target, Call call) {
  standinThrowByLongjmp(&target);
  const bool returned = setjmp(target) == 0 ? (call(), true) : false;
  standinThrowByLongjmp(nullptr);
  return returned;
}

// The same with throw0 leaving by exception.
template <typename Call>
bool returnsOrThrows(Call call) {
  try {
    call();
    return true;
  } catch (const StandinThrow0&) {
    return false;
  }
}

// One element of a host array: its name and its attribute entry (-1: none).
struct Element {
  std::string name;
  int64_t attribute;
  bool derived;  // a derived real parameter
};

class Case : public CaseView {
 public:
  Case(const Entries& library, const ModelShape& m, Source& source, const SweepOptions& options,
       std::vector<std::string>& findings)
      : lib_(library), m_(m), src_(source), options_(options), findings_(findings) {}

  void run(bool verbose);
  double parameter(const std::string& name, int64_t i) const override {
    const std::string wanted = i == 0 ? name : name + "[" + std::to_string(i + 1) + "]";
    for (size_t k = 0; k < realLayout_.size(); ++k) {
      if (realLayout_[k].name == wanted || (i == 0 && realLayout_[k].name == name + "[1]")) {
        return realPars_[k];
      }
    }
    return std::nan("");
  }
  int64_t size(const std::string& blockName) const override {
    for (size_t b = 0; b < m_.blockNames.size(); ++b) {
      if (m_.blockNames[b] == blockName) return sizes_[b];
    }
    return 0;
  }

 private:
  // --- setup
  bool chooseSizes();
  void describeArrays();
  int64_t elements(int64_t block) const {
    const int64_t s = sizes_[static_cast<size_t>(block)];
    return s > 0 ? s : 0;
  }
  void fill(Guarded<double>& array, const std::vector<Element>& layout);
  // True when every size passes its check.
  bool sizesValid() const {
    for (const SizeCheck& c : m_.sizeChecks) {
      const int64_t v = sizes_[static_cast<size_t>(c.position + 1)];
      if (v < c.minimum || v > c.maximum) return false;
    }
    return true;
  }
  // --- calls
  void prepare(int64_t mode, bool sized);
  void evaluate();
  void jacobian();
  bool callJacobian(int64_t mode, int64_t capacity, Guarded<int64_t>& rowCol,
                    Guarded<double>& values, int64_t& count, const char* what);
  // --- checks
  void find(const std::string& call, const std::string& what) {
    findings_.push_back(m_.typeName + " " + call + ": " + what);
  }
  void expectMessages(const std::string& call, int firstError, bool fixedAllowed);
  void expectFinite(const std::string& call, const Guarded<double>& array,
                    const std::vector<Element>& layout, bool onlyDerived);
  bool excepted(const std::string& call, const std::string& output) const;
  bool unusedIntact(const std::string& call);
  std::string describe() const;

  const Entries& lib_;
  const ModelShape& m_;
  Source& src_;
  const SweepOptions& options_;
  std::vector<std::string>& findings_;

  bool inBounds_ = false;     // every size valid, every value finite and within bounds
  bool drewWithin_ = false;   // the case drew within bounds
  bool allocatable_ = true;   // every block fits the host's allocation cap
  std::vector<int64_t> sizes_;  // per block; CORE is 1
  Guarded<int64_t> intPars_;
  Guarded<double> realPars_, ownVars_, inputs_, locals_, stateDerivs_, residuals_;
  std::vector<Element> realLayout_, ownLayout_, inputLayout_, localLayout_, rateLayout_,
      residualLayout_;
  Guarded<int64_t> unused_;
  jmp_buf jumpTarget_;
  double time_ = 0.0;
  int64_t flag2_ = 0, flag3_ = 0;
  std::string drawn_;  // what the case drew, for the report
};


}  // namespace sweep_case
}  // namespace vdi_sweep
