/*
 * Reads a comma-separated climate record file into ClimateRecord values and picks out the 24 hours
 * of one day. The first line that is neither blank nor a comment is the header, and each required
 * column is found there by name, so columns may come in any order and extra columns are ignored.
 * Every later line must have as many fields as the header. Each required field must parse in full
 * as a finite number within its column's range, and month, day and hour must be whole numbers. The
 * first fault throws DriverError naming the path and line. dayOfYear and monthAndDay convert
 * between a month and day and a day of a non-leap year; recordsOfDay uses monthAndDay to select
 * its records.
 */
#include "tools/climate_records.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/driver_error.h"

namespace vdi_driver {

namespace {

// Non-leap month lengths. Both conversions and the day-exists check use this table, so 29 February
// is rejected.
const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The columns a record file must have, with their permitted ranges.
struct Column {
  const char* name;
  double lowest, highest;
};
// The order matters: readClimateRecords maps v[0] to v[9] onto record fields by position and
// checks only the first three (month, day, hour) for whole numbers. SkyCover starts at -1 so that
// an unknown cover can be given as a negative value.
const Column kColumns[] = {
    {"month", 1, 12},      {"day", 1, 31},       {"hour", 0, 23},         {"TAir", -90, 70},
    {"RelHum", 0, 100},    {"WindDir", 0, 360},  {"WindVel", 0, 100},     {"IDirNorm", 0, 1400},
    {"IDiffHor", 0, 1000}, {"SkyCover", -1, 100},
};
constexpr size_t kColumnCount = sizeof kColumns / sizeof kColumns[0];

// Spaces, tabs and carriage returns go at both ends, so files with CRLF line endings parse; a
// string of only those characters gives "".
std::string trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string f;
  while (std::getline(in, f, ',')) out.push_back(trimmed(f));
  // getline yields nothing for the empty field after a trailing comma, so it is added here: "a,b,"
  // gives three fields, the last one empty.
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

[[noreturn]] void fault(const std::string& path, int line, const std::string& what) {
  throw DriverError(path + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

// Precondition: month 1 to 12. For example, month 3, day 5 gives 5 + 31 + 28 = 64.
int dayOfYear(int month, int day) {
  int n = day;
  for (int m = 1; m < month; ++m) n += kMonthDays[m - 1];
  return n;
}

// Month lengths are subtracted while n exceeds the current month: 64 becomes 33 in month 2, then 5
// in month 3, giving 5 March. The loop stops at December, so n above 365 yields December with a
// day above 31, and recordsOfDay finds no record for it.
void monthAndDay(int n, int& month, int& day) {
  month = 1;
  while (month < 12 && n > kMonthDays[month - 1]) n -= kMonthDays[month++ - 1];
  day = n;
}

std::vector<ClimateRecord> readClimateRecords(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw DriverError("cannot read climate records " + path + ": " + std::strerror(errno));
  std::vector<ClimateRecord> records;
  // position[c] is the index, within a line's split fields, of kColumns[c].
  std::vector<size_t> position(kColumnCount, 0);  // field of each column
  bool haveHeader = false;
  size_t nFields = 0;
  std::string text;
  // Lines are counted from 1, including skipped ones, so reported line numbers match the file.
  for (int line = 1; std::getline(file, text); ++line) {
    const std::string t = trimmed(text);
    if (t.empty() || t[0] == '#') continue;
    const std::vector<std::string> f = fields(t);
    if (!haveHeader) {
      nFields = f.size();
      for (size_t c = 0; c < kColumnCount; ++c) {
        size_t k = 0;
        while (k < f.size() && f[k] != kColumns[c].name) ++k;
        if (k == f.size()) fault(path, line, std::string("the header lacks the column ") + kColumns[c].name);
        position[c] = k;
      }
      haveHeader = true;
      continue;
    }
    // The count is compared with the header's field count, not with kColumnCount, so any extra
    // column must be present on every line.
    if (f.size() != nFields) {
      fault(path, line, std::to_string(f.size()) + " fields where the header has " + std::to_string(nFields));
    }
    double v[kColumnCount];
    for (size_t c = 0; c < kColumnCount; ++c) {
      const std::string& s = f[position[c]];
      if (s.empty()) fault(path, line, std::string("the field ") + kColumns[c].name + " is empty");
      char* end = nullptr;
      // errno is cleared so that ERANGE refers only to this strtod. The end check rejects trailing
      // text such as "12abc", and isfinite rejects "nan" and "inf", which strtod accepts.
      errno = 0;
      v[c] = std::strtod(s.c_str(), &end);
      if (end == s.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v[c])) {
        fault(path, line, std::string("the field ") + kColumns[c].name + " is not a number: \"" + s + "\"");
      }
      if (v[c] < kColumns[c].lowest || v[c] > kColumns[c].highest) {
        std::ostringstream range;
        range << "the field " << kColumns[c].name << " = " << s << " lies outside " << kColumns[c].lowest
              << " to " << kColumns[c].highest;
        fault(path, line, range.str());
      }
      // Only month, day and hour are checked: "3.0" passes, "3.5" fails.
      if (c < 3 && v[c] != std::floor(v[c])) {
        fault(path, line, std::string("the field ") + kColumns[c].name + " is not a whole number: \"" + s + "\"");
      }
    }
    ClimateRecord r;
    r.month = static_cast<int>(v[0]);
    r.day = static_cast<int>(v[1]);
    r.hour = static_cast<int>(v[2]);
    // The range check has already held month to 1 to 12, so the index is within the table; this
    // catches, for example, day 31 of month 4.
    if (r.day > kMonthDays[r.month - 1]) {
      fault(path, line, "day " + std::to_string(r.day) + " of month " + std::to_string(r.month) + " does not exist");
    }
    r.tAir = v[3];
    r.relHum = v[4];
    r.windDir = v[5];
    r.windVel = v[6];
    r.iDirNorm = v[7];
    r.iDiffHor = v[8];
    r.skyCover = v[9];
    r.line = line;
    // Each record is compared with every earlier one, and the message names the line of the
    // earlier record.
    for (const ClimateRecord& o : records) {
      if (o.month == r.month && o.day == r.day && o.hour == r.hour) {
        fault(path, line, "a second record for the same hour as line " + std::to_string(o.line));
      }
    }
    records.push_back(r);
  }
  // A file with a header and no records returns an empty vector.
  if (!haveHeader) throw DriverError(path + ": no header line and no records");
  return records;
}

// Records of other days are ignored. The range check keeps hour within 0 to 23, so it indexes out
// directly. A later record for the same hour would overwrite an earlier one, but
// readClimateRecords already rejects repeats.
std::array<ClimateRecord, 24> recordsOfDay(const std::vector<ClimateRecord>& records,
                                           const std::string& path, int n) {
  int month = 0, day = 0;
  monthAndDay(n, month, day);
  std::array<ClimateRecord, 24> out{};
  bool found[24] = {};
  for (const ClimateRecord& r : records) {
    if (r.month == month && r.day == day) {
      out[static_cast<size_t>(r.hour)] = r;
      found[r.hour] = true;
    }
  }
  for (int h = 0; h < 24; ++h) {
    if (!found[h]) {
      throw DriverError(path + ": no record for day " + std::to_string(n) + " (month " +
                        std::to_string(month) + ", day " + std::to_string(day) + "), hour " +
                        std::to_string(h));
    }
  }
  return out;
}

}  // namespace vdi_driver
