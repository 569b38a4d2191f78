/*
 * Prints a DayRun's hourly rows, either as a fixed-width table headed by the date, the facade
 * orientation and the room temperature, or as CSV lines under a separate header line. Both forms
 * take columns 1 to 7 in kColumns order through rowValue. Column 0 is the hour, printed apart from
 * the values. Every value passes through printable, so a small negative value never prints as a
 * negative zero.
 */
#include "tools/day_table.h"

#include <cmath>

namespace vdi_driver {

namespace {

// Indexed by month - 1 after monthAndDay.
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kPoints[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

struct Column {
  const char* title;
  const char* unit;
  int width;
};
// Each width is at least one more than its title's length, so right-aligned titles, units and
// values stay separated.
const Column kColumns[] = {{"time", "", 5},
                           {"air temp", "degC", 10},
                           {"sky temp", "degC", 10},
                           {"sun elevation", "deg", 15},
                           {"facade direct", "W/m2", 15},
                           {"facade total", "W/m2", 14},
                           {"window solar gain", "W", 19},
                           {"wall to room", "W", 14}};

// Column 0 is never passed; the default case serves column 7.
double rowValue(const HourRow& r, int c) {
  switch (c) {
    case 1: return r.airTemperature;
    case 2: return r.skyTemperature;
    case 3: return r.sunElevation;
    case 4: return r.facadeDirect;
    case 5: return r.facadeTotal;
    case 6: return r.windowSolarGain;
    default: return r.wallHeatToRoom;
  }
}

// A value rounded for print without a minus sign before a printed zero.
double printable(double v, double unit) {
  // v is rounded to a multiple of unit. For v = -0.04 and unit 0.1 the result is -0.0, which
  // compares equal to 0.0 and is replaced by +0.0, so printf shows "0.0".
  const double r = std::round(v / unit) * unit;
  return r == 0.0 ? 0.0 : r;
}

}  // namespace

// The comparison is exact: only 0, 45, and so on up to 315, plus 360, give a point. 180 gives "S";
// 190 gives "".
const char* compassPoint(double azimuth) {
  for (int k = 0; k < 8; ++k) {
    if (azimuth == 45.0 * k) return kPoints[k];
  }
  return azimuth == 360.0 ? "N" : "";
}

void printDayTable(std::FILE* out, const DayRun& run, const DayOptions& o) {
  int month = 0, day = 0;
  monthAndDay(o.day, month, day);
  const char* point = compassPoint(o.facadeAzimuth);
  std::fprintf(out, "%s\n", run.title.c_str());
  std::fprintf(out, "%d %s (day %d), ", day, kMonthNames[month - 1], o.day);
  if (*point) {
    std::fprintf(out, "facade facing %s (azimuth %g deg)", point, o.facadeAzimuth);
  } else {
    std::fprintf(out, "facade azimuth %g deg", o.facadeAzimuth);
  }
  std::fprintf(out, ", slope %g deg; room at %.1f degC\n", o.facadeSlope, o.roomTemperature);
  if (o.chain == 2) std::fprintf(out, "climate records: %s\n", o.climateFile.c_str());
  std::fprintf(out, "\n");
  for (const Column& c : kColumns) std::fprintf(out, "%*s", c.width, c.title);
  std::fprintf(out, "\n");
  for (const Column& c : kColumns) std::fprintf(out, "%*s", c.width, c.unit);
  std::fprintf(out, "\n");
  for (const HourRow& r : run.rows) {
    std::fprintf(out, "%02d:00", r.hour);
    // The table has one decimal, so values are rounded at 0.1.
    for (int c = 1; c < 8; ++c) std::fprintf(out, "%*.1f", kColumns[c].width, printable(rowValue(r, c), 0.1));
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "\nwindow and wall solved by Newton iterations: %d solves, at most %d iteration%s each\n",
               run.newtonSolves, run.largestNewtonIterations, run.largestNewtonIterations == 1 ? "" : "s");
}

// The field order must match printDayCsv: chain, day and hour, then columns 1 to 7 in kColumns
// order.
void printDayCsvHeader(std::FILE* out) {
  std::fprintf(out,
               "chain,day,hour,air_temperature_degC,sky_temperature_degC,sun_elevation_deg,"
               "facade_direct_W_m2,facade_total_W_m2,window_solar_gain_W,wall_to_room_W\n");
}

void printDayCsv(std::FILE* out, const DayRun& run, const DayOptions& o) {
  for (const HourRow& r : run.rows) {
    std::fprintf(out, "%d,%d,%d", o.chain, o.day, r.hour);
    // The rounding step 1e-4 matches the four decimals of %.4f.
    for (int c = 1; c < 8; ++c) std::fprintf(out, ",%.4f", printable(rowValue(r, c), 1e-4));
    std::fprintf(out, "\n");
  }
}

}  // namespace vdi_driver
