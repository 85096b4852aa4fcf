// The housekeeping timer: keeps controls in step with the state and ends an unattended run.
#include "strings/asctime_text.h"
#include "window/parse_view.h"

namespace vt {

// A city slot c (1..5) matches street slot c - 1. For example, city {x,4,7,0,0,0} and street
// {4,7,0,0,0,…} match. A mismatch always unchecks the box. A match checks it only when street slot
// 0 is set; otherwise the box is left as the user set it.
void TParseView::SyncCityInStreet() {
  // The city slots 1..5 name the same fields as the street slots 0..4.
  const auto& city = SpecialSourceTable[kCityRow];
  const auto& street = SpecialSourceTable[kStreetRow];
  bool same = true;
  for (std::size_t i = 0; i < 5; ++i) same = same && city[i + 1] == street[i];
  if (!same) {
    CityInStreet.SetChecked(false);
  } else if (street[0] != 0 && !CityInStreet.Checked()) {
    CityInStreet.SetChecked(true);
  }
  CityInStreetState = CityInStreet.Checked() ? 1 : 0;
}

void TParseView::HalfSecondTimer() {
  SyncCityInStreet();

  TagBelow.SetVisible(!IgnoreLineEnds.Checked());
  SkipBlankLines.SetVisible(PageInputButton.Checked());
  if (SkipBlankLines.Checked()) BlankLinesPage.SetChecked(false);
  if (!TakeFirstRecordAsFieldName.Visible()) TakeFirstRecordAsFieldName.SetChecked(false);

  const bool blocks = !DbaseOutputButton.Checked() && !XML.Checked();
  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &HeaderBlockFile, &TrailerBlockFile, &HeaderBlockFileBrowse, &TrailerBlockFileBrowse,
           &HeaderBlockLabel, &TrailerBlockLabel}) {
    c->SetEnabled(blocks);
  }

  DeleteTag.SetEnabled(TagList.ItemIndex() >= 0);
  FilterText.SetEnabled(Filter.Checked());
  MiscSkipLabel.SetVisible(Filter.Checked());
  SelectType.SetEnabled(Filter.Checked());
  FullButton.SetEnabled(SkipIfNull.Checked());
  EmptyButton.SetEnabled(SkipIfNull.Checked());

  const bool has_output = OutputFieldsInUse() != 0;
  ClearOutput.SetVisible(has_output);
  OutputButton.SetEnabled(has_output);
  SaveConvertedFile.SetEnabled(has_output);

  // Clone is offered only while input fields exist and fewer than two output fields are in use.
  const bool clone = InputFieldTotal != 0 && OutputFieldsInUse() < 2;
  CloneButton.SetVisible(clone);
  CloneButton.SetEnabled(clone);

  // Once the countdown is set to 1, each tick adds one. On the tick it passes 5, five ticks after
  // it was set, the program ends with the stored status and the rest of the tick is skipped.
  if (UnattendedExitCountdown != 0 && ++UnattendedExitCountdown > 5) {
    services().app->Terminate(UnattendedExitStatus);
    return;
  }

  CoverFieldPanel.SetVisible(OutputFieldNamesListBox.ItemIndex() < 0);

  if (HTMLTableCheckBox.Checked()) {
    // While HTML table output is checked, these three buttons are forced back on at every tick.
    for (tk::RadioButton* b : {&PageInputButton, &TaggedData, &TagTextButton}) b->SetChecked(true);
  }

  ScrollListPairsTogether();

  tk::Clock& clock = *services().clock;
  StatusBar1.SetPanelText(0, AscTimeText(clock.Local(clock.Now())));
}

}  // namespace vt
