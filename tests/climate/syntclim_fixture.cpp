#include "tests/climate/syntclim_fixture.h"

#include "tests/support/test_host.h"

namespace syntclim_test {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counting from 1 March puts the leap day at the end of the year. For 1970-01-01 this gives era
  // 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

double secondsSince1900(int year, int month, int day, double clockHour) {
  const int64_t days = daysFromCivil(year, month, day) - daysFromCivil(1900, 1, 1);
  return static_cast<double>(days) * 86400.0 + clockHour * 3600.0;
}

std::vector<double> defaultRealPars() {
  // Attribute values of mode 0: three words per entry; the parameters' entries
  // follow the 22 own variables and 69 locals.
  std::vector<double> values(3 * 126, kSentinel);
  std::vector<int64_t> kinds(3 * 126, 0);
  const int64_t mode = 0;
  vdi::VDI2078SYNTCLIM_PREP(&mode, nullptr, nullptr, nullptr, kinds.data(), nullptr,
                            values.data());
  std::vector<double> pars(vdi::syntclim::kRealParCount);
  // The first word of parameter p's entry follows the entries of all own variables and locals.
  for (int p = 0; p < par::kScalarCount; ++p) pars[p] = values[3 * (own::kCount + loc::kCount + p)];
  for (int m = 0; m < vdi::syntclim::kMonths; ++m) {
    // The single humratGiven entry fills every monthly slot.
    pars[par::humratGiven + m] = values[3 * (own::kCount + loc::kCount + par::kScalarCount)];
  }
  return pars;
}

Syntclim::Syntclim()
    : realPars(defaultRealPars()),
      ownVars(own::kCount, kSentinel),
      localVars(loc::kCount, kSentinel),
      residuals(own::kCount, kSentinel),
      inputs(4, kSentinel),
      stateDerivs(4, kSentinel),
      intPars(1, 12) {
  // Setting dominDir to its own value runs mode 2, which replaces the attribute defaults of the
  // four derived parameters.
  vdi_test::useFreshStandinHost();
  set(par::dominDir, realPars[par::dominDir]);
}

void Syntclim::set(int parameter, double value) {
  realPars[parameter] = value;
  const int64_t mode = 2;
  vdi::VDI2078SYNTCLIM_PREP(&mode, nullptr, nullptr, nullptr, intPars.data(), nullptr,
                            realPars.data());
}

void Syntclim::evaluate(double t, int64_t flag2, int64_t flag3) {
  standinSetTime(t);
  standinSetStartFlags(flag2, flag3);
  vdi::VDI2078SYNTCLIM_RES(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, residuals.data(),
                           realPars.data(), intPars.data(), ownVars.data(), inputs.data(),
                           localVars.data(), stateDerivs.data());
}

void Syntclim::clearOutputs() {
  ownVars.assign(own::kCount, kSentinel);
  localVars.assign(loc::kCount, kSentinel);
}

}  // namespace syntclim_test
