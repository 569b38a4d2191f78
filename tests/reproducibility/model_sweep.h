// A fixed set of evaluations of every model the built library offers, run
// through its exported entry points as a host runs them, and a digest of
// everything the calls wrote.  The host arrays are sized from the model's
// definition (MOD_DEF) and the sizes that preparation mode 1 derives, so a
// model added to the library is swept without a change here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vdi_repro {

// FNV-1a over the bytes of everything fed in.
class Digest {
 public:
  void bytes(const void* data, size_t n);
  void word(int64_t v) { bytes(&v, sizeof v); }
  void reals(const std::vector<double>& v) { bytes(v.data(), v.size() * sizeof(double)); }
  void words(const std::vector<int64_t>& v) { bytes(v.data(), v.size() * sizeof(int64_t)); }
  void text(const std::string& s) { bytes(s.data(), s.size()); }
  std::string hex() const;

 private:
  uint64_t state_ = 1469598103934665603ull;
};

// The sweep of one model: its type name, the digest, and what it covered.
struct ModelSweep {
  int64_t index = 0;
  std::string typeName;
  std::string digest;
  int derivations = 0;     // MOD_PREP mode-2 calls
  int evaluations = 0;     // MOD_RES calls
  int jacobianValues = 0;  // MOD_JAC mode-2 entries written, summed
  int refusedSizes = 0;    // size cases whose mode-1 checks reported a message
  int messages = 0;        // messages reported in all calls
  int throws = 0;          // calls that left through throw0
};

// Sweeps every model index that MOD_DEF reports found, in index order.
std::vector<ModelSweep> sweepAllModels();

// One line per model: "index typeName digest evaluations jacobianValues ...".
std::string reportLine(const ModelSweep& s);

}  // namespace vdi_repro
