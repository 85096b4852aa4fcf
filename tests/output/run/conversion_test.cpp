// The conversion engine without a window: the shared golden sample converted from a plan and
// the tables straight to bytes, by every writer, must give the golden files the window gives.
#include "output/run/conversion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "output/writers/writers.h"
#include "parsing/word_lists.h"
#include "strings/fixed_text.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// VONTRASK_SOURCE_DIR is set by the build. The directory holds the sample's input.csv and one
// expected.<writer name> file per writer.
const fs::path kSample = fs::path(VONTRASK_SOURCE_DIR) / "tests/golden/writers/_sample";

// Reads the whole file byte for byte in binary mode; a file that cannot be opened reads as an
// empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One output column's settings as the sample's set-up gives them; `flags` and `decimals` are
// copied into the tables unchanged.
struct Field {
  const char* name;
  int source;
  int width;
  std::uint32_t flags;
  const char* decimals;
};

// The sample's set-up (tests/golden/writers/_sample/setup), written into the tables.
constexpr Field kFields[] = {
    {"Name", 1, 14, 0x2, " "},
    {"City", 2, 9, 0x2, " "},
    {"Amount", 3, 9, 0x3, "2"},
};

// The input tables, output tables and word lists that Convert reads and writes, made on the heap
// by SampleTables and never copied.
struct Tables {
  InputTables in;
  OutputTables out;
  WordLists words;
};

// The value vectors are indexed from 1, hence kMaxFields + 1 entries with slot 0 unused, and the
// three fields go into slots 1 to 3. The input is opened here, so each table set serves one run
// only.
std::unique_ptr<Tables> SampleTables(const fs::path& input) {
  auto t = std::make_unique<Tables>();
  t->in.InputFieldValues.assign(InputTables::kMaxFields + 1, "");
  t->in.InputFieldNames.assign(InputTables::kMaxFields + 1, "");
  t->out.OutputFieldValues.assign(OutputTables::kSlots, "");
  t->out.GeneratedSourceValues.assign(OutputTables::kGeneratedSlots, "");
  t->in.InputFileName = input.string();
  // EXPECT rather than ASSERT: a failed open is reported and the run is still attempted.
  EXPECT_TRUE(t->in.InputTextStream.Open(t->in.InputFileName));
  t->out.OutputFieldCount = 3;
  for (std::size_t n = 1; n <= 3; ++n) {
    const Field& f = kFields[n - 1];
    CopyText(t->out.OutputFieldNameTable[n], f.name);
    t->out.OutputFieldSource[n] = static_cast<std::int16_t>(f.source);
    t->out.OutputFieldWidths[n] = static_cast<std::int16_t>(f.width);
    t->out.OutputFieldFlags[n] = f.flags;
    CopyText(t->out.OutputFieldDecimals[n], f.decimals);
  }
  return t;
}

TEST(ConversionEngine, EveryWriterMakesTheGoldenBytesFromAPlanAndTables) {
  // A directory named by process id, so test processes running at the same time do not write over
  // each other's output.
  const fs::path dir =
      fs::temp_directory_path() / ("vontrask-engine-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Each writer gets fresh tables, because the previous run has read the input stream to its end.
  for (const WriterEntry& writer : WriterTable()) {
    SCOPED_TRACE(std::string(writer.name));
    auto t = SampleTables(kSample / "input.csv");
    RunPlan plan;
    plan.input = InputKind::kComma;
    plan.format = writer.format;
    plan.writer.delimiter = DelimiterOf(writer.format, "~");
    plan.field_names_record = true;
    // The same fixed time that FakeClock starts at, so anything built from the clock matches what
    // the window tests wrote into the golden files.
    plan.build.now = 889002367;  // the fake clock of the window tests
    // The writer's day is set by hand in struct tm fields so that any date a writer prints agrees
    // with the golden files.
    plan.writer.today.tm_year = 98;
    plan.writer.today.tm_mon = 2;
    plan.writer.today.tm_mday = 4;
    const fs::path out = dir / writer.name;
    RunObserver observer;
    const RunResult result =
        Convert(plan, t->in, t->out, t->words, std::fopen(out.string().c_str(), "wb"), observer);
    EXPECT_TRUE(result.ok);
    // The sample input holds three records and all of them must be written.
    EXPECT_EQ(result.written, 3);
    // The comparison goes inside EXPECT_TRUE rather than EXPECT_EQ, so a failure prints the
    // writer's name and not both files.
    EXPECT_TRUE(Bytes(out) == Bytes(kSample / ("expected." + std::string(writer.name))))
        << "the engine and the window disagree on " << writer.name;
  }
  fs::remove_all(dir);
}

// A run cuts into views of the line; at every progress point the observer still finds the
// record in hand among the input values, and entity decoding sees the record's own bytes.
class ValuesAtProgress : public RunObserver {
 public:
  // Keeps a reference to the tables, which must outlive the observer; Convert fills their values
  // as it reads.
  explicit ValuesAtProgress(const InputTables& in) : in_(in) {}
  // Progress is called with the count of records read so far; the first three input values are
  // taken as they stand at that moment.
  void Progress(std::int64_t read, const BuildRequest&) override {
    seen.push_back(std::to_string(read) + "=" + in_.InputFieldValues[1] + "|" +
                   in_.InputFieldValues[2] + "|" + in_.InputFieldValues[3]);
  }
  std::vector<std::string> seen;

 private:
  const InputTables& in_;
};

TEST(ConversionEngine, ValuesAtProgressPointsAndDecodedEntities) {
  const fs::path dir = fs::temp_directory_path() / ("vontrask-views-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream input(dir / "input.csv", std::ios::binary);
    // 250 records: odd rows have a third field "x" and even rows have only two. Every second field
    // is "a&amp;b", which decoding turns into "a&b".
    for (int r = 1; r <= 250; ++r) input << "r" << r << ",a&amp;b" << (r % 2 ? ",x" : "") << "\r\n";
  }
  auto t = SampleTables(dir / "input.csv");
  // A value left over from earlier; the even records at the progress points have no third field,
  // so the expected empty third value shows that it does not survive.
  t->in.InputFieldValues[3] = "stale";
  RunPlan plan;
  plan.format = OutputFormat::kTab;
  plan.writer.delimiter = DelimiterOf(plan.format, "~");
  plan.build.xml_translate = true;
  ValuesAtProgress observer(t->in);
  const fs::path out = dir / "out.txt";
  const RunResult result =
      Convert(plan, t->in, t->out, t->words, std::fopen(out.string().c_str(), "wb"), observer);
  EXPECT_TRUE(result.ok);
  // Progress is reported every 100 records, so 250 records give points at 100 and 200, both even
  // rows whose third value is empty.
  EXPECT_EQ(observer.seen, (std::vector<std::string>{"100=r100|a&b|", "200=r200|a&b|"}));
  const std::string bytes = Bytes(out);
  // "r1" padded to the Name width of 14, a tab, then "a&b" padded to the City width of 9 and a
  // tab: 14 + 1 + 9 + 1 = 25 bytes, with the entity already decoded.
  EXPECT_EQ(bytes.substr(0, 25), "r1            \ta&b      \t");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vt
