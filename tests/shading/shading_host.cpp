/*
 * Runs the four shading models' routines from the host side. Each Shade value picks a type name
 * and its definition, preparation, residual and Jacobian routines. namesOf runs a model's
 * definition once to learn its own, input and local variable names in declared order, and every
 * lookup by name goes through those lists, so each slot follows the definition. An Instance holds
 * sizes, the 17 CORE scalars, band splits, two tables and named inputs, and intPars and realPars
 * flatten these into the routines' parameter arrays. evaluate and jacobian copy those arrays, pad
 * every buffer with kGuard sentinels, call the routine and return the buffers for inspection.
 */
#include "tests/shading/shading_host.h"

#include <limits>
#include <map>

#include "models/shading/shading.h"
#include "tests/support/test_host.h"

namespace shading_test {

namespace {

// Order matters: realPars puts core[i] at position i, so this list and the constructor's core
// initializer must stay aligned entry for entry, and kCoreScalars must match their length.
const char* const kRealParNames[] = {
    "diffuseModel", "aWind",    "slopeFace",  "azimutFace", "heightAboveSea", "transTmin",
    "transTminFix", "TStep",    "elevMin",    "elevStep",   "wLimit",         "tLimit",
    "rLimit",       "DifShSky", "DifShSkyFx", "deg2rad",    "rad2deg"};
constexpr int kCoreScalars = 17;

// Linear search that returns the 0-based slot, or -1 for an unknown name.
int coreIndex(const std::string& name) {
  for (int i = 0; i < kCoreScalars; ++i) {
    if (name == kRealParNames[i]) return i;
  }
  return -1;
}

// Clamps a negative size to 0, so fitArrays builds empty arrays instead of converting a negative
// count to a huge size_t.
size_t nonNegative(int64_t n) { return n < 0 ? 0 : static_cast<size_t>(n); }

}  // namespace

const char* typeNameOf(Shade m) {
  switch (m) {
    case Shade::CFA:
      return "VDISHADECF_A";
    case Shade::CFC:
      return "VDISHADECF_C";
    case Shade::SHA:
      return "VDI2078SHADE_A";
    case Shade::SHC:
      return "VDI2078SHADE_C";
  }
  // Reached only for a value outside the four enumerators, since the switch covers each of them.
  return "";
}
// The _C variants are the residual forms, whose own variables are unknowns passed in by evaluate.
bool residualForm(Shade m) { return m == Shade::CFC || m == Shade::SHC; }
bool cloudCover(Shade m) { return m == Shade::CFA || m == Shade::CFC; }

vdi::DefRoutine* defOf(Shade m) {
  switch (m) {
    case Shade::CFA:
      return vdi::VDISHADECF_A_DEF;
    case Shade::CFC:
      return vdi::VDISHADECF_C_DEF;
    case Shade::SHA:
      return vdi::VDI2078SHADE_A_DEF;
    case Shade::SHC:
      return vdi::VDI2078SHADE_C_DEF;
  }
  return nullptr;
}
vdi::PrepRoutine* prepOf(Shade m) {
  switch (m) {
    case Shade::CFA:
      return vdi::VDISHADECF_A_PREP;
    case Shade::CFC:
      return vdi::VDISHADECF_C_PREP;
    case Shade::SHA:
      return vdi::VDI2078SHADE_A_PREP;
    case Shade::SHC:
      return vdi::VDI2078SHADE_C_PREP;
  }
  return nullptr;
}
vdi::ResRoutine* resOf(Shade m) {
  switch (m) {
    case Shade::CFA:
      return vdi::VDISHADECF_A_RES;
    case Shade::CFC:
      return vdi::VDISHADECF_C_RES;
    case Shade::SHA:
      return vdi::VDI2078SHADE_A_RES;
    case Shade::SHC:
      return vdi::VDI2078SHADE_C_RES;
  }
  return nullptr;
}
vdi::JacRoutine* jacOf(Shade m) {
  switch (m) {
    case Shade::CFA:
      return vdi::VDISHADECF_A_JAC;
    case Shade::CFC:
      return vdi::VDISHADECF_C_JAC;
    case Shade::SHA:
      return vdi::VDI2078SHADE_A_JAC;
    case Shade::SHC:
      return vdi::VDI2078SHADE_C_JAC;
  }
  return nullptr;
}

const Names& namesOf(Shade m) {
  // Filled on first use per model. References handed out stay valid because std::map does not move
  // its nodes on insertion.
  static std::map<Shade, Names> cache;
  auto found = cache.find(m);
  if (found != cache.end()) return found->second;
  vdi_test::DefinitionCapture def;
  def.call(defOf(m));
  // The three counts slice one name list ordered own, inputs, locals. For example, counts 2, 3, 4
  // would give own [0,2), inputs [2,5) and locals [5,9).
  const int64_t nOwn = def.counts[vdi_test::kOwn][0];
  const int64_t nIn = def.counts[vdi_test::kInput][0];
  const int64_t nLoc = def.counts[vdi_test::kLocal][0];
  const std::vector<std::string> all = def.variableNames(nOwn + nIn + nLoc);
  Names n;
  n.own.assign(all.begin(), all.begin() + nOwn);
  n.inputs.assign(all.begin() + nOwn, all.begin() + nOwn + nIn);
  n.locals.assign(all.begin() + nOwn + nIn, all.end());
  return cache[m] = n;
}

int positionOf(const std::vector<std::string>& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// For example, fixedTableValue(1, 1) = 0.9 - 0.03 - 0.05 + 0.002 = 0.822, and totalTableValue(1,
// 1) = 0.2 + 0.01 + 0.02 - 0.001 = 0.229.
double fixedTableValue(double r, double c) { return 0.9 - 0.03 * r - 0.05 * c + 0.002 * r * c; }
double totalTableValue(double r, double c) { return 0.2 + 0.01 * r + 0.02 * c - 0.001 * r * c; }

Instance::Instance(Shade m) : model(m) {
  const double pi = 3.1415927;
  // Same order as kRealParNames, so core[2] is slopeFace 90 and core[3] is azimutFace 180. The
  // last two are the degree/radian factors computed from the local pi.
  core = {1.0,  2.5,  90.0, 180.0, 100.0, 6.0, 6.0,        1.0,       20.0,
          10.0, 10.0, 5.0,  100.0, 0.3,   0.8, pi / 180.0, 180.0 / pi};
  // Every input starts at kSentinel, and only defaults whose name the model declares are written,
  // so an unset input stays visibly at the sentinel.
  inputs.assign(namesOf(m).inputs.size(), kSentinel);
  const std::pair<const char*, double> defaults[] = {
      {"ctrl_in", 1.0},    {"TAmb_in", 25.0},   {"IDifHor", 120.0},  {"IDifHor0", 150.0},
      {"IDifHor1", 100.0}, {"IDirNorm", 600.0}, {"IDifRefl", 200.0}, {"SkyCover", 40.0},
      {"ssw", 0.6},        {"Azimut_in", 30.0}, {"Elev_in", 45.0},   {"WindVel", 3.0},
      {"SolTime", 14.3},   {"ElevMax_in", 55.0}};
  for (const auto& d : defaults) setInput(d.first, d.second);
  // Sizes the band and table arrays for the default sizes: one band, and 12 by 5 tables.
  fitArrays();
}

void Instance::setPar(const std::string& name, double value) {
  core[static_cast<size_t>(coreIndex(name))] = value;
}
double Instance::par(const std::string& name) const {
  return core[static_cast<size_t>(coreIndex(name))];
}
void Instance::setInput(const std::string& name, double value) {
  const int at = positionOf(namesOf(model).inputs, name);
  // Unknown names are ignored, so the shared defaults can be applied to every model.
  if (at >= 0) inputs[static_cast<size_t>(at)] = value;
}
double Instance::input(const std::string& name) const {
  const int at = positionOf(namesOf(model).inputs, name);
  // Returns NaN for a name the model lacks, so a test cannot mistake it for a real value.
  return at >= 0 ? inputs[static_cast<size_t>(at)] : std::numeric_limits<double>::quiet_NaN();
}

void Instance::fitArrays() {
  // Each band's split defaults to 1.0.
  splitDir.assign(nonNegative(nSpec), 1.0);
  splitDiff.assign(nonNegative(nSpec), 1.0);
  // Builds a column-major table in which the row index runs fastest, so element (r, c) lands at c
  // * rows + r. With 12 rows, row 2 of column 1 is index 14.
  auto table = [](int64_t rows, int64_t cols, double (*f)(double, double)) {
    std::vector<double> t;
    for (int64_t c = 0; c < cols; ++c) {
      for (int64_t r = 0; r < rows; ++r) {
        t.push_back(f(static_cast<double>(r), static_cast<double>(c)));
      }
    }
    return t;
  };
  // Reassigning discards any hand-set table values, so tests that customise tables must do so
  // after the last call to fitArrays.
  transFix = table(nFix, nElev, fixedTableValue);
  transTot = table(nTime, nElev, totalTableValue);
}

std::vector<int64_t> Instance::intPars() const {
  // The five sizes come first, then for SHC an extra 3, then the two table lengths (60 and 60 with
  // the defaults), then kGuard sentinel words.
  std::vector<int64_t> p = {nCtrl, nTime, nFix, nElev, nSpec};
  if (model == Shade::SHC) p.push_back(3);
  p.push_back(nFix * nElev);
  p.push_back(nTime * nElev);
  p.resize(p.size() + kGuard, kSentinelWord);
  return p;
}

std::vector<double> Instance::realPars() const {
  // The 17 scalars are followed by splitDir and splitDiff (nSpec each), then transFix (nFix*nElev)
  // and transTot (nTime*nElev). The defaults give 17 + 1 + 1 + 60 + 60 = 139 values before the
  // guard.
  std::vector<double> p = core;
  for (const std::vector<double>* a : {&splitDir, &splitDiff, &transFix, &transTot}) {
    p.insert(p.end(), a->begin(), a->end());
  }
  // Reading beyond the arrays would bring a NaN into the results.
  p.resize(p.size() + kGuard, std::numeric_limits<double>::quiet_NaN());
  return p;
}

int64_t Instance::ownCount() const {
  // Four band arrays of nSpec each follow the named own variables.
  return static_cast<int64_t>(namesOf(model).own.size()) + 4 * (nSpec < 0 ? 0 : nSpec);
}

double Evaluation::ownVar(Shade m, const std::string& name) const {
  return own[static_cast<size_t>(positionOf(namesOf(m).own, name))];
}
double Evaluation::local(Shade m, const std::string& name) const {
  return locals[static_cast<size_t>(positionOf(namesOf(m).locals, name))];
}
double Evaluation::band(Shade m, int64_t nSpec, int k, int64_t i) const {
  // Array k occupies nSpec slots after the named own variables. With nSpec 2, k 1 and i 1, this
  // reads offset 3 past them.
  return own[namesOf(m).own.size() + static_cast<size_t>(k * nSpec + i)];
}

Evaluation evaluate(const Instance& x, const std::vector<double>& own,
                    const std::vector<double>& locals) {
  Evaluation e;
  // Every buffer gets kGuard sentinels past its declared end, so any write beyond it shows as a
  // changed guard value.
  const size_t nOwn = static_cast<size_t>(x.ownCount());
  e.residuals.assign(nOwn + kGuard, kSentinel);
  // A supplied vector is resized to nOwn + kGuard, padded with sentinels.
  e.own = own.empty() ? std::vector<double>(nOwn, kSentinel) : own;
  e.own.resize(nOwn + kGuard, kSentinel);
  e.locals =
      locals.empty() ? std::vector<double>(namesOf(x.model).locals.size(), kSentinel) : locals;
  e.locals.resize(namesOf(x.model).locals.size() + kGuard, kSentinel);
  // These are local copies, so the routine cannot alter the Instance and every call starts from
  // the same parameters.
  std::vector<int64_t> intPars = x.intPars();
  std::vector<double> realPars = x.realPars();
  std::vector<double> inputs = x.inputs;
  inputs.resize(inputs.size() + kGuard, kSentinel);
  // Arguments with no role here get zero-initialised scalars.
  double unused[7] = {};
  resOf(x.model)(&unused[0], &unused[1], &unused[2], &unused[3], &unused[4], &unused[5],
                 e.residuals.data(), realPars.data(), intPars.data(), e.own.data(), inputs.data(),
                 e.locals.data(), &unused[6]);
  return e;
}

bool JacobianCall::onlyListWritten() const {
  // A count that is negative or above capacity allows no entry. rowCol holds rows in [0, capacity)
  // and columns in [capacity, 2*capacity). With capacity 64 and count 15, only indices 0–14 and
  // 64–78 may differ from kSentinelWord.
  const size_t listed = count < 0 || count > capacity ? 0 : static_cast<size_t>(count);
  const size_t cap = static_cast<size_t>(capacity);
  for (size_t i = 0; i < rowCol.size(); ++i) {
    const bool inList = i < listed || (i >= cap && i < cap + listed);
    if (!inList && rowCol[i] != kSentinelWord) return false;
  }
  // Only the first count values may change. Everything after them, including the second half and
  // the guard, must still be kSentinel.
  for (size_t i = listed; i < values.size(); ++i) {
    if (!(values[i] == kSentinel)) return false;
  }
  return true;
}

JacobianCall jacobian(const Instance& x, int64_t mode, int64_t capacity,
                      const std::vector<double>& locals) {
  // count starts at kSentinelWord, so a routine that never sets it is visible.
  JacobianCall j;
  j.capacity = capacity;
  // Both arrays get two columns of capacity each, plus the guard.
  const size_t words = static_cast<size_t>(2 * capacity) + kGuard;
  j.rowCol.assign(words, kSentinelWord);
  j.values.assign(words, kSentinel);
  j.locals =
      locals.empty() ? std::vector<double>(namesOf(x.model).locals.size(), kSentinel) : locals;
  j.locals.resize(namesOf(x.model).locals.size() + kGuard, kSentinel);
  std::vector<int64_t> intPars = x.intPars();
  std::vector<double> realPars = x.realPars();
  std::vector<double> inputs = x.inputs;
  inputs.resize(inputs.size() + kGuard, kSentinel);
  // Passed by address, like mode and capacity; the routine writes its list length into count.
  const int64_t ownVarCount = x.ownCount();
  double unused[10] = {};
  jacOf(x.model)(&unused[0], &ownVarCount, &unused[1], &unused[2], &unused[3], &unused[4],
                 &unused[5], j.values.data(), &unused[6], realPars.data(), intPars.data(),
                 &unused[7], inputs.data(), &unused[8], j.locals.data(), &mode, &capacity, &j.count,
                 j.rowCol.data());
  return j;
}

}  // namespace shading_test
