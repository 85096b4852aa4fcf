// Runs that parse ahead on worker threads must write the bytes a run without them writes: over
// text and binary input, with entity decoding, when a record's parser values are not those a
// worker parsed, and when the input is a pipe that cannot be read twice.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "output/generated_sources.h"
#include "output/run/conversion.h"
#include "output/writers/writers.h"
#include "parsing/gender.h"
#include "parsing/word_lists.h"
#include "strings/fixed_text.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// 1200 records pass several progress points, so observer changes land part-way through a run.
constexpr int kRecords = 1200;  // past several progress points and round the workers' ring

// Input columns: 1 id, 2 name, 3 street, 4 city, 5 state, 6 postal, 7 phone.
constexpr std::array<int, 7> kWidths = {6, 34, 34, 18, 4, 10, 16};

// The records are pseudo-random but fixed: the same seed and the same order of `next` calls give
// identical rows for the same count, so two runs see the same input. Changing the order of calls
// changes every later record.
std::vector<std::array<std::string, 7>> SampleRecords(bool entities, int count = kRecords) {
  const char* titles[] = {"", "Mr ", "Mrs ", "Dr ", "Sir ", ""};
  const char* firsts[] = {"John", "Mary", "Pat", "Li", "Jose", "Anne"};
  const char* lasts[] = {"Smith", "van der Berg", "O'Neil", "MacDonald", "De la Cruz", "Ng"};
  const char* suffixes[] = {"", " Jr", "", " III", " PhD", ""};
  const char* streets[] = {"Main St", "Queen Street West", "Elm Avenue N", "King Rd",
                           "PO Box",  "Rural Route"};
  const char* cities[] = {"Toronto", "Springfield", "St. John's", "Los Angeles", "", "Ottawa"};
  const char* states[] = {"ON", "IL", "NL", "CA", "", "ON"};
  const char* postals[] = {"M5V 2T6", "62704", "A1C 5M2", "90001-1234", "", "K1A 0B1"};
  std::vector<std::array<std::string, 7>> rows;
  unsigned seed = 12345;
  // A linear congruential step; bits from 16 upward are taken modulo n, so the result lies in 0 to
  // n-1.
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int r = 0; r < count; ++r) {
    std::array<std::string, 7> row;
    row[0] = std::to_string(r + 1);
    std::string name = std::string(titles[next(6)]) + firsts[next(6)];
    // One name in five gets a second first name joined by "&", written as "&amp;" when the case
    // tests entity decoding.
    if (next(5) == 0) name += std::string(entities ? " &amp; " : " & ") + firsts[next(6)];
    name += std::string(" ") + lasts[next(6)] + suffixes[next(6)];
    row[1] = name;
    const unsigned s = next(6);
    // Indexes 4 and 5, "PO Box" and "Rural Route", put the number after the name; the others put a
    // civic number first.
    row[2] = s >= 4 ? std::string(streets[s]) + " " + std::to_string(next(900))
                    : std::to_string(1 + next(9000)) + " " + streets[s];
    if (next(4) == 0) row[2] += " Apt " + std::to_string(1 + next(40));
    // City, state and postal code share one index, so they always belong together; index 4 gives a
    // record with all three empty.
    const unsigned c = next(6);
    row[3] = cities[c];
    row[4] = states[c];
    row[5] = postals[c];
    // One phone in seven is empty.
    row[6] = next(7) == 0 ? "" : "(416) 555-" + std::to_string(1000 + next(9000));
    rows.push_back(row);
  }
  return rows;
}

// Fields are joined with commas and each record ends in CRLF. Nothing is quoted, and none of the
// sample values holds a comma.
std::string CommaText(const std::vector<std::array<std::string, 7>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
    text += "\r\n";
  }
  return text;
}

// Each cell is cut or space-padded to its column width, with no separators, so every record is
// 6+34+34+18+4+10+16 = 122 bytes.
std::string BinaryBytes(const std::vector<std::array<std::string, 7>>& rows) {
  std::string bytes;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      std::string cell = row[i].substr(0, static_cast<std::size_t>(kWidths[i]));
      cell.resize(static_cast<std::size_t>(kWidths[i]), ' ');
      bytes += cell;
    }
  }
  return bytes;
}

// Where two outputs first differ, for a failure message shorter than both files.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "none";
  return "at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " and " +
         std::to_string(b.size()) + ": \"" + a.substr(i, 40) + "\" / \"" + b.substr(i, 40) + "\"";
}

struct Field {
  const char* name;
  int source;  // > 0 an input column, < 0 a generated source
  std::uint32_t flags;
};

// Id is the one field taken straight from an input column; every other field comes from a
// generated source.
constexpr Field kFields[] = {
    {"Id", 1, 0},
    {"Title", -kTitle, 0},
    {"First", -kFirstName, 0x10},
    {"Middle", -kMiddleNames, 0},
    {"Last", -kLastName, 0x10},
    {"Suffix", -kNameSuffix, 0},
    {"StdName", -kStdName, 0},
    {"Salutation", -kSalutation, 0},
    {"Gender", -kGender1, 0},
    {"Soundex", -kLastName, 0x20},
    {"SuiteDes", -kSuiteDesignator, 0},
    {"SuiteNo", -kSuiteNumber, 0},
    {"StreetNo", -kStreetNumber, 0},
    {"StreetName", -kStreetName, 0},
    {"NonCivic", -kNonCivicAddress, 0},
    {"StdAddress", -kStdAddress, 0},
    {"City", -kCity, 0},
    {"State", -kStateProvince, 0},
    {"Postal", -kPostalZip, 0},
    {"AreaCode", -kAreaCode1, 0},
    {"Phone", -kPhone1, 0},
};

struct Tables {
  InputTables in;
  OutputTables out;
  WordLists words;
  GenderList genders;  // the user's list: Pat a woman
};

enum class Kind { kComma, kBinary };

// Builds tables for a parser run over one input file. For binary input the column start offsets go
// into DividerMatrix row 0 (0, 6, 40, 74, 92, 96, 106) and the record length becomes 122.
std::unique_ptr<Tables> ParserTables(Kind kind, const std::string& input) {
  auto t = std::make_unique<Tables>();
  t->in.InputFieldValues.assign(InputTables::kMaxFields + 1, "");
  t->in.InputFieldNames.assign(InputTables::kMaxFields + 1, "");
  t->out.OutputFieldValues.assign(OutputTables::kSlots, "");
  t->out.GeneratedSourceValues.assign(OutputTables::kGeneratedSlots, "");
  t->in.InputFileName = input;
  // A one-entry gender list, indexed once the entry is in place.
  CopyText(t->genders.GenderListNames[0], "PAT");
  t->genders.GenderListValues[0] = -1;
  IndexGenderList(t->genders);
  if (kind == Kind::kComma) {
    EXPECT_TRUE(t->in.InputTextStream.Open(input));
  } else {
    EXPECT_TRUE(t->in.InputDataFile.Open(input));
    int at = 0;
    for (std::size_t i = 0; i < kWidths.size(); ++i) {
      t->in.DividerMatrix[0][i] = static_cast<std::int16_t>(at);
      at += kWidths[i];
    }
    t->in.BinaryRecordLength = at;
  }
  // Field slots start at 1, as slot 0 is unused.
  std::size_t n = 0;
  for (const Field& f : kFields) {
    ++n;
    CopyText(t->out.OutputFieldNameTable[n], f.name);
    t->out.OutputFieldSource[n] = static_cast<std::int16_t>(f.source);
    t->out.OutputFieldFlags[n] = f.flags;
    CopyText(t->out.OutputFieldDecimals[n], " ");
  }
  t->out.OutputFieldCount = static_cast<std::int32_t>(n);
  auto& slots = t->out.SpecialSourceTable;
  // The parsers' inputs are tied to 1-based input columns: name 2, street 3, city, state and
  // postal 4 to 6, phone 7, and the gender split reads the name column too.
  slots[kNameRow][1] = 2;
  slots[kStreetRow][0] = 3;
  slots[kCityRow][1] = 4;
  slots[kCityRow][2] = 5;
  slots[kCityRow][3] = 6;
  slots[kPhoneRow][0] = 7;
  slots[kGenderSplitRow][0] = 2;
  return t;
}

// Runs `change` at every progress point, with the tables it may write.
class ChangingObserver : public RunObserver {
 public:
  using Change = std::function<void(std::int64_t, const BuildRequest&, Tables&)>;
  // `change` may be empty; Progress then does nothing.
  ChangingObserver(Tables& tables, Change change) : tables_(tables), change_(std::move(change)) {}
  void Progress(std::int64_t read, const BuildRequest& request) override {
    if (change_) change_(read, request, tables_);
  }

 private:
  Tables& tables_;
  Change change_;
};

struct Case {
  const char* name;
  Kind kind = Kind::kComma;
  bool entities = false;
  ChangingObserver::Change change;
};

class ParseAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One directory per process, removed again in TearDown.
    dir_ = fs::temp_directory_path() / ("vontrask-ahead-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // The output of one run with `workers` parse-ahead threads over an input already open in t.
  std::string Run(Tables& t, Kind kind, bool entities, int workers,
                  const ChangingObserver::Change& change, int records = kRecords) {
    // The same plan apart from `workers`, so any difference between two runs comes from
    // parse-ahead alone.
    RunPlan plan;
    plan.input = kind == Kind::kComma ? InputKind::kComma : InputKind::kBinary;
    plan.format = OutputFormat::kComma;
    plan.writer.delimiter = DelimiterOf(plan.format, "~");
    plan.build.gender_from_title = true;
    plan.build.xml_translate = entities;
    plan.build.genders = &t.genders;
    // 0 gives the run without parse-ahead threads that every case compares against.
    plan.parse_workers = workers;
    // Each run gets its own output file, so a later run cannot overwrite an earlier one's bytes
    // before they are read.
    const fs::path out = dir_ / ("out" + std::to_string(++runs_));
    std::FILE* file = std::fopen(out.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    ChangingObserver observer(t, change);
    const RunResult result = Convert(plan, t.in, t.out, t.words, file, observer);
    EXPECT_TRUE(result.ok);
    // `records` must all be written; a worker losing or repeating a record would show here before
    // any byte comparison.
    EXPECT_EQ(result.written, records);
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string RunCase(const Case& c, int workers) {
    // Input and tables are rebuilt from scratch for every run, so the runs with and without
    // workers start from the same state.
    const auto rows = SampleRecords(c.entities);
    const std::string input = c.kind == Kind::kComma ? Write("in.csv", CommaText(rows))
                                                     : Write("in.bin", BinaryBytes(rows));
    auto t = ParserTables(c.kind, input);
    return Run(*t, c.kind, c.entities, workers, c.change);
  }

  fs::path dir_;
  int runs_ = 0;
};

TEST_F(ParseAheadTest, WorkersWriteTheBytesOfARunWithout) {
  const Case cases[] = {
      {"comma input", Kind::kComma, false, {}},
      {"binary input", Kind::kBinary, false, {}},
      {"entities decoded", Kind::kComma, true, {}},
      // Not the values a worker parsed: the build parses the record itself.
      {"name slot moved to the street column at record 700", Kind::kComma, false,
       [](std::int64_t read, const BuildRequest&, Tables& t) {
         // From record 700 the name parser reads the street column. Records that workers parsed
         // ahead with the old setting must not be used, since the build parses those records
         // itself.
         if (read == 700) t.out.SpecialSourceTable[kNameRow][1] = 3;
       }},
  };
  std::string plain;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The baseline runs without workers; three workers must give the same bytes.
    const std::string without = RunCase(c, 0);
    EXPECT_EQ(FirstDifference(RunCase(c, 3), without), "none");
    // The first case has no change, so its output is the reference for the cases that do.
    if (plain.empty()) plain = without;
    // A change must show in the output, or the case proves nothing.
    if (c.change) {
      // A changed case that matched the plain output would pass without testing anything, so it
      // must differ.
      EXPECT_NE(FirstDifference(without, plain), "none");
    }
  }
}

TEST_F(ParseAheadTest, APipeIsReadOnceAndWhole) {
  // More than the run's line buffer takes in at once, so that a worker reading the pipe too
  // would take records from it.
  constexpr int kPiped = 20000;
  // The same records the pipe will carry.
  const std::string text = CommaText(SampleRecords(false, kPiped));
  auto file_tables = ParserTables(Kind::kComma, Write("in.csv", text));
  // The expected bytes come from a plain file with no workers.
  const std::string expected = Run(*file_tables, Kind::kComma, false, 0, {}, kPiped);

  const fs::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing blocks until a reader opens it, so the writer runs on its own
  // thread. The stream closes at the end of the statement, which is what gives the reader end of
  // input.
  std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << text; });
  auto t = ParserTables(Kind::kComma, fifo.string());  // opens when the writer does
  // Three workers over a pipe must still give every record exactly once and in order.
  const std::string piped = Run(*t, Kind::kComma, false, 3, {}, kPiped);
  // The run only ends at end of input, which the writer gives by closing the pipe, so the join
  // follows the run.
  writer.join();
  EXPECT_EQ(FirstDifference(piped, expected), "none");
}

}  // namespace
}  // namespace vt
