// The two climate-file models through the exported entry points, as a host
// drives them: definition, defaults, preparation mode 2 (the site pressure in
// the host's store), evaluation and the empty Jacobian, under index 9 and 2
// and with a high half in the index word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "host_standin/standin_control.h"
#include "host_standin/standin_state.h"
#include "tests/library/library_definition.h"
#include "tests/library/library_host.h"

namespace {

using vdi_host::library;

// Places 3 in the upper 32 bits of the index word. The definitions read with this word ORed onto
// an index must match those of the plain index, and the Jacobian must behave the same.
constexpr int64_t kHighHalf = int64_t{3} << 32;
// Sentinels written into every host slot before a call. A slot still equal to them afterwards was
// not written by the library.
constexpr double kUnwritten = -4242.0;
constexpr int64_t kUnwrittenInt = 0x5A5A5A5A5A5A5A5A;

std::vector<std::string> hostCalls() {
  std::vector<std::string> calls;
  for (int i = 0; i < standinCallCount(); ++i) calls.emplace_back(standinCall(i));
  return calls;
}

// One instance's host arrays: parameters and inputs at their defaults, the
// rest sentinel-filled.
struct Instance {
  int64_t index;
  int nOwn, nInputs, nLocals, nPars;
  std::vector<double> residuals, realPars, ownVars, inputs, locals, rates;
  std::vector<int64_t> intPars;

  // All arrays hold 64 sentinels, which is more than any model here uses. Defaults come three
  // values per entry, with the default first: own variables, then inputs, then locals, then
  // parameters. For index 9 with 18+12+18 = 48 variables, parameter p's default is
  // values[3*(48+p)].
  Instance(int64_t index_, int nOwn_, int nInputs_, int nLocals_, int nPars_)
      : index(index_), nOwn(nOwn_), nInputs(nInputs_), nLocals(nLocals_), nPars(nPars_),
        residuals(64, kUnwritten), realPars(64, kUnwritten), ownVars(64, kUnwritten),
        inputs(64, kUnwritten), locals(64, kUnwritten), rates(8, kUnwritten),
        intPars(8, kUnwrittenInt) {
    const vdi_host::Attributes defaults = vdi_host::readAttributes(index, 0);
    const int variables = nOwn + nInputs + nLocals;
    EXPECT_EQ(defaults.entries(), variables + nPars);
    for (int i = 0; i < nInputs; ++i) inputs[i] = defaults.values[3 * (nOwn + i)];
    for (int p = 0; p < nPars; ++p) realPars[p] = defaults.values[3 * (variables + p)];
  }
  // Every unused pointer argument of prep shares one zero integer.
  void prepare(int64_t mode) {
    int64_t unused = 0;
    library().prep(&index, &mode, &unused, &unused, &unused, intPars.data(), &unused,
                   realPars.data());
  }
  void evaluate(double t) {
    standinSetTime(t);
    int64_t unused = 0;
    library().res(&index, &unused, &unused, &unused, &unused, &unused, &unused, residuals.data(),
                  realPars.data(), intPars.data(), ownVars.data(), inputs.data(), locals.data(),
                  rates.data());
  }
};

// Reads 8 bytes under key 101325 from the host's global store, and gives NAN when the read reports
// failure.
double stored() {
  double value = NAN;
  return standinGlobRead(101325, &value, 8) != 0 ? value : NAN;
}

// 2023-06-21 12:00 of the zone's clock, in seconds since 1900-01-01 00:00.
constexpr double kMidsummerNoon = (44925.0 + 171.0) * 86400.0 + 12.0 * 3600.0;

TEST(ClimateFileEntryPoints, DefinitionsUnderTheirIndicesAndWithAHighHalf) {
  struct Case {
    int64_t index;
    const char* typeName;
    int64_t layoutLength, own, inputs, discrete, locals, real, given;
  };
  // The per-block counts for each model, which both index words must reproduce.
  const Case cases[] = {{9, "NEWVDI2078CLIMATEFILE", 56, 18, 12, 1, 17, 12, 9},
                        {2, "VDI2078CLIMATEFILE", 57, 19, 12, 0, 0, 13, 10}};
  for (const Case& c : cases) {
    for (const int64_t index : {c.index, kHighHalf | c.index}) {
      vdi_host::Definition def;
      ASSERT_TRUE(def.read(index)) << index;
      EXPECT_EQ(def.typeName, c.typeName);
      EXPECT_EQ(def.layoutLength, c.layoutLength);
      EXPECT_EQ(def.nBlocks, 1);
      EXPECT_EQ(def.nOwnVars[0], c.own);
      EXPECT_EQ(def.nStateVars[0], 0);
      EXPECT_EQ(def.nInputs[0], c.inputs);
      EXPECT_EQ(def.nDiscreteVars[0], c.discrete);
      EXPECT_EQ(def.nLocalVars[0], c.locals);
      EXPECT_EQ(def.nLinks[0], 5);
      EXPECT_EQ(def.nRealPars[0], c.real);
      EXPECT_EQ(def.nGivenPars[0], c.given);
      // The variable names cover own variables, inputs, discrete and local variables, plus one
      // name for each of the 5 links.
      EXPECT_EQ(def.countNames(def.variableNames), c.own + c.inputs + c.discrete + c.locals + 5);
      EXPECT_EQ(def.countNames(def.parameterNames), c.real);
    }
  }
}

TEST(ClimateFileEntryPoints, NewClimateFileFromPreparationToEvaluation) {
  // The 18 locals passed here are the definition's 1 discrete variable plus its 17 locals.
  Instance m(9, 18, 12, 18, 12);
  m.realPars[7] = 99321.5;  // PAtm
  standinReset();
  m.prepare(2);
  // Preparation in mode 2 makes exactly one host call: it stores the PAtm value just set under key
  // 101325.
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"DLL_GLOB_STORE 101325 8"});
  EXPECT_EQ(stored(), 99321.5);
  // Preparation writes derived values into parameter slots 9 to 11 and leaves slot 12 at its
  // sentinel.
  EXPECT_EQ(m.realPars[9], 0.01745329277777778);
  EXPECT_EQ(m.realPars[10], 57.29577866666166);
  EXPECT_NEAR(m.realPars[11], std::pow(0.6, 0.1), 1e-15);  // default heights 6 and 10 m
  EXPECT_EQ(m.realPars[12], kUnwritten);

  // Midsummer noon at the defaults (60 N, one twelfth of an hour's zone
  // offset): the sun high in the south, the event function handed over once.
  standinReset();
  m.evaluate(kMidsummerNoon);
  // Exactly two host calls, in this order: the time query, then one event hand-over.
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_EVENTN"}));
  EXPECT_EQ(standinEventCount(), 1);
  EXPECT_NEAR(m.ownVars[16], 12.0 - 1.0 / 3.0, 0.05);  // SolarTime: 5 degrees west, 20 min
  EXPECT_NEAR(m.ownVars[14], 53.4, 0.5);                // ElevSun
  EXPECT_NEAR(m.ownVars[17], 30.0 + 23.45, 0.1);        // ElevSunMax
  // All 18 own variables are written and slot 18 is not. Of the locals, the first and slot 18 stay
  // untouched, and no residual is written.
  for (int i = 0; i < 18; ++i) EXPECT_NE(m.ownVars[i], kUnwritten) << i;
  EXPECT_EQ(m.ownVars[18], kUnwritten);
  EXPECT_EQ(m.locals[0], kUnwritten);  // Dummy2 is the host's
  EXPECT_EQ(m.locals[18], kUnwritten);
  for (double r : m.residuals) EXPECT_EQ(r, kUnwritten);

  // A refused time through the same road.
  standinReset();
  // A negative time takes the same time query and is then refused with error 37 and the given
  // text.
  m.evaluate(-60.0);
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"DLL_INFOFLOAT 3", "DLL_ZEP_ERROR 37"}));
  EXPECT_EQ(std::string(standinErrorText(0)), "Integration time must be non-negative");
}

TEST(ClimateFileEntryPoints, PassThroughFromPreparationToEvaluation) {
  // Index 2 has no locals. Setting TSkyFile to 1 makes the sky and ground temperatures come from
  // the default fluxes.
  Instance m(2, 19, 12, 0, 13);
  m.realPars[9] = 1.0;  // TSkyFile: temperatures from the default fluxes
  standinReset();
  m.prepare(2);
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"DLL_GLOB_STORE 101325 8"});
  // PAtm keeps its default here, so the stored pressure equals the default parameter value.
  EXPECT_EQ(stored(), 101325.0);
  EXPECT_EQ(m.realPars[10], 0.01745329277777778);
  EXPECT_EQ(m.realPars[11], 57.29577866666166);
  standinReset();
  m.evaluate(kMidsummerNoon);
  // Evaluating this model makes no host call at all.
  EXPECT_EQ(standinCallCount(), 0);
  EXPECT_EQ(m.ownVars[1], 20.0);                 // TAir2
  EXPECT_NEAR(m.ownVars[4], 1.49, 0.01);         // TGround from 300 W/m2
  EXPECT_EQ(m.ownVars[5], m.ownVars[4]);         // TSky from 300 W/m2
  // Every other own variable from 0 to 16 comes out as zero, while slots 17 and 18 stay untouched.
  for (const int zero : {0, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
    EXPECT_EQ(m.ownVars[zero], 0.0) << zero;
  }
  EXPECT_EQ(m.ownVars[17], kUnwritten);  // SolarTime
  EXPECT_EQ(m.ownVars[18], kUnwritten);  // ElevSunMax
  for (double v : m.locals) EXPECT_EQ(v, kUnwritten);
}

TEST(ClimateFileEntryPoints, JacobianWritesNothing) {
  // Covers four index words in each of the three modes. In every case count, rowCol, values and
  // locals must stay exactly as filled, and no host call may be made.
  for (const int64_t index : {int64_t{2}, int64_t{9}, kHighHalf | 2, kHighHalf | 9}) {
    for (int64_t mode : {0, 1, 2}) {
      int64_t unused = 0, capacity = 4, count = kUnwrittenInt, ownVarCount = 19;
      std::vector<int64_t> rowCol(8, kUnwrittenInt);
      std::vector<double> values(8, kUnwritten), reals(16, 1.0), inputs(16, 1.0),
          locals(24, 1.0);
      std::vector<int64_t> ints(4, 0);
      standinReset();
      library().jac(&index, &unused, &ownVarCount, &unused, &unused, &unused, &unused, &unused,
                    values.data(), &unused, reals.data(), ints.data(), &unused, inputs.data(),
                    &unused, locals.data(), &mode, &capacity, &count, rowCol.data());
      EXPECT_EQ(count, kUnwrittenInt) << index;
      EXPECT_EQ(rowCol, std::vector<int64_t>(8, kUnwrittenInt));
      EXPECT_EQ(values, std::vector<double>(8, kUnwritten));
      EXPECT_EQ(locals, std::vector<double>(24, 1.0));
      EXPECT_EQ(standinCallCount(), 0);
    }
  }
}

}  // namespace
