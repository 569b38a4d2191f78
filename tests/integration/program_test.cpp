// The day driver as a person runs it: the same bytes from two runs, the
// definition listing of the definition printer, and clear messages with a
// non-zero exit status for bad input, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/integration/integration_host.h"

namespace {

using vdi_integration::runDayProgram;

// Reads the whole shipped climate file into a string. A file that cannot be opened yields an empty
// string, which the caller rejects with ASSERT_FALSE.
std::string defaultRecords() {
  std::ifstream in(VDI_DEFAULT_CLIMATE);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The record file with line `line` (1-based) replaced.
std::string withLine(const std::string& text, int line, const std::string& replacement) {
  // Every line gets a newline appended, so the result always ends in one. A line number past the
  // end leaves the content unchanged.
  std::stringstream in(text);
  std::string out, l;
  for (int n = 1; std::getline(in, l); ++n) out += (n == line ? replacement : l) + "\n";
  return out;
}

// The output tests need both chains, so they skip when either chain reports a missing model.
bool bothChainsOffered() {
  return vdi_integration::missingModels(1).empty() && vdi_integration::missingModels(2).empty();
}

TEST(DayProgram, TwoRunsGiveTheSameBytes) {
  if (!bothChainsOffered()) GTEST_SKIP() << "a chain's model is missing";
  // Three argument sets: the defaults, the CSV form, and one chain with a chosen orientation and
  // day. Each set is run twice, and the two outputs must match byte for byte.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"--csv"}, {"--orientation", "SW", "--day", "180", "--chain", "1"}}) {
    const vdi_integration::ProgramRun first = runDayProgram(arguments);
    const vdi_integration::ProgramRun second = runDayProgram(arguments);
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
  }
}

TEST(DayProgram, NoArgumentsRunBothChainsForASouthFacadeOnTheDesignDay) {
  if (!bothChainsOffered()) GTEST_SKIP() << "a chain's model is missing";
  const vdi_integration::ProgramRun run = runDayProgram({});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.out.find("chain 1: VDI2078SYNTCLIM -> VDI2078FACE -> VDI2078SHADE_A -> VDIWIND6, with VDIWALL"),
            std::string::npos);
  EXPECT_NE(run.out.find("chain 2: NEWVDI2078CLIMATEFILE -> VDI2078FACECLIMATEFILE -> VDISHADECF_A -> VDIWIND6"),
            std::string::npos);
  // Without options the run uses day 196, a facade azimuth of 180 degrees and a slope of 90
  // degrees.
  EXPECT_NE(run.out.find("15 July (day 196), facade facing S (azimuth 180 deg), slope 90 deg"), std::string::npos);
  // 24 hourly rows per chain in the CSV form, with its header.
  const vdi_integration::ProgramRun csv = runDayProgram({"--csv"});
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  std::stringstream lines(csv.out);
  std::string line;
  int rows = 0;
  std::getline(lines, line);
  // rfind with a start position of 0 only matches at the beginning, so this is a prefix test on
  // the header line.
  EXPECT_EQ(line.rfind("chain,day,hour,", 0), 0u);
  while (std::getline(lines, line)) ++rows;
  // 48 is 24 hourly rows times two chains; the header was consumed before counting.
  EXPECT_EQ(rows, 48);
}

// The --describe output must equal, byte for byte, what the separate definition printer prints
// with no arguments.
TEST(DayProgram, DescribeListsWhatTheDefinitionPrinterPrints) {
  const vdi_integration::ProgramRun describe = runDayProgram({"--describe"});
  const vdi_integration::ProgramRun printer = vdi_integration::runProgram(VDI_DEFINITIONS_PROGRAM, {});
  ASSERT_EQ(describe.exitStatus, 0) << describe.err;
  ASSERT_EQ(printer.exitStatus, 0) << printer.err;
  EXPECT_EQ(describe.out, printer.out);
  EXPECT_NE(describe.out.find("model 7: VDIWALL"), std::string::npos);
}

TEST(DayProgram, BadRecordFilesNameTheFileAndLine) {
  const std::string good = defaultRecords();
  ASSERT_FALSE(good.empty());
  // Line 10 of the shipped file is the record of 03:00.
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // after "vdi_day: <path>"
  };
  const Case cases[] = {
      {"letters.csv", withLine(good, 10, "7,15,3,warm,82,257,2.0,0,0,10"),
       ":10: the field TAir is not a number: \"warm\""},
      {"short.csv", withLine(good, 10, "7,15,3,17.1,82,257,2.0,0,0"), ":10: 9 fields where the header has 10"},
      {"empty.csv", withLine(good, 10, "7,15,3,17.1,,257,2.0,0,0,10"), ":10: the field RelHum is empty"},
      {"range.csv", withLine(good, 10, "7,15,3,17.1,182,257,2.0,0,0,10"),
       ":10: the field RelHum = 182 lies outside 0 to 100"},
      {"twice.csv", withLine(good, 10, "7,15,2,17.1,82,257,2.0,0,0,10"),
       ":10: a second record for the same hour as line 9"},
      {"header.csv", withLine(good, 6, "month,day,hour,TAir,RelHum,WindDir,WindVel,IDirNorm,IDiffHor"),
       ":6: the header lacks the column SkyCover"},
      {"gap.csv", withLine(good, 10, "# no record at 03:00"),
       ": no record for day 196 (month 7, day 15), hour 3"},
  };
  for (const Case& c : cases) {
    const std::string path = vdi_integration::scratchFile(c.name, c.text);
    // Each bad file goes through chain 2 with --climate. The run must exit with status 1, write
    // exactly one prefixed line to stderr and write nothing to stdout.
    const vdi_integration::ProgramRun run = runDayProgram({"--chain", "2", "--climate", path});
    EXPECT_EQ(run.exitStatus, 1) << c.name << ": " << run.err;
    EXPECT_EQ(run.err, "vdi_day: " + path + c.message + "\n") << c.name;
    EXPECT_EQ(run.out, "") << c.name;
  }
  // A path that cannot be opened is reported with the system's error text after the path.
  const vdi_integration::ProgramRun absent = runDayProgram({"--chain", "2", "--climate", "/nonexistent/records.csv"});
  EXPECT_EQ(absent.exitStatus, 1);
  EXPECT_EQ(absent.err, "vdi_day: cannot read climate records /nonexistent/records.csv: No such file or directory\n");
}

TEST(DayProgram, BadOptionsAreRefusedWithTheirReason) {
  // Every refused option gets the same hint appended after its reason, and exit status 1.
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--colour"}, "unknown option \"--colour\""},
      {{"--day"}, "--day needs a value"},
      {{"--day", "366"}, "--day takes a number from 1 to 365, not \"366\""},
      {{"--day", "12.5"}, "--day takes a whole day of the year"},
      {{"--orientation", "SSW"}, "--orientation takes a number from 0 to 360, not \"SSW\""},
      {{"--chain", "3"}, "--chain takes 1, 2 or both, not \"3\""},
  };
  for (const auto& c : cases) {
    const vdi_integration::ProgramRun run = runDayProgram(c.arguments);
    EXPECT_EQ(run.exitStatus, 1) << c.message;
    EXPECT_EQ(run.err, std::string("vdi_day: ") + c.message + " (vdi_day --help lists the options)\n");
  }
  const vdi_integration::ProgramRun help = runDayProgram({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.out.rfind("usage: vdi_day", 0), 0u);
  // Only the prefix is compared, because the text after it comes from the system loader.
  const vdi_integration::ProgramRun library = runDayProgram({"--library", "/nonexistent/lib.so"});
  EXPECT_EQ(library.exitStatus, 1);
  EXPECT_EQ(library.err.rfind("vdi_day: cannot load /nonexistent/lib.so: ", 0), 0u) << library.err;
}

}  // namespace
