// VDI2078SYNTCLIM's dry-bulb course: cloudy start-up days, a 96-hour blend into
// the clear design day, then the design day repeated; each day a sine between
// the hour of the minimum (lo) and the hour of the maximum (hi).  Also the
// humidity from the month's humidity ratio and the constant wind.
#include <cmath>

#include "models/climate/syntclim_positions.h"
#include "models/climate/syntclim_steps.h"
#include "procedures/elementary.h"
#include "procedures/moist_air.h"

namespace vdi {
namespace syntclim {

namespace {

enum Phase { kStartup, kRamp, kDesign };

constexpr double kBlendHours = 96.0;
constexpr double kSecondsPerHour = 3600.0;

Phase phaseOf(double daysSimulated, double nDaysStartup, double nDaysRamp) {
  if (nDaysStartup > 0.0 && daysSimulated < nDaysStartup) return kStartup;
  if (nDaysRamp > 0.0 && daysSimulated < nDaysStartup + nDaysRamp) return kRamp;
  return kDesign;
}

}  // namespace

bool dailySine(double x, double lo, double hi, double* firstTerm, double* secondTerm,
               double* deltaT) {
  const double mid = (lo + hi + 2.0) / 2.0;
  // The falling half of the day lasts lo - hi + 24 hours.
  const double fallHours = lo - hi + 24.0;
  if (0.0 < x && x < lo) {
    *firstTerm = kPi / fallHours;
    *secondTerm = x + 0.5 - (mid + 12.0 + (lo - hi));
  } else if (lo <= x && x < hi) {
    *firstTerm = kPi / (hi - lo);
    *secondTerm = x + 0.5 - mid;
  } else if (hi <= x && x < 25.0) {
    if (fallHours == 0.0) {
      // lo = 0 and hi = 24: the fall takes no time, the rise lasts the whole day.
      *firstTerm = kPi / (hi - lo);
      *secondTerm = x + 0.5 - mid;
    } else {
      *firstTerm = kPi / fallHours;
      *secondTerm = x + 0.5 - 24.0 - (mid + 12.0 + (lo - hi));
    }
  } else {
    return false;
  }
  *deltaT = em::sin(*firstTerm * *secondTerm);
  return true;
}

double rampHours(double t, double simDayStart, double nDaysStartup) {
  // Hours since the ramp began, plus one: 1 at its first instant and just
  // under 1 + 24 nDaysRamp at its last, whatever the clock time of the start
  // flag.  For a start at the model's midnight (clock 23:00) this is the day
  // count times 24 plus HourMinSum, up to rounding.
  return (t - simDayStart) / kSecondsPerHour - 24.0 * nDaysStartup + 1.0;
}

double rampSwing(double hrs, double deltaT, double clearAmpl, double cloudAmpl) {
  const double r = cloudAmpl / clearAmpl;
  const double swing = ((1.0 - r) * hrs / kBlendHours + r) * deltaT * clearAmpl;
  if (std::isfinite(swing) || !std::isfinite(hrs) || !std::isfinite(deltaT)) return swing;
  // clearAmpl 0 (or so small that r overflows): the same blend multiplied out.
  return ((clearAmpl - cloudAmpl) * hrs / kBlendHours + cloudAmpl) * deltaT;
}

void dryBulbCourse(double t, const double* realPars, double* ownVars, double* localVars) {
  const double pAtm = realPars[par::pAtm];
  localVars[loc::PAirLoc] = pAtm / 100.0;
  localVars[loc::XAirLoc] = realPars[par::xAirGiven];

  const double daysSimulated = localVars[loc::DaysSimulated];
  const double nDaysStartup = realPars[par::nDaysStartup];
  const Phase phase = phaseOf(daysSimulated, nDaysStartup, realPars[par::nDaysRamp]);
  double lo, hi;
  if (phase == kStartup) {
    ownVars[own::ssw] = 1.0 - realPars[par::StartupdegreeCloudiness];
    localVars[loc::TL] = realPars[par::tLinke];
    lo = realPars[par::CloudhrMinTemp];
    hi = realPars[par::CloudhrMaxTemp];
  } else {
    ownVars[own::ssw] = 1.0 - realPars[par::degreeCloudiness];
    localVars[loc::TL] = realPars[par::tLinke_std_dev];
    lo = realPars[par::ClearhrMinTemp];
    hi = realPars[par::ClearhrMaxTemp];
  }
  const double hourMinSum = localVars[loc::HourMinSum];
  dailySine(hourMinSum, lo, hi, &localVars[loc::firstTerm], &localVars[loc::secondTerm],
            &localVars[loc::DeltaT]);
  const double deltaT = localVars[loc::DeltaT];

  double tAir;
  if (phase == kStartup) {
    tAir = deltaT * realPars[par::CloudtDryAmpl] + realPars[par::CloudtDryMean];
  } else if (phase == kDesign) {
    tAir = deltaT * realPars[par::CleartDryAmpl] + realPars[par::CleartDryMean];
  } else {
    const double hrs = rampHours(t, localVars[loc::SimDayStart], nDaysStartup);
    const double cloudMean = realPars[par::CloudtDryMean];
    const double part1 = (realPars[par::CleartDryMean] - cloudMean) * hrs / kBlendHours;
    const double part2 =
        rampSwing(hrs, deltaT, realPars[par::CleartDryAmpl], realPars[par::CloudtDryAmpl]);
    ownVars[own::TAirpart1] = part1;
    ownVars[own::TAirpart2] = part2;
    tAir = part1 + cloudMean + part2;
  }
  localVars[loc::TAirLoc] = tAir;
  localVars[loc::tDryMaxUse] = 0.0;
}

void humidityAndWind(const double* realPars, int64_t month, double* ownVars,
                     double* localVars) {
  const double pAtm = realPars[par::pAtm];
  const double humRatio = realPars[par::humratGiven + month - 1];
  localVars[loc::humRatio] = humRatio;
  const double pVapMax = (pAtm / 100.0 + 100000.0) * humRatio / (humRatio + 0.62198);
  localVars[loc::pVapMax] = pVapMax;
  const double pSat = satVapPress(&localVars[loc::TAirLoc]);
  localVars[loc::PSat] = pSat;
  const double relHumTry = pVapMax / pSat * 100.0;
  localVars[loc::RelHumTry] = relHumTry;
  localVars[loc::RelHumLoc] = relHumTry >= 100.0 ? 100.0 : relHumTry;

  const double dominDir = realPars[par::dominDir];
  ownVars[own::WindDir] = dominDir;
  ownVars[own::WindVelRef] = realPars[par::avgWindVel];
  ownVars[own::WindX] = realPars[par::avgWindX];
  ownVars[own::WindY] = realPars[par::avgWindY];
  ownVars[own::WindDir2] = dominDir;
}

}  // namespace syntclim
}  // namespace vdi
