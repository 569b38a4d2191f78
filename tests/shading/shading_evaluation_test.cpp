// The four shading evaluations: values against an independent transcription of
// the geometry, the skies and the table factors; assignment outputs giving zero
// residuals in the residual forms; the controls' truth table at the exact
// limits; band sums; edge cases; and sizes out of range writing nothing outside
// the declared arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "procedures/perez.h"
#include "tests/shading/shading_host.h"

namespace {

using shading_test::Evaluation;
using shading_test::Instance;
using shading_test::Shade;

// Used as a size, a parameter or an input to test NaN handling in the controls and table lookups.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A quantity by name: an own variable of the assignment forms or a local.
double valueOf(Shade m, const Evaluation& e, const std::string& name) {
  // A name among the model's own variables is read from the unknowns or outputs; any other name is
  // read from the locals. In the residual forms, quantities such as AzSun2Face are therefore read
  // as locals.
  const shading_test::Names& n = shading_test::namesOf(m);
  if (shading_test::positionOf(n.own, name) >= 0) return e.ownVar(m, name);
  return e.local(m, name);
}

// The independent transcription, in std:: functions.
struct Reference {
  double AzSun2Face, CosIncFace, AngleIncFace, IDir_in, IDifSkyIn, IDifGrdIn, iElev;
  double fb, Rcorr, RdiffBed, RdiffKlar, PdiffKlarF, PdiffBedF;
  double fixed, total;
};
Reference reference(const Instance& x) {
  // Uses the same 3.1415927 as the models' deg2rad, so that angles agree to within expectClose's
  // tolerance.
  const double d2r = 3.1415927 / 180.0;
  const double h = x.input("Elev_in") * d2r, b = x.par("slopeFace") * d2r;
  Reference r{};
  // Not wrapped into a range: azimuth -90 with face 270 gives -180.
  r.AzSun2Face = x.input("Azimut_in") + 180.0 - x.par("azimutFace");
  r.CosIncFace =
      std::sin(h) * std::cos(b) + std::sin(b) * std::cos(r.AzSun2Face * d2r) * std::cos(h);
  r.AngleIncFace = std::acos(r.CosIncFace) / d2r;
  // Direct irradiation counts only while the incidence angle is below 90 degrees.
  r.IDir_in = r.AngleIncFace < 90.0 ? r.CosIncFace * x.input("IDirNorm") : 0.0;
  // The ground view factor: a slope of 0 gives cos 0 = 1, so there is no ground irradiation.
  r.IDifGrdIn = 0.5 * (1.0 - std::cos(b)) * x.input("IDifRefl");
  r.iElev = (x.input("ElevMax_in") - x.par("elevMin")) / x.par("elevStep");
  if (cloudCover(x.model)) {
    // Isotropic sky: for slope 0 the whole horizontal diffuse value.
    r.IDifSkyIn = 0.5 * (1.0 + std::cos(b)) * x.input("IDifHor");
  } else {
    const double ssw = x.input("ssw"), elev = x.input("Elev_in"), slope = x.par("slopeFace");
    // At ssw 0, (1 − 0.6) / 0.4 = 1; at ssw 1, 1 / 0.4 = 2.5.
    r.fb = (1.0 - 0.6 * std::pow(1.0 - ssw, 2.2)) / 0.4;
    const double ysr = std::min(21.5, elev);
    const double R180 = -21.0 * (1.0 - 4.0 * ysr / 90.0);
    const double Rwbl0 = elev < 30.0 ? 6.0 * (1.0 - std::pow((elev - 15.0) / 15.0, 2)) : 0.0;
    const double Rwbl1 = std::min(0.0, -6.5 * (1.0 - std::pow((slope - 40.0) / 45.0, 2)));
    const double Rwbl = (1.0 - slope / 180.0) * (Rwbl0 - 64.5 * std::sqrt(std::sin(h))) + Rwbl1;
    const double Rwbln = 13.0 * (1.0 - std::cos(2.0 * b));
    const double CosX =
        std::sin(h) * std::cos(b) + std::cos(r.AzSun2Face * d2r) * std::cos(h) * std::sin(b);
    const double Rx = std::pow((CosX + 0.7) / 1.7, 2) * (126.5 - 60.0 * std::sin(h));
    r.Rcorr = (R180 + Rwbl + Rwbln + Rx) / 100.0;
    r.RdiffBed =
        0.182 * ((3.1415927 - b) * std::cos(b) + 1.178 * (std::cos(b) + 1.0) + std::sin(b));
    // The clear-sky factor is clamped at 0, so a negative correction cannot make it negative.
    r.RdiffKlar = std::max(0.0, r.Rcorr + r.RdiffBed);
    // The clear-sky part vanishes at ssw 0 and the overcast part vanishes at ssw 1, because of the
    // factors ssw and (1 − ssw).
    r.PdiffKlarF = ssw * x.input("IDifHor1") * r.RdiffKlar;
    r.PdiffBedF = r.fb * (1.0 - ssw) * r.RdiffBed * x.input("IDifHor0");
    r.IDifSkyIn = r.PdiffBedF + r.PdiffKlarF;
  }
  // Fractional table rows come from solar time: the fixed table starts at transTminFix and the
  // total table at transTmin, both in steps of TStep.
  const double fixedRow = (x.input("SolTime") - x.par("transTminFix")) / x.par("TStep");
  const double totalRow = (x.input("SolTime") - x.par("transTmin")) / x.par("TStep");
  r.fixed = shading_test::fixedTableValue(fixedRow, r.iElev);
  r.total = shading_test::totalTableValue(totalRow, r.iElev);
  return r;
}

void expectClose(double actual, double expected, const char* what) {
  // A relative tolerance of 1e-9 that becomes absolute when the expected value has magnitude below
  // 1.
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(ShadingEvaluation, AgreesWithAnIndependentTranscription) {
  for (Shade m : shading_test::kAllShades) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    // ssw runs over an interior value, both ends and a second interior value; only the
    // clear/overcast models read it.
    for (double ssw : {0.6, 0.0, 1.0, 0.25}) {
      Instance x(m);
      x.setInput("ssw", ssw);
      // Control fully closed: the fixed path for IFix and the total path for the outputs.
      x.setInput("ctrl_in", 1.0);
      const Reference r = reference(x);
      const Evaluation e = shading_test::evaluate(x);
      expectClose(valueOf(m, e, "AzSun2Face"), r.AzSun2Face, "AzSun2Face");
      expectClose(valueOf(m, e, "CosIncFace"), r.CosIncFace, "CosIncFace");
      expectClose(valueOf(m, e, "AngleIncFace"), r.AngleIncFace, "AngleIncFace");
      expectClose(valueOf(m, e, "IDir_in"), r.IDir_in, "IDir_in");
      expectClose(valueOf(m, e, "IDifSkyIn"), r.IDifSkyIn, "IDifSkyIn");
      expectClose(valueOf(m, e, "IDifGrdIn"), r.IDifGrdIn, "IDifGrdIn");
      expectClose(valueOf(m, e, "iElev"), r.iElev, "iElev");
      // Controlled, closed, nothing retracting: the total factor and DifShSky.
      const double IFix = r.IDir_in * r.fixed + 0.8 * r.IDifSkyIn + r.IDifGrdIn;
      expectClose(valueOf(m, e, "IFix"), IFix, "IFix");
      expectClose(valueOf(m, e, "DirectShad"), r.total, "DirectShad");
      const double IDifOutTot = 0.3 * r.IDifSkyIn + r.IDifGrdIn;
      expectClose(valueOf(m, e, "IDifOutTot"), IDifOutTot, "IDifOutTot");
      expectClose(valueOf(m, e, "IDirOutTot"), 600.0 * r.total, "IDirOutTot");
      expectClose(valueOf(m, e, "QDirOutTot"), 2.5 * r.IDir_in * r.total, "QDirOutTot");
      expectClose(valueOf(m, e, "QDifOutTot"), 2.5 * IDifOutTot, "QDifOutTot");
      // The residual forms have no assigned outputs to compare.
      if (residualForm(m)) continue;
      expectClose(e.ownVar(m, "TAmb_out"), 25.0, "TAmb_out");
      expectClose(e.ownVar(m, "ITotOut"), IDifOutTot + r.IDir_in * r.total, "ITotOut");
      expectClose(e.ownVar(m, "IFixOut"), IFix, "IFixOut");
      expectClose(e.ownVar(m, "GPart"), r.IDifGrdIn / IDifOutTot, "GPart");
      expectClose(e.ownVar(m, "CPart"), cloudCover(m) ? 0.6 : r.PdiffKlarF / r.IDifSkyIn, "CPart");
      if (!cloudCover(m)) {
        expectClose(e.local(m, "fb"), r.fb, "fb");
        expectClose(e.local(m, "Rcorr"), r.Rcorr, "Rcorr");
        expectClose(e.local(m, "RdiffBed"), r.RdiffBed, "RdiffBed");
        expectClose(e.local(m, "RdiffKlar"), r.RdiffKlar, "RdiffKlar");
        // The sum is compared exactly, so each end must give exactly 150 or 100 rather than go
        // through fb.
        const double expectedSum = ssw == 0.0   ? 150.0
                                   : ssw == 1.0 ? 100.0
                                                : ssw * 100.0 + (1.0 - ssw) * 150.0 * r.fb;
        EXPECT_EQ(e.local(m, "PdiffHorSsw"), expectedSum);
      }
    }
  }
}

// At ssw 0 and 1 the blended sky parts must be exactly 0 and fb exactly 1, and the assignment
// form's CPart exactly 0 or 1.
TEST(ShadingEvaluation, ClearOvercastSkyAtTheEndsOfTheSunshineProbability) {
  for (Shade m : {Shade::SHA, Shade::SHC}) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    Instance x(m);
    x.setInput("ssw", 0.0);
    Evaluation e = shading_test::evaluate(x);
    EXPECT_EQ(e.local(m, "fb"), 1.0);
    EXPECT_EQ(e.local(m, "PdiffKlarF"), 0.0);
    if (m == Shade::SHA) {
      EXPECT_EQ(e.ownVar(m, "CPart"), 0.0);
    }
    x.setInput("ssw", 1.0);
    e = shading_test::evaluate(x);
    EXPECT_EQ(e.local(m, "PdiffBedF"), 0.0);
    if (m == Shade::SHA) {
      EXPECT_EQ(e.ownVar(m, "CPart"), 1.0);
    }
  }
}

// Sky cover maps to CPart: -1 gives 0.5, 100 gives 0, 0 gives 1 and 50 gives 0.5. For diffuseModel
// 2, 1.5 and NaN, the sky diffuse must equal perezDiffuseTilted bit for bit.
TEST(ShadingEvaluation, CloudCoverShareAndPerezSky) {
  for (Shade m : {Shade::CFA, Shade::CFC}) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    Instance x(m);
    // The residual form solves nothing here: all unknowns are 0, so each residual is the computed
    // value itself.
    const std::vector<double> unknowns(static_cast<size_t>(x.ownCount()), 0.0);
    for (auto sc : {std::pair<double, double>{-1.0, 0.5}, {100.0, 0.0}, {0.0, 1.0}, {50.0, 0.5}}) {
      x.setInput("SkyCover", sc.first);
      const Evaluation e = shading_test::evaluate(x, unknowns);
      // Residual form: row 3 is computed CPart minus the unknown 0.
      EXPECT_EQ(m == Shade::CFA ? e.ownVar(m, "CPart") : e.residuals[2], sc.second) << sc.first;
    }
    for (double model : {2.0, 1.5, kNaN}) {
      x.setPar("diffuseModel", model);
      const Evaluation e = shading_test::evaluate(x);
      const double angle = valueOf(m, e, "AngleIncFace");
      const double height = x.par("heightAboveSea"), slope = x.par("slopeFace");
      const double elev = x.input("Elev_in"), dh = x.input("IDifHor"), dn = x.input("IDirNorm");
      EXPECT_EQ(valueOf(m, e, "IDifSkyIn"),
                vdi::perezDiffuseTilted(&height, &slope, &elev, &angle, &dh, &dn))
          << model;
    }
  }
}

// The _A outputs put into the _C unknowns give zero residuals wherever the two
// controls agree.
TEST(ShadingEvaluation, AssignmentOutputsAreTheResidualFormsSolution) {
  // A named change applied to both the assignment and the residual instance before evaluation.
  struct Case {
    const char* name;
    void (*setup)(Instance&);
  };
  // Covers each control branch, three bands, the sun behind the facade, unknown sky cover, an
  // overcast sky and a time past the tables.
  const Case cases[] = {
      {"closed", [](Instance&) {}},
      {"no control", [](Instance& x) { x.nCtrl = 0; }},
      {"retracted by wind", [](Instance& x) { x.setInput("WindVel", 12.0); }},
      {"retracted by cold", [](Instance& x) { x.setInput("TAmb_in", 2.0); }},
      {"open below the irradiation limit",
       [](Instance& x) {
         x.setPar("rLimit", 1e6);
         x.setInput("ctrl_in", 0.0);
       }},
      {"three bands",
       [](Instance& x) {
         x.nSpec = 3;
         x.fitArrays();
         x.splitDir = {0.5, 0.3, 0.2};
         x.splitDiff = {0.6, 0.3, 0.1};
       }},
      {"behind the facade", [](Instance& x) { x.setInput("Azimut_in", -150.0); }},
      {"cloud cover unknown", [](Instance& x) { x.setInput("SkyCover", -1.0); }},
      {"overcast", [](Instance& x) { x.setInput("ssw", 0.0); }},
      {"after the tables", [](Instance& x) { x.setInput("SolTime", 20.0); }},
  };
  const std::pair<Shade, Shade> pairs[] = {{Shade::CFA, Shade::CFC}, {Shade::SHA, Shade::SHC}};
  for (const auto& pair : pairs) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shading_test::typeNameOf(pair.second)) + ": " + c.name);
      Instance a(pair.first), r(pair.second);
      c.setup(a);
      c.setup(r);
      const Evaluation assigned = shading_test::evaluate(a);
      const shading_test::Names& cn = shading_test::namesOf(pair.second);
      std::vector<double> unknowns;
      // The residual form's unknowns are taken by name from the assignment form's outputs, in the
      // residual form's own order.
      for (const std::string& name : cn.own) unknowns.push_back(assigned.ownVar(pair.first, name));
      // The band outputs follow the own variables in both forms: 4 quantities × nSpec bands.
      for (int64_t i = 0; i < 4 * r.nSpec; ++i) {
        unknowns.push_back(
            assigned.own[shading_test::namesOf(pair.first).own.size() + static_cast<size_t>(i)]);
      }
      const Evaluation e = shading_test::evaluate(r, unknowns);
      const size_t rows = static_cast<size_t>(r.ownCount());
      for (size_t row = 0; row < rows; ++row) {
        // The two cloud-cover forms round SkyCover / (-100) and SkyCover (-0.01) apart.
        EXPECT_NEAR(e.residuals[row], 0.0, row == 2 ? 1e-15 : 0.0) << "row " << row + 1;
      }
      // Nothing is written past the last residual row.
      EXPECT_EQ(e.residuals[rows], shading_test::kSentinel);
      // The locals the two share agree bit for bit.
      for (const std::string& name : shading_test::namesOf(pair.first).locals) {
        if (shading_test::positionOf(cn.locals, name) < 0) continue;
        // Without control the clear/overcast pair's rules set ctrl to 1 and to 0.
        if (name == "ctrl" && r.nCtrl == 0 && !cloudCover(r.model)) continue;
        const double va = assigned.local(pair.first, name), vc = e.local(pair.second, name);
        // Bitwise equality, except that NaN must match NaN.
        EXPECT_TRUE(va == vc || (std::isnan(va) && std::isnan(vc))) << name;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The controls at their limits.

enum class Path { Fixed, Total, Blend };
// The expected control value and which table factor and sky factor DirectShad and the diffuse
// output must use.
struct Outcome {
  double ctrl;
  Path path;
};

// Each control rule is tested at its exact limit and one ulp past it. VDI2078SHADE_C has its own
// expected column because its control works differently.
TEST(ShadingControl, TruthTableAtTheExactLimits) {
  struct Case {
    const char* name;
    void (*setup)(Instance&, double IFix);
    Outcome blend;        // VDISHADECF_A, VDISHADECF_C, VDI2078SHADE_A
    Outcome selfClosing;  // VDI2078SHADE_C
  };
  // Wind retracts the device at WindVel ≥ 10 and cold at TAmb_in ≤ 5, and NaN wind does not
  // retract it. With rLimit -1 the self-closing model closes fully.
  const Case cases[] = {
      {"no control", [](Instance& x, double) { x.nCtrl = 0; }, {1, Path::Total}, {0, Path::Total}},
      {"negative nCtrl as none",
       [](Instance& x, double) { x.nCtrl = -2; },
       {1, Path::Total},
       {0, Path::Total}},
      {"wind at the limit",
       [](Instance& x, double) { x.setInput("WindVel", 10.0); },
       {0, Path::Fixed},
       {0, Path::Fixed}},
      {"wind just below",
       [](Instance& x, double) { x.setInput("WindVel", std::nextafter(10.0, 0.0)); },
       {1, Path::Total},
       {1, Path::Total}},
      {"wind not a number",
       [](Instance& x, double) { x.setInput("WindVel", kNaN); },
       {1, Path::Total},
       {1, Path::Total}},
      {"temperature at the limit",
       [](Instance& x, double) { x.setInput("TAmb_in", 5.0); },
       {0, Path::Fixed},
       {0, Path::Fixed}},
      {"temperature just above",
       [](Instance& x, double) { x.setInput("TAmb_in", std::nextafter(5.0, 9.0)); },
       {1, Path::Total},
       {1, Path::Total}},
      {"IFix at the limit, half closed",
       [](Instance& x, double IFix) {
         x.setPar("rLimit", IFix);
         x.setInput("ctrl_in", 0.5);
       },
       {0, Path::Fixed},
       {0.5, Path::Total}},
      {"IFix just above, half closed",
       [](Instance& x, double IFix) {
         x.setPar("rLimit", std::nextafter(IFix, 0.0));
         x.setInput("ctrl_in", 0.5);
       },
       {0.5, Path::Blend},
       {1, Path::Total}},
      {"IFix at the limit, open",
       [](Instance& x, double IFix) {
         x.setPar("rLimit", IFix);
         x.setInput("ctrl_in", 0.0);
       },
       {0, Path::Fixed},
       {0, Path::Fixed}},
      {"IFix at the limit, negative control",
       [](Instance& x, double IFix) {
         x.setPar("rLimit", IFix);
         x.setInput("ctrl_in", -0.3);
       },
       {0, Path::Fixed},
       {-0.3, Path::Fixed}},
      {"default limit, negative control",
       [](Instance& x, double) {
         x.setPar("rLimit", -1.0);
         x.setInput("ctrl_in", -0.3);
       },
       {-0.3, Path::Fixed},
       {1, Path::Total}},
      {"default limit, open",
       [](Instance& x, double) {
         x.setPar("rLimit", -1.0);
         x.setInput("ctrl_in", 0.0);
       },
       {0, Path::Fixed},
       {1, Path::Total}},
  };
  for (Shade m : shading_test::kAllShades) {
    // IFix of the default instance, which no case changes.
    const double IFix = valueOf(m, shading_test::evaluate(Instance(m)), "IFix");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shading_test::typeNameOf(m)) + ": " + c.name);
      Instance x(m);
      c.setup(x, IFix);
      const Reference r = reference(x);
      const Evaluation e = shading_test::evaluate(x);
      const Outcome o = m == Shade::SHC ? c.selfClosing : c.blend;
      EXPECT_EQ(valueOf(m, e, "ctrl"), o.ctrl);
      // On the Fixed path the fixed factor and 0.8 are used; on the Total path, the total factor
      // and 0.3. On the Blend path both are mixed linearly in ctrl, e.g. ctrl 0.5 gives sky factor
      // 0.55.
      double direct = r.fixed, sky = 0.8;
      if (o.path == Path::Total) direct = r.total, sky = 0.3;
      if (o.path == Path::Blend) {
        direct = r.fixed * (1 - o.ctrl) + r.total * o.ctrl;
        sky = (1 - o.ctrl) * 0.8 + o.ctrl * 0.3;
      }
      if (o.path == Path::Total && x.nCtrl <= 0 && m != Shade::SHC) direct = r.total;
      expectClose(valueOf(m, e, "DirectShad"), direct, "DirectShad");
      expectClose(valueOf(m, e, "IDifOutTot"), sky * r.IDifSkyIn + r.IDifGrdIn, "sky factor");
      if (cloudCover(m)) {
        // DirShadAll only on the movable path; DirShadFix 0 without control.
        EXPECT_EQ(e.local(m, "DirShadAll") == shading_test::kSentinel, o.path == Path::Fixed);
        expectClose(e.local(m, "DirShadFix"), x.nCtrl > 0 ? r.fixed : 0.0, "DirShadFix");
      }
      // No IFix without control, and IFixOut is then ITotOut.
      EXPECT_EQ(e.local(m, "IFix") == shading_test::kSentinel, x.nCtrl <= 0);
      if (!residualForm(m) && x.nCtrl <= 0) {
        EXPECT_EQ(e.ownVar(m, "IFixOut"), e.ownVar(m, "ITotOut"));
      }
    }
  }
}

// ---------------------------------------------------------------------------

TEST(ShadingEvaluation, BandsSplitTheTotals) {
  // Only the assignment forms, whose band outputs follow the own variables.
  for (Shade m : {Shade::CFA, Shade::SHA}) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    Instance x(m);
    x.nSpec = 3;
    x.fitArrays();
    x.splitDir = {0.5, 0.3, 0.2};
    x.splitDiff = {0.6, 0.3, 0.1};
    const Evaluation e = shading_test::evaluate(x);
    const char* totals[4] = {"QDifOutTot", "QDirOutTot", "IDifOutTot", "IDirOutTot"};
    for (int k = 0; k < 4; ++k) {
      // Even k are the diffuse totals and are split by splitDiff; odd k are the direct totals and
      // are split by splitDir.
      const std::vector<double>& split = (k % 2 == 0) ? x.splitDiff : x.splitDir;
      const double total = e.local(m, totals[k]);
      double sum = 0.0;
      for (int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(e.band(m, 3, k, i), total * split[static_cast<size_t>(i)]) << totals[k] << i;
        sum += e.band(m, 3, k, i);
      }
      // The splits add up to 1 only up to rounding, so the sum of the bands gets a relative
      // tolerance.
      EXPECT_NEAR(sum, total, 1e-12 * total) << totals[k];
    }
    // The word after the bands keeps the sentinel.
    EXPECT_EQ(e.own[static_cast<size_t>(x.ownCount())], shading_test::kSentinel);
  }
}

TEST(ShadingEvaluation, GeometryAndTableEdges) {
  for (Shade m : shading_test::kAllShades) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    Instance x(m);
    // The sun behind the facade; the relative azimuth is not wrapped.
    x.setInput("Azimut_in", -90.0);
    x.setPar("azimutFace", 270.0);
    Evaluation e = shading_test::evaluate(x);
    EXPECT_EQ(valueOf(m, e, "AzSun2Face"), -180.0);
    EXPECT_GE(valueOf(m, e, "AngleIncFace"), 90.0);
    EXPECT_EQ(valueOf(m, e, "IDir_in"), 0.0);

    // A horizontal facade sees no ground.
    x = Instance(m);
    x.setPar("slopeFace", 0.0);
    e = shading_test::evaluate(x);
    EXPECT_EQ(valueOf(m, e, "IDifGrdIn"), 0.0);
    if (cloudCover(m)) {
      EXPECT_EQ(valueOf(m, e, "IDifSkyIn"), 120.0);
    }

    // One elevation column: iElev 0 whatever the noon elevation.
    x = Instance(m);
    x.nElev = 1;
    x.fitArrays();
    // With one column, iElev must be 0 even when the noon elevation is NaN, so the NaN never
    // reaches the table index.
    x.setInput("ElevMax_in", kNaN);
    e = shading_test::evaluate(x);
    EXPECT_EQ(valueOf(m, e, "iElev"), 0.0);
    EXPECT_EQ(valueOf(m, e, "DirectShad"), shading_test::totalTableValue(8.3, 0.0));

    // More than one step before the tables: 0; half a step: half the first row.
    for (auto t : {std::pair<double, double>{4.5, 0.0}, {5.5, 0.5}, {18.0, 0.0}, {17.5, 0.5}}) {
      x = Instance(m);
      x.setInput("SolTime", t.first);
      e = shading_test::evaluate(x);
      const double row = t.first < 6 ? 0.0 : 11.0;
      EXPECT_DOUBLE_EQ(valueOf(m, e, "DirectShad"),
                       t.second * shading_test::totalTableValue(row, 3.5))
          << t.first;
    }

    // No fixed rows and the device retracted: no direct irradiation passes.
    x = Instance(m);
    // No fixed rows, and wind strong enough to retract the device, so the fixed path has nothing
    // to read and gives 0.
    x.nFix = 0;
    x.fitArrays();
    x.setInput("WindVel", 50.0);
    e = shading_test::evaluate(x);
    EXPECT_EQ(valueOf(m, e, "DirectShad"), 0.0);
    EXPECT_EQ(valueOf(m, e, "IDirOutTot"), 0.0);
  }
}

// ---------------------------------------------------------------------------
// Sizes out of range: nothing written outside the declared arrays, and the
// Jacobian counts nothing.

TEST(ShadingSizesOutOfRange, WriteNothingOutsideTheDeclaredArrays) {
  // One set of sizes per case; each case puts one size, or all sizes, below its valid range.
  struct Case {
    const char* name;
    int64_t nCtrl, nTime, nFix, nElev, nSpec;
  };
  const Case cases[] = {{"nSpec 0", 1, 12, 12, 5, 0},  {"nSpec -3", 1, 12, 12, 5, -3},
                        {"nElev 0", 1, 12, 12, 0, 1},  {"nElev -2", 1, 12, 12, -2, 2},
                        {"nTime -1", 1, -1, 12, 5, 1}, {"nFix -4", 1, 12, -4, 5, 1},
                        {"all", -1, -1, -1, -1, -1}};
  for (Shade m : shading_test::kAllShades) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shading_test::typeNameOf(m)) + ": " + c.name);
      Instance x(m);
      x.nCtrl = c.nCtrl, x.nTime = c.nTime, x.nFix = c.nFix, x.nElev = c.nElev, x.nSpec = c.nSpec;
      // Resizes the instance's arrays to the new sizes, so the sentinels past them show any
      // out-of-range write.
      x.fitArrays();
      const Evaluation e = shading_test::evaluate(x);
      const size_t own = static_cast<size_t>(x.ownCount());
      for (size_t i = own; i < e.own.size(); ++i) EXPECT_EQ(e.own[i], shading_test::kSentinel);
      for (size_t i = own; i < e.residuals.size(); ++i) {
        EXPECT_EQ(e.residuals[i], shading_test::kSentinel);
      }
      const size_t locals = shading_test::namesOf(m).locals.size();
      for (size_t i = locals; i < e.locals.size(); ++i) {
        EXPECT_EQ(e.locals[i], shading_test::kSentinel);
      }
      // Outputs never come from a read beyond the parameters (NaN-guarded).
      EXPECT_FALSE(std::isnan(valueOf(m, e, "DirectShad")));
      // Jacobian modes 0 to 2 with room for 64 entries. The assignment forms must leave the count
      // at its sentinel; the residual forms must report zero entries and write nothing beyond the
      // list.
      for (int64_t mode : {0, 1, 2}) {
        const shading_test::JacobianCall j = shading_test::jacobian(x, mode, 64);
        if (!residualForm(m)) {
          EXPECT_EQ(j.count, shading_test::kSentinelWord);
          continue;
        }
        EXPECT_EQ(j.count, 0) << "mode " << mode;
        EXPECT_TRUE(j.onlyListWritten());
      }
    }
  }
}

// nCtrl -5 must give the same bytes as nCtrl 0 in every output, residual and local, and in the
// residual forms' mode-2 Jacobian.
TEST(ShadingSizesOutOfRange, NegativeNCtrlActsAsNoControl) {
  for (Shade m : shading_test::kAllShades) {
    SCOPED_TRACE(shading_test::typeNameOf(m));
    Instance none(m), negative(m);
    none.nCtrl = 0;
    negative.nCtrl = -5;
    const std::vector<double> unknowns(static_cast<size_t>(none.ownCount()), 1.0);
    const Evaluation a = shading_test::evaluate(none, unknowns);
    const Evaluation b = shading_test::evaluate(negative, unknowns);
    // memcmp compares bytes, so NaN payloads and the signs of zeros must match as well.
    EXPECT_EQ(0, std::memcmp(a.own.data(), b.own.data(), a.own.size() * sizeof(double)));
    EXPECT_EQ(0, std::memcmp(a.residuals.data(), b.residuals.data(),
                             a.residuals.size() * sizeof(double)));
    EXPECT_EQ(0, std::memcmp(a.locals.data(), b.locals.data(), a.locals.size() * sizeof(double)));
    if (!residualForm(m)) continue;
    const shading_test::JacobianCall ja = shading_test::jacobian(none, 2, 64);
    const shading_test::JacobianCall jb = shading_test::jacobian(negative, 2, 64);
    EXPECT_EQ(ja.count, jb.count);
    EXPECT_EQ(ja.rowCol, jb.rowCol);
    EXPECT_EQ(0,
              std::memcmp(ja.values.data(), jb.values.data(), ja.values.size() * sizeof(double)));
  }
}

}  // namespace
