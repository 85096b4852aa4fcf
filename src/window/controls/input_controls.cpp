// Input controls: captions and starting states.
#include "window/controls/input_controls.h"

namespace vt {

namespace {

// The record font's cell, as the window's YardStick measures it.
constexpr int kCellUnits = 7;
// A byte view row of 50 bytes, the list's frame and a scroll bar.
constexpr int kByteViewColumns = 55;

}  // namespace

// Sets only starting captions, items, texts, sizes, check states, enabled states and visibility.
// No handler is bound here, so where a control is set twice the later call is the one that holds.
InputControls::InputControls(tk::Window& window, tk::TabSheet& input, tk::TabSheet& page,
                             tk::TabSheet& binary)
    : w_(window), input_(input), page_(page), binary_(binary) {
  InputType.SetCaption("Input Type");
  DelimitedInputButton.SetCaption("Comma Delimited With Quoted Strings");
  TabInputButton.SetCaption("Tab Delimited Records");
  SpecialInputButton.SetCaption("Other Delimited Records");
  FixedInputButton.SetCaption("Fixed Format Records");
  WebFormInput.SetCaption("Web Form  Posted Data");
  PageInputButton.SetCaption("Page Image Input and other multi-line blocks");
  BinaryInput.SetCaption("Binary Files");
  DbaseInput.SetCaption("dBase");
  TakeFirstRecordAsFieldName.SetCaption("Take First Record as Field Names");
  SkipBlankLines.SetCaption("Skip Blank Lines in Input Blocks");
  HTMLTableCheckBox.SetCaption("HTML Table");
  DelimiterGroup.SetCaption("Delimiter");
  // One character at most, starting as a blank. DelimChoiceClick puts item + 1 in this box, so the
  // blank (character 32) is item 31. Because the box already holds it, that pick is handled by
  // calling the change handler directly.
  SpecialDelimiterInputBox.SetMask("C");
  SpecialDelimiterInputBox.SetMaxLength(1);
  SpecialDelimiterInputBox.SetText(" ");
  TagTextLabel.SetCaption("Page break tag text");
  TagTextIn.SetText("Page");
  DefineTagsGroupBox.SetCaption("Define Tags");
  TagOccurIn.SetText("1");
  TagInLabel.SetCaption("Tag text");
  TagOccurLabel.SetCaption("Occurrence");
  BinaryHeaderSizeLabel.SetCaption("Header Size");
  TagBelow.SetCaption("Line Below");
  DeleteTag.SetCaption("Delete");

  PageLengthGroupBox.SetCaption("Page Length Indication");
  FormFeedButton.SetCaption("FormFeed (ASCII 12)");
  FixedLengthButton.SetCaption("Fixed length ");
  FixedLengthButton.SetChecked(true);  // pages of FormLength lines unless the user says otherwise
  TagTextButton.SetCaption("Tag Text on top line");
  BlankLinesPage.SetCaption("Blank Line(s)");
  FormLengthInputBox.SetMask("999;1; ");
  FormLengthInputBox.SetText("66");  // the usual printed page; FormLength itself starts at 99
  VFC.SetCaption("Position on line");
  // VFC starts on item 0, "Anywhere".
  VFC.SetItems({"Anywhere", "At Left Only"});
  VFC.SetItemIndex(0);
  DataLocationGroupBox.SetCaption("Data location");
  FixedData.SetCaption("Fixed");
  TaggedData.SetCaption("Tagged");
  IgnoreLineEnds.SetCaption("Ignore Line Ends");
  PageHelp.SetCaption("Help");
  PrevPage.SetCaption("<< Page");
  NextPage.SetCaption("Page >>");
  PageNumberLabel.SetCaption("Page");
  FormLengthLabelCaption.SetCaption("Lines");
  // The page image a hundred columns wide (longer lines scroll), with its ruler above it.
  constexpr int kCell = 7;
  // 100 cells of 7 give 700, plus 24 beyond them, so the ruler and the page list are both 724
  // wide.
  constexpr int kPageWidth = 100 * kCell + 24;
  PageRuler.SetNewRow(true);
  PageRuler.SetGeometry({0, 0, kPageWidth, 13});
  InputPageListBox.SetFixedPitch(true);
  InputPageListBox.SetNewRow(true);
  InputPageListBox.SetGeometry({0, 0, kPageWidth, 176});
  // One scroll step for each of the hundred positions 0 to 99.
  InputPageScrollBar.SetRange(0, 99);
  // The marks of the header rows, the data band and the footer rows lie over those lines of the
  // page image, in the colours the record line takes for each kind of row.
  for (tk::ListBox* view : {&HeaderListBox, &BlockListBox, &FooterListBox}) {
    view->SetFixedPitch(true);
    // Tied to the page list as their base, so their rows line up with its lines.
    view->SetOver({.base = &InputPageListBox});
  }
  HeaderListBox.SetColor(0xFFFF00);
  BlockListBox.SetColor(0x00FFFF);
  FooterListBox.SetColor(0x00FF00);
  RowTypeLabel.SetGeometry({0, 0, 240, 13});
  PageBandsGroupBox.SetCaption("Bands");
  PageBandsGroupBox.SetNewRow(true);
  PageBlocksGroupBox.SetCaption("Blocks");
  PageRuler.SetFixedPitch(true);
  SetPageHeaderButton.SetCaption("Header");
  PageDataButton.SetCaption("Data");
  SetPageFooterButton.SetCaption("Footer");
  PageHeaderLabel.SetCaption("1");
  DataBandLabel.SetCaption("1");
  PageFooterLabel.SetCaption("99");
  PageLeftGutterLabel.SetCaption("Left gutter");
  // The gutter 0, block width 200 and block count 1 set here are the same values CloseFile1Click
  // puts back in PageGutter, PageBlockStep and PageBlockCount.
  PageLeftGutter.SetText("0");
  PageBlockWidthLabel.SetCaption("Block width");
  PageBlockWidth.SetText("200");
  for (tk::Edit* box : {&PageLeftGutter, &PageBlockWidth, &PageBlockNumber})
    box->SetGeometry({0, 0, 40, 0});
  PageBlockNumberLabel.SetCaption("Blocks across");
  PageBlockNumber.SetText("1");
  AddTag.SetCaption("Add Tag");
  TagFoundLabel.SetCaption("Found at");
  PagePositionPanel.SetAlign(tk::Align::kFloat);
  for (tk::Button* step :
       {&CutUpPage, &ShowHeaderListBox, &ShowFooterBlock, &GetTags, &GetHTML, &FindWebPatterns}) {
    // These buttons are never visible to the user from the start.
    step->SetVisible(false);
  }

  ViewBinary.SetCaption("View Start of File as Binary");
  BinaryViewPanel.SetCaption("Binary View of start of file");
  BinaryViewPanel.SetNewRow(true);
  HideBinary.SetCaption("Display Input Format Options");
  HideBinary.SetNewRow(true);

  BinaryRecordSizeLabel.SetCaption("Record Size");
  FirstByte.SetCaption("1st Byte");
  FirstByte.SetItems({"Lo", "Hi"});
  FirstByte.SetItemIndex(0);
  ReverseEbcdicLabel.SetCaption("EBCDIC");
  ReverseEbcdic.SetCaption("Source");
  LocateFieldsButton.SetCaption("Locate Binary Fields");
  LocateRecordsButton.SetCaption("Locate Binary Records");
  // Starts disabled. Open1Click sets this same pair again on every open: Locate Fields enabled,
  // Locate Records disabled.
  LocateRecordsButton.SetEnabled(false);
  BinaryInstructionLabel.SetCaption(
      "Left click at the start of the first record in the panel above, then right click at the "
      "start of the second record. Check for record aligment in the (view only) panel below.");
  BinaryInstructionLabel.SetNewRow(true);
  BinaryInstructionLabel.SetGeometry({0, 0, 600, 26});
  // The byte views show 50 bytes a row in cells of the record font, with room for a scroll bar.
  const tk::Bounds byte_view{0, 0, kByteViewColumns * kCellUnits, 160};
  for (tk::ListBox* view : {&BinaryViewBox, &BinaryHeaderList, &BinaryRecords}) {
    view->SetFixedPitch(true);
    view->SetGeometry(byte_view);
    view->SetNewRow(true);
  }
  YardStickBinary.SetCaption("M");
  // Exactly one cell wide (7) and hidden, so it takes no visible room in the panel.
  YardStickBinary.SetGeometry({0, 0, kCellUnits, 13});
  YardStickBinary.SetVisible(false);

  // The reading panel stands beside the record list.
  BinSelMessage.SetCaption("Please click on an Input Field Name");
  BinFieldName.SetNewRow(true);
  BinaryTypeGroup.SetNewRow(true);
  // Pairs each reading's radio button with its value label, so the loop below gives all six the
  // same caption, width and row layout.
  const struct {
    tk::RadioButton& button;
    tk::Label& value;
    const char* caption;
  } readings[] = {
      {BinText, BinTextVal, "ASCII text string"},  {BinInt, BinIntVal, "Signed Integer"},
      {BinUns, BinUnsVal, "Unsigned Integer"},     {BinFloat, BinFloatVal, "Floating Point"},
      {BinPacked, BinPackedVal, "Packed Decimal"}, {BinZoned, BinZonedVal, "Zoned Decimal"}};
  for (const auto& reading : readings) {
    reading.button.SetCaption(reading.caption);
    reading.button.SetGeometry({0, 0, 120, 0});
    reading.button.SetNewRow(true);
    reading.value.SetGeometry({0, 0, 150, 13});
  }
  // The text reading is the one checked when the panel first shows.
  BinText.SetChecked(true);
  SelectedValue.SetNewRow(true);
  SelectedValue.SetGeometry({0, 0, 300, 13});
  BinaryPositionCaption.SetCaption("Position:");
  BinaryValueCaption.SetCaption("Value:");
  HexValueCaption.SetCaption("HEX:");
  BinaryPositionPanel.SetVisible(false);
  // Floating and hidden. DisplayPosition moves it to 35 right and 85 below the mouse and shows it
  // while the column under the mouse is not negative.
  BinaryPositionPanel.SetAlign(tk::Align::kFloat);
  SpecialDelimiterLabel.SetCaption("Delimiter");
  // All of these start hidden. Of them, BinaryFieldPanel and BinaryViewPanel are hidden again on
  // every open, and PagePositionPanel on every mouse move over the field name list.
  for (tk::Control* c : std::initializer_list<tk::Control*>{
           &DelimiterGroup, &TagTextLabel, &TagTextIn, &SpecialDelimiterLabel,
           &SpecialDelimiterInputBox, &DelimChoice, &FormLengthLabel2, &FormLengthInputBox,
           &PageNotes, &PagePositionPanel, &BinaryViewPanel, &BinaryRecordSizeLabel,
           &BinaryRecordSize, &BinaryFieldPanel, &RowSelectedPanel, &PageLengthGroupBox,
           &DataLocationGroupBox}) {
    c->SetVisible(false);
  }
  // DisplayInputClick enables this again once PagesRead is above 1.
  PrevPage.SetEnabled(false);
}

}  // namespace vt
