// The day driver: loads the built library by path through the host stand-in,
// as a host does, and runs the two model chains over a design day, printing an
// hourly table.  With no arguments: both chains, a south-facing facade, 15 July.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host_standin/standin_control.h"
#include "tools/day_table.h"
#include "tools/definition_listing.h"
#include "tools/design_day.h"
#include "tools/driver_error.h"
#include "tools/host_library.h"

namespace {

using vdi_driver::DriverError;

// The exit statuses listed here are the ones the code returns: run gives 3 when any chain throws
// ModelNotOffered, and main gives 1 from each of its handlers.
const char kUsage[] =
    "usage: vdi_day [options]\n"
    "  --chain 1|2|both     1: design-day climate VDI2078SYNTCLIM -> VDI2078FACE -> VDI2078SHADE_A\n"
    "                       -> VDIWIND6; 2: climate-file records NEWVDI2078CLIMATEFILE ->\n"
    "                       VDI2078FACECLIMATEFILE -> VDISHADECF_A -> VDIWIND6; each with a\n"
    "                       VDIWALL between the outdoor air and the room (default: both)\n"
    "  --orientation DIR    the facade's compass point N, NE, E, SE, S, SW, W, NW or its azimuth\n"
    "                       in degrees from north through east (default: S)\n"
    "  --day N              day of the year 1 to 365 (default: 196, 15 July): in chain 1 the\n"
    "                       sun's day (the design temperatures stay those of July), in chain 2\n"
    "                       the day whose records the file must hold\n"
    "  --climate FILE       hourly climate records of chain 2 (default: the repository's\n"
    "                       data/design_day.csv)\n"
    "  --csv                the same table as CSV\n"
    "  --describe           list every model definition the library offers, and stop\n"
    "  --library PATH       the model library to load (default: the built libvdi2078.so)\n"
    "  --help               this text\n"
    "exit status: 0 when every chain ran; 1 on a fault, with its message; 3 when a chain\n"
    "cannot run because the library does not offer one of its models\n";

// The defaults are the ones kUsage names: azimuth 180 degrees is S, and day 196 is 15 July.
struct Arguments {
  std::string chains = "both";
  double azimuth = 180.0;
  int day = 196;
  std::string climate = VDI_DEFAULT_CLIMATE;
  std::string library = VDI_LIBRARY_PATH;
  bool csv = false, describe = false, help = false;
};

// Every option fault becomes a DriverError, which main prints after "vdi_day: " before returning
// exit status 1.
[[noreturn]] void usageError(const std::string& what) {
  throw DriverError(what + " (vdi_day --help lists the options)");
}

// Accepts only text that is wholly a finite number within lowest to highest, both ends included;
// empty text, trailing characters, overflow or an out-of-range value all fail, so "--day 400"
// reports "--day takes a number from 1 to 365, not "400"".
double number(const std::string& option, const std::string& text, double lowest, double highest) {
  char* end = nullptr;
  // Cleared so that an ERANGE left by an earlier call cannot reject good text.
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < lowest || v > highest) {
    char range[96];
    std::snprintf(range, sizeof range, "a number from %g to %g", lowest, highest);
    usageError(option + " takes " + range + ", not \"" + text + "\"");
  }
  return v;
}

// Options are read left to right, so a repeated option keeps its last value; --help does not stop
// the loop, so a bad option after it still fails.
Arguments parse(int argc, char** argv) {
  Arguments a;
  static const char* const points[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Takes the following argument and advances i past it, so the loop does not read it as an
    // option; a missing value at the end of argv is a usage error.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usageError(option + " needs a value");
      return argv[++i];
    };
    if (option == "--chain") {
      a.chains = value();
      if (a.chains != "1" && a.chains != "2" && a.chains != "both") {
        usageError("--chain takes 1, 2 or both, not \"" + a.chains + "\"");
      }
    } else if (option == "--orientation") {
      const std::string v = value();
      bool found = false;
      // A compass point's index times 45 gives its azimuth, so "SW" at index 5 gives 225; matching
      // is case-sensitive, and any other text is read as degrees.
      for (int k = 0; k < 8; ++k) {
        if (v == points[k]) {
          a.azimuth = 45.0 * k;
          found = true;
        }
      }
      if (!found) a.azimuth = number(option, v, 0.0, 360.0);
    } else if (option == "--day") {
      const double d = number(option, value(), 1.0, 365.0);
      // "12.5" passes the range check but fails here, which makes the cast below exact.
      if (d != std::floor(d)) usageError("--day takes a whole day of the year");
      a.day = static_cast<int>(d);
    } else if (option == "--climate") {
      a.climate = value();
    } else if (option == "--library") {
      a.library = value();
    } else if (option == "--csv") {
      a.csv = true;
    } else if (option == "--describe") {
      a.describe = true;
    } else if (option == "--help" || option == "-h") {
      a.help = true;
    } else {
      usageError("unknown option \"" + option + "\"");
    }
  }
  return a;
}

int run(int argc, char** argv) {
  const Arguments a = parse(argc, argv);
  if (a.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // The library is loaded and bound before --describe is looked at, so a load failure ends with
  // status 1 even for --describe.
  const vdi_driver::HostLibrary library = vdi_driver::loadHostLibrary(a.library);
  library.init();
  if (a.describe) {
    vdi_driver::printDefinitions(library.def, a.library.c_str());
    return 0;
  }
  const vdi_driver::LibraryModels models(library);
  std::vector<int> chains;
  // "both" equals neither "1" nor "2", so it runs chain 1 and then chain 2.
  if (a.chains != "2") chains.push_back(1);
  if (a.chains != "1") chains.push_back(2);
  bool missing = false, printed = false;
  // The header is printed once, so the rows of both chains form one CSV table.
  if (a.csv) vdi_driver::printDayCsvHeader(stdout);
  for (int chain : chains) {
    vdi_driver::DayOptions o;
    o.chain = chain;
    o.facadeAzimuth = a.azimuth;
    o.day = a.day;
    o.climateFile = a.climate;
    // Only ModelNotOffered is caught per chain, so the other chain still runs; status 3 stands
    // even when that other chain printed its table.
    try {
      const vdi_driver::DayRun day = vdi_driver::runDesignDay(models, o);
      if (a.csv) {
        vdi_driver::printDayCsv(stdout, day, o);
      } else {
        // The blank line goes only between tables that were actually printed.
        if (printed) std::printf("\n");
        vdi_driver::printDayTable(stdout, day, o);
      }
      printed = true;
    } catch (const vdi_driver::ModelNotOffered& e) {
      // Flushing first keeps the table rows ahead of the message when both streams share one
      // output.
      std::fflush(stdout);
      std::fprintf(stderr, "vdi_day: %s\n", e.what());
      missing = true;
    }
  }
  return missing ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const DriverError& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "vdi_day: %s\n", e.what());
    return 1;
  } catch (const StandinThrow0&) {
    std::fflush(stdout);
    std::fprintf(stderr, "vdi_day: a model left through the host's throw0: %s\n",
                 vdi_driver::takeHostMessages().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "vdi_day: %s\n", e.what());
    return 1;
  }
}
