// The input line view: scrolling, the position read-out, divider toggling on the marker line,
// the fixed-format cutter and the refill of the input field lists.
#include <algorithm>
#include <cstdio>

#include "input/binary_cut.h"
#include "input/fixed_fields.h"
#include "input/record_cut.h"
#include "window/parse_view.h"

namespace vt {

// Both labels are rebuilt from the same InputLineOffset, so the record and its divider marks stay
// in step while scrolling.
void TParseView::RefreshRecordView() {
  InputLineView = RecordView(InputLine, InputLineOffset, true);
  InputRecordLabel.SetCaption(InputLineView);
  MarkerLineView = RecordView(MarkerLine, InputLineOffset, false);
  InputRecordMarkerLabel.SetCaption(MarkerLineView);
}

void TParseView::ShowRowZeroMarks() {
  MarkerLine.resize(kLineLimit + 1);  // one column past the longest line
  // The marks come from divider row 0, the row that non-page input uses.
  FillMarkerLine(DividerMatrix[0], MarkerLine);
  MarkerLineView = RecordView(MarkerLine, InputLineOffset, false);
  InputRecordMarkerLabel.SetCaption(MarkerLineView);
}

void TParseView::InputRecordScrollBarChange() {
  // The offset into the line is computed from the bar's position and maximum together with the
  // line's length.
  InputLineOffset =
      ScrollOffset(InputLine.size(), InputRecordScrollBar.Position(), InputRecordScrollBar.Max());
  RefreshRecordView();
  InputOffsetLabel.SetCaption(std::to_string(InputLineOffset));
}

int TParseView::MarkerColumn(int x) const {
  // The cell width is at least 1, so a zero-width yard stick cannot divide by zero. With a cell of
  // 7, x = 30 and an offset of 10 give 30 / 7 + 10 = column 14.
  const int cell = std::max(YardStick.Geometry().width, 1);
  return x / cell + InputLineOffset;
}

// The toolkit reports no mouse-down; the move handler keeps the same position current.
void TParseView::StoreInputRecordMousePosition(int x) {
  MarkerMouseX = x;
}

void TParseView::InputRecordMarkerLabelClick() {
  // Names are saved before the cut so MatchOldNames can set them back on the new fields
  // afterwards.
  SaveOldNames.Click();
  const bool binary = BinaryInput.Checked();
  const bool page = PageInputButton.Checked();
  // 64 bits: the page lines and the record length are as a preference file left them.
  std::int64_t row = 0;
  if (page) {
    // The page list is 0-based, so the row is 1-based. A line from the data band's first line
    // through the footer line takes its row from the block list instead. For example, a first data
    // line of 5 and block item 2 give row 7.
    row = InputPageListBox.ItemIndex() + 1;
    if (row >= PageDataFirstLine && row <= PageFooterLine)
      row = std::int64_t{BlockListBox.ItemIndex()} + PageDataFirstLine;
    // Page rows must lie from 1 to 97. Non-page input keeps row 0.
    if (row < 1 || row > 97) return;  // no divider row for this line
  }
  const int column = MarkerColumn(MarkerMouseX);
  // With a record length of 80, columns 0 to 78 are accepted.
  if (binary && column >= std::int64_t{BinaryRecordLength} - 1) {
    services().messages->Show("You cannot have field end tabs set beyond the record width.",
                              "Invalid Action", tk::MessageStyle::kStop);
    return;
  }
  const DividerToggle toggle = ToggleDivider(MarkerLine, column, InputFieldTotal);
  // An ignored click changes nothing. At the limit or on a refusal the message shows, but the rows
  // are still rebuilt below.
  if (toggle == DividerToggle::kIgnored) return;
  if (toggle == DividerToggle::kAddedAtLimit || toggle == DividerToggle::kRefused) {
    services().messages->Show(
        "You may not define more than 99 input fields. To add another you must first delete one.",
        "Too many fields", tk::MessageStyle::kStop);
  }
  MarkerLineView = RecordView(MarkerLine, InputLineOffset, false);
  InputRecordMarkerLabel.SetCaption(MarkerLineView);
  const auto r = static_cast<std::size_t>(row);
  // Rebuilds this row's dividers from the marker line and stores the new field count for the row.
  InputFieldCounts[r] = RebuildDividerRow(MarkerLine, DividerMatrix[r], DividerListText);
  // The division panel shows only once the line has at least two fields.
  PanelLineDivision.SetVisible(InputFieldCounts[r] > 1);
  PositionMarkedLabel.SetCaption(DividerListText);
  FieldNumberLabel.SetCaption(std::to_string(InputFieldCounts[r]));

  // Page input cuts the page line again; any other input cuts the record.
  if (page) {
    ProcessPageLine.Click();
  } else {
    CutUpInputLine.Click();
  }
  // Delimited input does not restore saved names here.
  if (page || binary || FixedInputButton.Checked()) MatchOldNames.Click();
  DisplayOutput.Click();
  // Binary input refreshes the value shown for the selected field.
  if (binary) MakeBinaryValue.Click();
}

void TParseView::DisplayPosition(int x, int y) {
  PositionLabel.SetVisible(true);
  Position.SetVisible(true);
  const bool fixed_or_page = FixedInputButton.Checked() || PageInputButton.Checked();
  // The label's caption holds the field count, and atoi gives 0 for text that is not a number.
  if (fixed_or_page && std::atoi(FieldNumberLabel.Caption().c_str()) > 0)
    PanelLineDivision.SetVisible(true);
  MarkerMouseX = x;
  const int column = MarkerColumn(x);
  Position.SetCaption(std::to_string(column + 1));
  BinaryPositionPanel.SetLeft(x + 35);
  BinaryPositionPanel.SetTop(y + 85);
  BinaryPositionPanel.SetVisible(column >= 0);
  BinaryPositionLabel.SetCaption(std::to_string(column + 1));
  // Binary input reads from the record copy, not the displayed line. A column outside the bytes
  // shows empty text, value 0 and hex "0".
  const std::string& bytes = BinaryInput.Checked() ? BinaryRecordCopy : InputLine;
  const bool inside = column >= 0 && static_cast<std::size_t>(column) < bytes.size();
  const char b = inside ? bytes[static_cast<std::size_t>(column)] : '\0';
  BinaryTextLabel.SetCaption(b == '\0' ? std::string() : std::string(1, b));
  BinaryValueLabel.SetCaption(std::to_string(static_cast<unsigned char>(b)));
  char hex[8];
  // Lowercase hex without padding: for example, byte 10 shows "a" and 65 shows "41". Eight bytes
  // hold any unsigned char.
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(static_cast<unsigned char>(b)));
  HexValueLabel.SetCaption(hex);
}

void TParseView::ScrollFieldNames(int x, int y) {
  PagePositionPanel.SetVisible(false);
  // Keeps the value list scrolled level with the name list.
  InputFieldsListBox.SetTopIndex(InputFieldNamesListBox.TopIndex());
  ListMouseX = x;
  ListMouseY = y;
  // Field numbers are 1-based. With an item height of 13, y = 30 and top index 4, the field is 30
  // / 13 + 4 + 1 = 7.
  const int n = y / InputFieldNamesListBox.ItemHeight() + InputFieldNamesListBox.TopIndex() + 1;
  const bool listed = n >= 1 && n <= InputFieldTotal && n <= kMaxFields;
  // A position past the listed fields falls back to slot 0 for the panel's text.
  const auto k = static_cast<std::size_t>(listed ? n : 0);
  FillHoverPanel(std::to_string(n), InputFieldNames[k], InputFieldValues[k]);
  const tk::Bounds& list = InputFieldNamesListBox.Geometry();
  tk::Bounds panel = InputFieldPanel.Geometry();
  panel.left = x + list.left + 13;
  panel.top = y + list.top + 5;
  InputFieldPanel.SetGeometry(panel);
  // The panel shows only near the list's left edge (x below 20, y at least 5) and over a listed
  // field.
  InputFieldPanel.SetVisible(listed && x < 20 && y >= 5);
}

void TParseView::CutUpInputLineClick() {
  FieldDivisionLabel.SetVisible(true);
  // A binary record's fields are read from its own bytes, not from the line on display.
  if (BinaryInput.Checked()) {
    (void)CutBinaryFields(*this, BinaryReading());
  } else {
    (void)CutFixedFields(*this);
  }
  // During a batch run the display is not refreshed after each cut.
  if (BatchRun == 0) DisplayInput.Click();
}

void TParseView::DisplayInputClick() {
  const std::int64_t sum = CutCountSum();
  // The clone button appears only when the cut gives at least two fields and at most one output
  // field is in use.
  const bool clone = sum >= 2 && OutputFieldsInUse() <= 1;
  CloneButton.SetVisible(clone);
  CloneButton.SetEnabled(clone);
  InputRecordLabel.SetCaption(RecordView(InputLine, InputLineOffset, true));
  const int selected = InputFieldNamesListBox.ItemIndex();
  InputFieldsListBox.Clear();
  InputFieldNamesListBox.Clear();
  const int total = CountedFields(sum);
  InputFieldTotal = total;
  // Listing stops at the first empty name, even if the counted total is larger.
  for (int i = 1; i <= total && !InputFieldNames[static_cast<std::size_t>(i)].empty(); ++i) {
    InputFieldsListBox.Add(InputFieldValues[static_cast<std::size_t>(i)]);
    InputFieldNamesListBox.Add(InputFieldNames[static_cast<std::size_t>(i)]);
  }
  InputCountLabel.SetCaption(std::to_string(total));
  PrevButton.SetEnabled(RecordNumber > 1);
  PrevPage.SetEnabled(PagesRead > 1);
  // The earlier selection is kept if the new list still has that row; otherwise nothing is
  // selected.
  InputFieldNamesListBox.SetItemIndex(selected < InputFieldNamesListBox.Count() ? selected : -1);
}

}  // namespace vt
