// The Date, Time, Combo and Split sheets' options as the record builder takes them.
#include "output/number_text.h"
#include "window/parse_view.h"

namespace vt {

void TParseView::GatherSheetOptions(BuildRequest& r) {
  // Month-day-year is the default. A checked DMY or YMD button replaces it, and YMD wins if both
  // are checked.
  DateOptions& d = r.dates;
  d.input_order = DateOrder::kMonthDayYear;
  if (DateInDMY.Checked()) d.input_order = DateOrder::kDayMonthYear;
  if (DateInYMD.Checked()) d.input_order = DateOrder::kYearMonthDay;
  d.time_in_date = TimeInDate.Checked();
  d.century_break = LeadingInteger(CenturyBreak.Text());
  d.time_input = TimeInput::kClock;
  // Any TimeType index other than 1 or 2, including none, leaves the clock form.
  if (TimeType.ItemIndex() == 1) d.time_input = TimeInput::kCalendar;
  if (TimeType.ItemIndex() == 2) d.time_input = TimeInput::kPortionOfDay;
  d.patterns = ChosenDatePatterns();
  d.separator =
      DateSeparatorNeeded.Checked() ? std::string_view(DateSeparator.Text()) : std::string_view();
  r.local_time = &LocalTimeOfClock;
  r.clock = &LocalTimeOfClock;
  r.evaluate = EvalCheckBox.Checked();
  r.environment = &EnvironmentOfProcess;
  // The plug-in is aimed before its pointer is given to the builder; when UsePlugIn is unchecked,
  // the builder's plug-in pointer is not set here.
  if (UsePlugIn.Checked()) {
    PlugInOfWindow.Aim(ProgramDir, PlugInProg.Text(), PlugInTransferPath);
    r.plug_in = &PlugInOfWindow;
  }
  for (std::size_t s = 0; s < r.splits.size(); ++s) {
    tk::RadioButton* const* buttons = SplitButtons[s];
    SplitOption& split = r.splits[s];
    // The first button means one part, the second two, and any other case three. The basis is
    // words unless button 3 or 4 is checked, and button 4 wins over button 3.
    split.parts = buttons[0]->Checked() ? 1 : (buttons[1]->Checked() ? 2 : 3);
    split.basis = SplitBasis::kWords;
    if (buttons[3]->Checked()) split.basis = SplitBasis::kComma;
    if (buttons[4]->Checked()) split.basis = SplitBasis::kSlash;
  }
}

}  // namespace vt
