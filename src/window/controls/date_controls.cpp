// Date controls: captions and starting states.
#include "window/controls/date_controls.h"

namespace vt {

DateControls::DateControls(tk::Window& window, tk::TabSheet& date, tk::TabSheet& time)
    : w_(window), date_(date), time_(time) {
  DateInGroup.SetCaption("Input Date Sequence");
  DateInGroup.SetNewRow(true);
  DateInMDY.SetCaption("Month Day Year");
  DateInDMY.SetCaption("Day Month Year");
  DateInYMD.SetCaption("Year Month Day");
  // Each radio group starts with exactly one button checked: Month Day Year for input here, and
  // the same order for output below.
  DateInMDY.SetChecked(true);
  TimeInDate.SetCaption("Includes Time");
  CenturyBreakLabel.SetCaption("Century break");
  CenturyBreakLabel.SetNewRow(true);
  // A two-digit field: mask "99" and length 2, starting at "29".
  CenturyBreak.SetMask("99");
  CenturyBreak.SetMaxLength(2);
  CenturyBreak.SetText("29");

  DateOutGroup.SetCaption("Output Date Format");
  DateMDY.SetCaption("Month Day Year");
  DateDMY.SetCaption("Day Month Year");
  DateYMD.SetCaption("Year Month Day");
  // Output starts as Month Day Year, days with a leading zero, four-digit years, abbreviated month
  // names and a space separator that is switched on.
  DateMDY.SetChecked(true);
  DaysGroup.SetCaption("Days");
  DaysGroup.SetNewRow(true);
  DaysLZ.SetCaption("Ldg 0");
  DaysLZ.SetChecked(true);
  YearsGroup.SetCaption("Years");
  Years2.SetCaption("2 digit");
  Years4.SetCaption("4 digit");
  Years4.SetChecked(true);
  MonthGroup.SetCaption("Month and Weekday");
  MonthD1.SetCaption("Digits");
  MonthD2.SetCaption("Digits (leading 0)");
  MonthA1.SetCaption("Abbr. Alpha");
  MonthA2.SetCaption("Full Alpha");
  MonthA1.SetChecked(true);
  DateSeparatorGroup.SetCaption("Separator");
  DateSeparatorNeeded.SetCaption("Use");
  DateSeparatorNeeded.SetChecked(true);
  // The separator is one character under mask "C"; its starting value is a single space rather
  // than empty, so the Use box has a separator to apply.
  DateSeparator.SetMask("C");
  DateSeparator.SetMaxLength(1);
  DateSeparator.SetText(" ");

  TimeType.SetCaption("Type of Time Input");
  TimeType.SetItems({"Clock Time", "Calendar Time", "Portion of day"});
  // Index 0 makes "Clock Time" the starting input type.
  TimeType.SetItemIndex(0);
  TimeType.SetHint("\"Calendar Time\" is the number of seconds since Jan1, 1970");

  // One row per date or time slot.
  for (tk::ListBox* list : {&DateNames, &DateValues, &WeekdayValues, &HourName, &HourValue,
                            &MinuteName, &MinuteValue, &SecondName, &SecondValue}) {
    // Every list gets four empty items, so names, values and weekdays start with equal row counts
    // and line up row for row.
    list->SetItems({"", "", "", ""});
  }
  Button1.SetCaption("Clear  Sources");
  Button1.SetNewRow(true);
  // TodayLabel starts its own row, with WeekdayLabel beside it.
  TodayLabel.SetNewRow(true);
  // Wide enough for today's longest form ("September 30 2026") and weekday.
  TodayLabel.SetGeometry({0, 0, 160, 0});
  WeekdayLabel.SetGeometry({0, 0, 80, 0});
  DateNames.SetNewRow(true);
  ClearTimeSource.SetCaption("Clear explicit time sources");
  HourName.SetNewRow(true);
  // A time's part names ("Minute 4") beside their values of two digits.
  for (tk::ListBox* names : {&HourName, &MinuteName, &SecondName})
    names->SetGeometry({0, 0, 70, 64});
  for (tk::ListBox* values : {&HourValue, &MinuteValue, &SecondValue}) {
    // Values are 50 wide beside names 70 wide, and both are 64 high, so each name sits level with
    // its value.
    values->SetGeometry({0, 0, 50, 64});
  }
}

}  // namespace vt
