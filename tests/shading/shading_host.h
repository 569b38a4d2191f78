// Host-side calls of the four shading models, with variables addressed by their
// host-visible names (taken from each model's definition record), so that the
// tests state values by name and the models' different orders stay out of them.
// Every array is sentinel-filled and has a guard region beyond what the
// definition declares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/model_records.h"

namespace shading_test {

constexpr double kSentinel = -1234.5;
constexpr int64_t kSentinelWord = 0x5A5A5A5A5A5A5A5A;
constexpr size_t kGuard = 16;

enum class Shade { CFA, CFC, SHA, SHC };
const Shade kAllShades[] = {Shade::CFA, Shade::CFC, Shade::SHA, Shade::SHC};
const char* typeNameOf(Shade m);
bool residualForm(Shade m);
bool cloudCover(Shade m);  // the VDISHADECF pair

vdi::DefRoutine* defOf(Shade m);
vdi::PrepRoutine* prepOf(Shade m);
vdi::ResRoutine* resOf(Shade m);
vdi::JacRoutine* jacOf(Shade m);

// The CORE names of one model, from its definition.
struct Names {
  std::vector<std::string> own, inputs, locals;
};
const Names& namesOf(Shade m);
// 0-based position of a name in a list; -1 when absent.
int positionOf(const std::vector<std::string>& list, const std::string& name);

// One instance: sizes, parameters and inputs.  Defaults: a south facade on a
// summer afternoon, the device controlled, 12 table rows from 6 h and 5
// elevation columns from 20 degrees, bilinear tables.
struct Instance {
  explicit Instance(Shade model);
  Shade model;
  int64_t nCtrl = 1, nTime = 12, nFix = 12, nElev = 5, nSpec = 1;
  std::vector<double> core;  // the 17 CORE scalars (deg2rad, rad2deg set as mode 2 does)
  std::vector<double> splitDir, splitDiff, transFix, transTot;
  std::vector<double> inputs;

  void setPar(const std::string& name, double value);
  double par(const std::string& name) const;
  void setInput(const std::string& name, double value);  // ignored when the model lacks it
  double input(const std::string& name) const;
  // Resizes the band and table arrays to the sizes (bilinear tables, unit splits).
  void fitArrays();

  std::vector<int64_t> intPars() const;  // sizes and derived sizes as preparation writes them
  std::vector<double> realPars() const;  // CORE scalars and the arrays, then a guard
  int64_t ownCount() const;              // CORE own variables + 4 nSpec (0 bands when below 1)
};

// The bilinear test tables: value of row r, column c.
double fixedTableValue(double r, double c);
double totalTableValue(double r, double c);

struct Evaluation {
  std::vector<double> residuals, own, locals;  // with guards
  double ownVar(Shade m, const std::string& name) const;
  double local(Shade m, const std::string& name) const;
  // Band array k (0 QDifOut, 1 QDir_out, 2 IDifOut, 3 IDirOut), element i (0-based).
  double band(Shade m, int64_t nSpec, int k, int64_t i) const;
};
// own: initial own variables (the unknowns of the residual forms); empty for
// sentinels.  locals: initial locals; empty for sentinels.
Evaluation evaluate(const Instance& x, const std::vector<double>& own = {},
                    const std::vector<double>& locals = {});

struct JacobianCall {
  int64_t capacity = 0;
  int64_t count = kSentinelWord;
  std::vector<int64_t> rowCol;
  std::vector<double> values;
  std::vector<double> locals;
  int64_t row(int64_t i) const { return rowCol[static_cast<size_t>(i - 1)]; }
  int64_t column(int64_t i) const { return rowCol[static_cast<size_t>(capacity + i - 1)]; }
  double value(int64_t i) const { return values[static_cast<size_t>(i - 1)]; }
  // Nothing written beyond the count's entries in either column of both arrays,
  // and column 2 of the values left alone.
  bool onlyListWritten() const;
};
JacobianCall jacobian(const Instance& x, int64_t mode, int64_t capacity,
                      const std::vector<double>& locals = {});

}  // namespace shading_test
