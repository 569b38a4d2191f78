// The hourly table of a day run, for a person or as CSV.
#pragma once

#include <cstdio>

#include "tools/chain_parameters.h"
#include "tools/design_day.h"

namespace vdi_driver {

// The facade's orientation as a compass point when it is one ("S"), else "".
const char* compassPoint(double azimuth);

void printDayTable(std::FILE* out, const DayRun& run, const DayOptions& options);
void printDayCsvHeader(std::FILE* out);
void printDayCsv(std::FILE* out, const DayRun& run, const DayOptions& options);

}  // namespace vdi_driver
