// The Date and Time sheets: today's date in the chosen form, the date and time sources and the
// lists of what the record's dates and times gave.
#include <string>

#include "output/calendar.h"
#include "output/generated_sources.h"
#include "strings/fixed_text.h"
#include "window/parse_view.h"

namespace vt {

namespace {

// Four date slots and four time slots share DateTimeSources: entries 1 to 4 feed the date slots
// and entries 5 to 8 the time slots, as the callers below index them.
constexpr int kDateSlots = 4;
constexpr const char* kDateSourceHint =
    "Now click on a field name in the \"Input Field Names\" box to select the source for this "
    "selected date.";

// Each slot's source field name, or "(Source n)" for a slot without one.
void FillSourceList(tk::ListBox& list, const TParseView& v, int first_entry) {
  list.Clear();
  for (int slot = 1; slot <= kDateSlots; ++slot) {
    // first_entry is the DateTimeSources index of slot 1: with 1 the list shows entries 1 to 4,
    // with kDateSlots + 1 it shows entries 5 to 8.
    const std::int32_t field = v.DateTimeSources[static_cast<std::size_t>(first_entry + slot - 1)];
    const auto at = static_cast<std::size_t>(field);
    // A stored field indexes InputFieldNames directly, so 0 means no source and a number at or
    // past the list's size falls back to the placeholder; field 3 with five names shows
    // InputFieldNames[3].
    const bool named = field > 0 && at < v.InputFieldNames.size();
    list.Add(named ? v.InputFieldNames[at] : "(Source " + std::to_string(slot) + ")");
  }
}

// The names or values of generated sources first..first+3.
void FillSourceRows(tk::ListBox& list, const TParseView& v, int first, bool values) {
  list.Clear();
  // Rows are generated source numbers first to first+3, so each group of sources passed here must
  // be four consecutive numbers.
  for (int k = first; k < first + kDateSlots; ++k) {
    list.Add(values ? v.GeneratedSourceValues[static_cast<std::size_t>(k)]
                    : std::string(GeneratedSourceName(k)));
  }
}

// The input field list shows which field feeds a slot: none for an empty slot or a stored
// number past the fields.
void SelectSourceField(TParseView& v, std::int32_t field) {
  // The list is zero-based while stored fields count from 1: field 2 selects row 1, and -1 clears
  // the selection.
  v.InputFieldNamesListBox.SetItemIndex(
      field > 0 && field <= v.InputFieldNamesListBox.Count() ? field - 1 : -1);
}

}  // namespace

// Later checks override earlier ones, so if several boxes are checked the last one tested wins;
// with none checked the result is month-day-year with short month names, and Years2 reaches
// MakeDatePatterns negated.
DatePatterns TParseView::ChosenDatePatterns() const {
  DateOrder order = DateOrder::kMonthDayYear;
  if (DateDMY.Checked()) order = DateOrder::kDayMonthYear;
  if (DateYMD.Checked()) order = DateOrder::kYearMonthDay;
  MonthStyle month = MonthStyle::kShortName;
  if (MonthD1.Checked()) month = MonthStyle::kDigits;
  if (MonthD2.Checked()) month = MonthStyle::kDigitsZero;
  if (MonthA2.Checked()) month = MonthStyle::kFullName;
  return MakeDatePatterns(order, month, !Years2.Checked(), DaysLZ.Checked());
}

void TParseView::ReadToday() {
  tk::Clock& clock = *services().clock;
  const std::tm today = clock.Local(clock.Now());
  // std::tm counts months from 0 and years from 1900, hence the adjustments below.
  const int day = today.tm_mday;
  const int month = today.tm_mon + 1;
  const int year = today.tm_year + 1900;
  // AppendDecimal appends, so every text is emptied before it is rebuilt.
  for (std::string& text : TodayTexts) text.clear();
  // Day and month are zero-padded to two places (day 5 gives "05"); the year has width 1, so it is
  // written at full length with no padding.
  AppendDecimal(day, 2, '0', TodayTexts[2]);
  AppendDecimal(month, 2, '0', TodayTexts[3]);
  AppendDecimal(year, 1, ' ', TodayTexts[4]);
  const DatePatterns patterns = ChosenDatePatterns();
  // The typed separator is used only when its box is checked; otherwise an empty view goes to
  // FormatDateParts.
  const std::string_view separator =
      DateSeparatorNeeded.Checked() ? std::string_view(DateSeparator.Text()) : std::string_view();
  FormatDateParts(year, month, day, patterns.Date(), separator, TodayTexts[0]);
  // The weekday form never takes a separator.
  FormatDateParts(year, month, day, patterns.Weekday(), {}, TodayTexts[1]);
  TodayLabel.SetCaption(TodayTexts[0]);
  WeekdayLabel.SetCaption(TodayTexts[1]);
}

void TParseView::DisplayDatesClick() {
  // Today's texts and labels are rebuilt before the lists so the sheet follows the current day and
  // the chosen form.
  ReadToday();
  FillSourceRows(DateNames, *this, kDate1, false);
  FillDateValues();
  FillSourceList(DateChoiceBox, *this, 1);
}

void TParseView::FillDateValues() {
  FillSourceRows(DateValues, *this, kDate1, true);
  FillSourceRows(WeekdayValues, *this, kWeekday1, true);
}

void TParseView::ShowBuiltSources() {
  // Starting at entry kDateSlots + 1 lists the four time sources rather than the date sources.
  FillSourceList(TimeSource, *this, kDateSlots + 1);
  const struct {
    tk::ListBox* names;
    tk::ListBox* values;
    int first;
  } rows[] = {{&HourName, &HourValue, kHour1},
              {&MinuteName, &MinuteValue, kMinute1},
              {&SecondName, &SecondValue, kSecond1}};
  for (const auto& row : rows) {
    FillSourceRows(*row.names, *this, row.first, false);
    FillSourceRows(*row.values, *this, row.first, true);
  }
  // Each conversion slot's rule in the grid.
  for (int j = 1; j <= 4; ++j) {
    // Slot j uses coefficient pair j-1; its first coefficient goes to cell (3, j) and its second
    // to cell (4, j).
    const auto& coefficients = ConversionCoefficients[static_cast<std::size_t>(j - 1)];
    Conv.SetCell(3, j, FormatCoefficient(coefficients[0]));
    Conv.SetCell(4, j, FormatCoefficient(coefficients[1]));
  }
  ShowConversionResults();
  // A calendar time may have dated a slot without a date source.
  if (TimeType.ItemIndex() == 1) DisplayDates.Click();
}

void TParseView::ShowConversionResults() {
  for (int j = 1; j <= 4; ++j) {
    // Cell (2, j) shows each conversion result; only the slot chosen in ConvSelect (zero-based, so
    // slot j is item j-1) also fills the result label and the source edit.
    const std::string& result = GeneratedSourceValues[static_cast<std::size_t>(kConvert1 + j - 1)];
    Conv.SetCell(2, j, result);
    if (ConvSelect.ItemIndex() != j - 1) continue;
    ConvResultLabel.SetCaption(result);
    ConvSourceEdit.SetText(GeneratedSourceValues[static_cast<std::size_t>(kCombination1 + j - 1)]);
  }
}

void TParseView::DateChoiceBoxClick() {
  const int row = DateChoiceBox.ItemIndex();
  // No selection (-1) or a row past the four slots leaves the active row unchanged.
  if (row < 0 || row >= kDateSlots) return;
  // ActiveSourceRow is 1-based and doubles as the DateTimeSources index, since date slots start at
  // entry 1.
  ActiveSourceRow = row + 1;
  const std::int32_t field = DateTimeSources[static_cast<std::size_t>(ActiveSourceRow)];
  SelectSourceField(*this, field);
  const auto at = static_cast<std::size_t>(field);
  const bool dbase_date = DbaseInputActive != 0 && field > 0 && at < DbaseFieldTypes.size() &&
                          DbaseFieldTypes[at] == 'D';
  // The memo is shown only for a dBase input field of type 'D'; without dBase input its visibility
  // is left as it was.
  if (DbaseInputActive != 0) DateMemo.SetVisible(dbase_date);
  InstructionHints.Clear();
  InstructionHints.AddLine(kDateSourceHint);
  // The hint text is always replaced, but it is shown only when large hints are on.
  if (LargeHints.Checked()) InstructionHints.SetVisible(true);
}

void TParseView::DateChoiceBoxExit() {
  InstructionHints.SetVisible(false);
}

void TParseView::Button1Click() {
  // Clears the date sources, entries 1 to 4, then refreshes the whole output.
  for (std::size_t slot = 1; slot <= kDateSlots; ++slot) DateTimeSources[slot] = 0;
  DisplayOutput.Click();
}

void TParseView::ClearTimeSourceClick() {
  // Clears the time sources, entries 5 to 8.
  for (std::size_t slot = 1; slot <= kDateSlots; ++slot) DateTimeSources[kDateSlots + slot] = 0;
  DisplayOutput.Click();
}

void TParseView::TimeSourceClick() {
  const int row = TimeSource.ItemIndex();
  if (row < 0 || row >= kDateSlots) return;
  ActiveTimeSlot = row + 1;
  // ActiveTimeSlot runs 1 to 4, so kDateSlots + ActiveTimeSlot reads entry 5 to 8.
  SelectSourceField(*this, DateTimeSources[static_cast<std::size_t>(kDateSlots + ActiveTimeSlot)]);
}

void TParseView::CenturyBreakKeyPress(char& key) {
  // Enter refreshes the whole output so a new century break takes effect; other keys are left as
  // they came.
  if (key == '\r') DisplayOutput.Click();
}

}  // namespace vt
