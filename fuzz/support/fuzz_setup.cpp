// Fuzz set-up: the sample set-up, the patched preference image and the plan of a loaded set-up.
#include "support/fuzz_setup.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "output/date_steps.h"
#include "output/generated_sources.h"
#include "output/number_text.h"
#include "output/writers/writers.h"
#include "prefs/pref_layout.h"
#include "strings/fixed_text.h"

namespace vt::fuzz {

namespace {

// One row of the sample output table. `decimals` is copied as text into the field's decimals slot.
struct SampleField {
  const char* name;
  int source;  // > 0 an input field, < 0 a generated source
  int width;
  std::uint32_t flags;
  const char* decimals;
};

// clang-format off
constexpr SampleField kSampleFields[] = {
    {"Name", 1, 14, kFlagRemoveBlanks, " "},
    {"Amount", 2, 9, kFlagNumeric | kFlagRemoveBlanks, "2"},
    {"Address", -kStdAddress, 30, kFlagProperCase, " "},
    {"City", -kCity, 20, kFlagUpperCase, " "},
    {"StdName", -kStdName, 30, 0, " "},
    {"Phone", -kPhone1, 12, 0, " "},
    {"Gender", -kGender1, 1, 0, " "},
    {"Date", -kDate1, 10, kFlagDateSource | kFlagDbaseDate, " "},
    {"Combo", -kCombination1, 20, kFlagSoundex, " "},
    {"Convert", -kConvert1, 12, kFlagNumeric | kFlagRound, "3"},
    {"Split", -kSplit1A, 10, kFlagDupIfBlank, " "},
    {"Sum", -kSumOfCombos, 10, kFlagNumeric | kFlagHex, "0"},
    {"Record", -kRecordNumber, 6, kFlagNumeric | kFlagLeadingZeros, "0"},
    {"Third", 3, 0, kFlagLowerCase | kFlagDeDup, " "},
    {"Email", -kTaggedEmail1, 20, kFlagSkipIfNull, " "},
    {"Now", -kCalendarNow, 10, kFlagScientific | kFlagNumeric, "2"},
    {"Julian", -kJulianDate1, 8, kFlagDiv100 | kFlagNumeric, "1"},
    {"Hour", -kHour1, 2, kFlagMult100 | kFlagNumeric, " "},
    {"Salutation", -kSalutation, 20, kFlagRightJustify, " "},
    {"Alnum", -kCombo1Alnum, 10, kFlagDbaseLogic, " "},
    {"Domain", -kDomainInSplit1, 20, 0, " "},
    {"Break", -kLineBreak, 1, 0, " "},
    {"Weekday", -kWeekday1, 9, 0, " "},
    {"Sixth", 6, 5, kFlagSkipIfNull | kFlagSkipWhenFull, " "},
};
// clang-format on

}  // namespace

// Output tables are indexed from 1: row n takes kSampleFields[n - 1], and slot 0 is left alone.
// The count is the 24 sample rows. Row 14 ("Third") has width 0, and row 3 ("Address") also gets
// the default text set below.
void FillSample(SetUp& s) {
  OutputTables& out = s.out;
  out.OutputFieldCount = static_cast<std::int32_t>(std::size(kSampleFields));
  for (std::size_t n = 1; n <= std::size(kSampleFields); ++n) {
    const SampleField& f = kSampleFields[n - 1];
    CopyText(out.OutputFieldNameTable[n], f.name);
    out.OutputFieldSource[n] = static_cast<std::int16_t>(f.source);
    out.OutputFieldWidths[n] = static_cast<std::int16_t>(f.width);
    out.OutputFieldFlags[n] = f.flags;
    CopyText(out.OutputFieldDecimals[n], f.decimals);
  }
  CopyText(out.OutputFieldDefaults[3], "none");
  // Special source rows are filled straight into their fixed rows; entries not set keep whatever
  // the tables start with.
  out.SpecialSourceTable[1] = {0, 1, 2, 3, 0, 0};  // combination 1
  out.SpecialSourceTable[kStreetRow] = {3, 0, 0, 0, 0, 0};
  out.SpecialSourceTable[kNameRow] = {1, 0, 0, 0, 0, 0};
  out.SpecialSourceTable[kCityRow] = {4, 0, 0, 0, 0, 0};
  out.SpecialSourceTable[kPhoneRow] = {5, 0, 0, 0, 0, 0};
  out.SpecialSourceTable[kGenderSplitRow] = {1, 0, 0, 6, 0, 0};
  CopyText(out.CombinationDividers[1][1], "-");
  out.DateTimeSources[1] = 6;
  out.DateTimeSources[5] = 6;
  out.ConversionCoefficients[0] = {32.0, 1.8};
  s.in.FormLength = 20;
  s.in.PageDataFirstLine = 3;
  s.in.PageDataBandEnd = 4;
  s.in.PageFooterLine = 18;
  s.in.BinaryRecordLength = 16;
  // Four divider positions for the first layout, matching the four input fields counted next.
  s.in.DividerMatrix[0] = {0, 5, 9, 12};
  s.in.InputFieldCounts[0] = 4;
  // The two tag texts sit at indexes 1 and 2, matching TagCount; index 0 is not used.
  s.in.TagCount = 2;
  CopyText(s.in.TagTexts[1], "Name:");
  CopyText(s.in.TagTexts[2], "<city>");
  s.in.TagOccurrences.fill(1);
  // Of the B bits, KindOfOptions reads only 0x1, so the sample is read as comma input
  // (KindOfOptions(0x201) gives kComma).
  s.staging.OptionFlagsA = kWideLayoutMarker;
  s.staging.OptionFlagsB = 0x1 | 0x200;
}

// Assigning replaces any earlier values, so a second call also clears every output and generated
// value to empty.
void SizeTables(OutputTables& out) {
  out.OutputFieldValues.assign(OutputTables::kSlots, std::string());
  out.GeneratedSourceValues.assign(OutputTables::kGeneratedSlots, std::string());
}

// Sizes the output tables before FillSample or a patch writes into them.
SetUp::SetUp() {
  SizeTables(out);
}

// FillSample runs first, so every patch lands on the sample. Each patch picks a block, an offset
// in it, and a text no longer than twice the block's width and never past its end. Example: size
// 10, width 4, offset 7 gives at most min(8, 3) = 3 bytes.
void PatchSample(FuzzInput& fuzz, SetUp& s) {
  FillSample(s);
  const PrefTargets targets = s.Targets();
  const int patches = fuzz.IntIn(0, 16);
  for (int p = 0; p < patches; ++p) {
    const PrefBlock& block = PrefBlockAt(fuzz.IntIn(1, kPrefBlockCount));
    const std::size_t at = fuzz.IntIn<std::size_t>(0, block.size - 1);
    // The copy below uses bytes.size(), so a shorter text writes fewer bytes.
    const std::string bytes = fuzz.Text(std::min<std::size_t>(2 * block.width, block.size - at));
    switch (block.kind) {
      case PrefBlockKind::kTable:
        // The file's numbers are little-endian, as this machine's are.
        std::memcpy(static_cast<char*>(targets.Table(block.number)) + at, bytes.data(),
                    bytes.size());
        break;
      case PrefBlockKind::kCaption:
        *targets.Caption(block.number) = bytes;
        break;
      // An item gets at most its first 4 bytes, always from its start; the offset is not used.
      case PrefBlockKind::kItem:
        std::memcpy(targets.Item(block.number), bytes.data(),
                    std::min<std::size_t>(bytes.size(), 4));
        break;
    }
  }
}

// Each later test overrides the earlier ones. Web form ranks highest, then binary, page, special,
// fixed and tab, with comma lowest; with none set the kind is fixed. Example: 0x3 gives tab, 0x6
// gives special. kDbase is never returned here.
InputKind KindOfOptions(std::uint32_t b) {
  InputKind kind = InputKind::kFixed;
  if (b & 0x1) kind = InputKind::kComma;
  if (b & 0x2) kind = InputKind::kTab;
  if (b & 0x8) kind = InputKind::kFixed;
  if (b & 0x4) kind = InputKind::kSpecial;
  if (b & 0x10) kind = InputKind::kPage;
  if (b & 0x20) kind = InputKind::kBinary;
  if (b & 0x8000000) kind = InputKind::kWebForm;
  return kind;
}

// As above, the last matching test wins: a's clipboard bit beats XML, which beats every b bit.
// Example: b = 0x1400 gives fixed, not tab.
OutputFormat FormatOfOptions(std::uint32_t a, std::uint32_t b) {
  OutputFormat format = OutputFormat::kComma;
  if (b & 0x400) format = OutputFormat::kTab;
  if (b & 0x10000) format = OutputFormat::kWordPerfect;
  if (b & 0x800) format = OutputFormat::kSpecial;
  if (b & 0x1000) format = OutputFormat::kFixed;
  if (b & 0x4000) format = OutputFormat::kDbase;
  if (a & 0x40000) format = OutputFormat::kXml;
  if (a & 0x400000) format = OutputFormat::kClipboard;
  return format;
}

RunPlan PlanOfSetUp(const SetUp& s, InputKind kind, OutputFormat format) {
  const std::uint32_t a = s.staging.OptionFlagsA;
  const std::uint32_t b = s.staging.OptionFlagsB;
  RunPlan plan;
  plan.input = kind;
  plan.reader.text = {
      .ebcdic = (b & 0x20000000) != 0,
      .strip_control = (a & 0x40000000) != 0,
      .web_form = kind == InputKind::kWebForm ? WebFormLines::kFirstBang : WebFormLines::kNone};
  // Only the first delimiter entry is used.
  plan.reader.delimiter = s.in.InputDelimiter[0];
  plan.reader.names_from_first_record = (b & 0x40) != 0;
  plan.reader.binary = {.high_byte_first = (b & 0x4000000) != 0,
                        .ebcdic_source = (b & 0x20000000) != 0};
  PageOptions& breaks = plan.reader.page.breaks;
  // The later tests win: blank lines over tag text over form feed. With none of these bits set,
  // the mode stays at its default.
  if (b & 0x20000) breaks.mode = PageBreak::kFormFeed;
  if (b & 0x80000) breaks.mode = PageBreak::kTagText;
  if (b & 0x400000) breaks.mode = PageBreak::kBlankLines;
  breaks.tag = s.captions.TagTextIn;
  breaks.tag_at_left_only = (b & 0x40000000) != 0;
  breaks.skip_blank_lines = (a & 0x2000000) != 0;
  plan.reader.page.cut = {.tagged = (b & 0x200000) != 0,
                          .html_table = (a & 0x10000000) != 0,
                          .ignore_line_ends = (a & 0x20000) != 0};
  plan.format = format;
  plan.writer.delimiter = DelimiterOf(format, TextOf(s.staging.OutputSpecialDelimiterText));
  plan.writer.xml_table = s.captions.XMLTableName;
  plan.writer.xml_record = s.captions.XMLRecordName;
  // InterLeafItem is clamped to 0..3, so streams is 1..4 (7 gives 4, -2 gives 1). More than one
  // stream makes RunConversion interleave the output.
  plan.writer.streams = std::clamp(s.captions.InterLeafItem, 0, 3) + 1;
  plan.writer.dbase_y2k = (a & 0x10000) != 0;
  // A fixed date: day 4, tm_mon 2 (March, counted from 0), tm_year 98 (1998, counted from 1900).
  plan.writer.today = {.tm_mday = 4, .tm_mon = 2, .tm_year = 98};
  plan.field_names_record = (b & 0x2000) != 0;

  BuildRequest& r = plan.build;
  r.xml_translate = (a & 0x100000) != 0;
  r.strip_accents = (a & 0x20000000) != 0;
  r.strip_tags = (a & 0x4000000) != 0;
  r.filter = (a & 0x200000) != 0;
  // When both bits are set, 0x8000000 wins and gives 2.
  r.select_type = (a & 0x8000000) ? 2 : ((a & 0x800000) ? 1 : 0);
  r.filter_text = s.captions.FilterText;
  // Taken raw, not clamped as streams is.
  r.interleave_index = s.captions.InterLeafItem;
  r.now = 889002367;  // no clock: Calendar Time NOW never moves
  r.dbase_input_active = kind == InputKind::kDbase;
  r.dbase_field_types = s.in.DbaseFieldTypes;
  r.genders = &SampleGenders();
  r.gender_from_title = (b & 0x8000) != 0;
  // SuitePositions is read from index 1, and index 0 holds the default-suite switch; the array
  // needs positions.size() + 1 entries.
  for (std::size_t i = 0; i < r.street_order.positions.size(); ++i)
    r.street_order.positions[i] = s.staging.SuitePositions[i + 1];
  r.street_order.use_default_suite = s.staging.SuitePositions[0] != 0;
  r.street_order.default_suite = TextOf(s.staging.DefaultSuiteDesignator);
  // Both name arrays are read from index 1, and the loop bound from `incoming` also indexes
  // `standard`.
  for (std::size_t i = 0; i < r.name_options.incoming.size(); ++i) {
    r.name_options.incoming[i] = s.staging.NamePartPositions[i + 1];
    r.name_options.standard[i] = s.staging.NamePartOrder[i + 1];
  }
  r.name_options.male_title = s.captions.MaleTitleIn;
  r.name_options.female_title = s.captions.FemaleTitleIn;
  r.name_options.joint_title = s.captions.JointTitleIn;
  r.name_options.default_title = s.captions.DefaultTitleIn;

  DateOptions& d = r.dates;
  if (a & 0x2) d.input_order = DateOrder::kDayMonthYear;
  // Tested after 0x2, so year-month-day wins when both bits are set.
  if (a & 0x4) d.input_order = DateOrder::kYearMonthDay;
  d.time_in_date = (a & 0x4000) != 0;
  d.century_break = LeadingInteger(TextOf(s.staging.CenturyBreakText));
  if (b & 0x1000000) d.time_input = TimeInput::kCalendar;
  if (b & 0x2000000) d.time_input = TimeInput::kPortionOfDay;
  // 0x10 beats 0x20, and neither gives month-day-year. The month style below likewise takes the
  // first matching bit, with short names when none is set.
  const DateOrder output = (a & 0x10)   ? DateOrder::kDayMonthYear
                           : (a & 0x20) ? DateOrder::kYearMonthDay
                                        : DateOrder::kMonthDayYear;
  const MonthStyle month = (a & 0x200)   ? MonthStyle::kDigits
                           : (a & 0x800) ? MonthStyle::kDigitsZero
                           : (a & 0x400) ? MonthStyle::kFullName
                                         : MonthStyle::kShortName;
  d.patterns = MakeDatePatterns(output, month, (a & 0x80) == 0, (a & 0x40) != 0);
  // With 0x2000 clear, the separator is an empty view.
  d.separator = (a & 0x2000) ? TextOf(s.staging.DateSeparatorText) : std::string_view();
  r.evaluate = (a & 0x1000000) != 0;
  for (std::size_t i = 0; i < r.splits.size(); ++i) {
    const std::uint32_t flags = s.staging.SplitFlags;
    const auto row = static_cast<int>(i);
    // Columns 0..2 of row i are bit 2*i + column; columns 3 and 4 are 0x40 shifted by 2*i + column
    // - 3. For row 1: column 0 is 0x4, column 1 is 0x8, column 3 is 0x100, column 4 is 0x200.
    auto bit = [&](int column) {
      return (flags & (column < 3 ? 1u << (2 * row + column) : 0x40u << (2 * row + column - 3))) !=
             0;
    };
    // Column 0 gives one part, otherwise column 1 gives two, otherwise three. For the basis, comma
    // beats slash, which beats words.
    r.splits[i].parts = bit(0) ? 1 : (bit(1) ? 2 : 3);
    r.splits[i].basis =
        bit(3) ? SplitBasis::kComma : (bit(4) ? SplitBasis::kSlash : SplitBasis::kWords);
  }
  return plan;
}

bool UtcTime::Local(std::int64_t seconds, std::tm& out) const {
  const auto t = static_cast<std::time_t>(seconds);
  // gmtime_r ignores the time zone, so the same seconds always give the same fields; false only
  // when it fails.
  return ::gmtime_r(&t, &out) != nullptr;
}

std::optional<std::string_view> SmallEnvironment::Find(std::string_view name) const {
  static constexpr std::pair<std::string_view, std::string_view> kVariables[] = {
      {"rate", "1.5"}, {"home", "/home/user"}, {"empty", ""}};
  for (const auto& [key, value] : kVariables) {
    if (name.size() != key.size()) continue;
    bool same = true;
    // The lengths must already match. Each name character with bit 0x20 set must equal the
    // lower-case key, so "RATE" finds "1.5". "empty" yields an empty view, not nullopt.
    for (std::size_t i = 0; i < name.size() && same; ++i) same = (name[i] | 0x20) == key[i];
    if (same) return value;
  }
  return std::nullopt;
}

}  // namespace vt::fuzz
