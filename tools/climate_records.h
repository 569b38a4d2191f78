// Hourly climate records for the climate-file chain, read from a CSV file.  The
// library reads no file: the driver, as the host's climate source, reads the
// records and hands them to the climate model's DataIn link.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vdi_driver {

struct ClimateRecord {
  int month = 0, day = 0, hour = 0;  // clock hour 0 to 23 of the record's instant
  double tAir = 0.0;                 // degC
  double relHum = 0.0;               // percent
  double windDir = 0.0;              // compass bearing the wind comes from, deg
  double windVel = 0.0;              // m/s at the reference height
  double iDirNorm = 0.0;             // W/m2
  double iDiffHor = 0.0;             // W/m2
  double skyCover = 0.0;             // percent of the sky, negative: not known
  int line = 0;                      // line of the file
};

// Reads every record; throws DriverError naming the file and line of the
// first fault (unreadable file, missing column, missing or non-numeric field,
// value out of range, repeated hour).
std::vector<ClimateRecord> readClimateRecords(const std::string& path);

// The 24 hourly records of one day of the year (non-leap calendar); throws
// DriverError when the day is not complete in the file.
std::array<ClimateRecord, 24> recordsOfDay(const std::vector<ClimateRecord>& records,
                                           const std::string& path, int dayOfYear);

// Day of the year (1 to 365) of a month and day, and back.
int dayOfYear(int month, int day);
void monthAndDay(int dayOfYear, int& month, int& day);

}  // namespace vdi_driver
