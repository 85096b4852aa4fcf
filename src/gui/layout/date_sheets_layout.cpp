// The layout table of the Date and Time sheets.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

// How dates arrive beside how they are written; then a row per date: its source, its name, its
// value and weekday under today's, and the note on a dBase date beside them.
constexpr Place kDateSheet[] = {
    {"DBVer", 0, 0},
    {"DateInGroup", 1, 0, 1, 1, Fit::kTop},
    {"DateOutGroup", 1, 1, 1, 1, Fit::kTop},
    {"TodayLabel", 2, 2, 1, 1, Fit::kFill},
    {"WeekdayLabel", 2, 3, 1, 1, Fit::kFill},
    {"DateChoiceBox", 3, 0, 1, 1, Fit::kTop},
    {"DateNames", 3, 1, 1, 1, Fit::kTop},
    {"DateValues", 3, 2, 1, 1, Fit::kCentre},
    {"WeekdayValues", 3, 3, 1, 1, Fit::kCentre},
    {"DateMemo", 3, 4, 1, 1, Fit::kTop},
    {"Button1", 4, 0},
};
constexpr int kDateSheetBands[] = {1, 2};

constexpr Place kDateInGroup[] = {
    {"DateInMDY", 0, 0, 1, 2},  {"DateInDMY", 1, 0, 1, 2},   {"DateInYMD", 2, 0, 1, 2},
    {"TimeInDate", 3, 0, 1, 2}, {"CenturyBreakLabel", 4, 0}, {"CenturyBreak", 4, 1},
};

constexpr Place kDateOutGroup[] = {
    {"DateMDY", 0, 0},
    {"DateDMY", 0, 1},
    {"DateYMD", 0, 2},
    {"DaysGroup", 1, 0, 1, 1, Fit::kTop},
    {"YearsGroup", 1, 1, 1, 1, Fit::kTop},
    {"DateSeparatorGroup", 1, 2, 1, 1, Fit::kTop},
    {"MonthGroup", 2, 0, 1, 1, Fit::kTop},
};
constexpr int kDateOutBands[] = {2};

constexpr Place kDaysGroup[] = {{"DaysLZ", 0, 0}};
constexpr Place kYearsGroup[] = {{"Years2", 0, 0}, {"Years4", 0, 1}};
constexpr Place kMonthGroup[] = {
    {"MonthD1", 0, 0}, {"MonthD2", 0, 1}, {"MonthA1", 0, 2}, {"MonthA2", 0, 3}};
constexpr Place kDateSeparatorGroup[] = {{"DateSeparatorNeeded", 0, 0}, {"DateSeparator", 0, 1}};

// The type of time input; then a row per time: its source under their heading, then the names
// beside the values of its hour, minute and second.
constexpr Place kTimeSheet[] = {
    {"TimeType", 0, 0, 1, 1, Fit::kTop},         {"ClearTimeSource", 0, 1, 1, 1, Fit::kTop},
    {"TimeSourceLabel", 1, 0, 1, 1, Fit::kFill}, {"TimeSource", 2, 0, 1, 1, Fit::kCentre},
    {"HourName", 2, 1, 1, 1, Fit::kTop},         {"HourValue", 2, 2, 1, 1, Fit::kTop},
    {"MinuteName", 2, 3, 1, 1, Fit::kTop},       {"MinuteValue", 2, 4, 1, 1, Fit::kTop},
    {"SecondName", 2, 5, 1, 1, Fit::kTop},       {"SecondValue", 2, 6, 1, 1, Fit::kTop},
};
constexpr int kTimeSheetBands[] = {1};

constexpr GridLayout kLayouts[] = {
    {"DateSheet", kDateSheet, kDateSheetBands},
    {"DateInGroup", kDateInGroup},
    {"DateOutGroup", kDateOutGroup, kDateOutBands},
    {"DaysGroup", kDaysGroup},
    {"YearsGroup", kYearsGroup},
    {"MonthGroup", kMonthGroup},
    {"DateSeparatorGroup", kDateSeparatorGroup},
    {"Time", kTimeSheet, kTimeSheetBands},
};

}  // namespace

std::span<const GridLayout> DateSheetsLayout() {
  return kLayouts;
}

}  // namespace vt::gui
