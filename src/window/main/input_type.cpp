// Choosing the input type: the controls of each type and the restart of the input.
#include <cstdlib>

#include "input/ebcdic.h"
#include "input/fixed_fields.h"
#include "input/type_guess.h"
#include "window/parse_view.h"

namespace vt {

namespace {

// Length of the marker line that is refilled with ':' for types that are not fixed, binary or page
// input.
constexpr std::size_t kMarkerLength = 32767;

// Gives every control in the list the same visibility, so each group of controls that belongs to
// one input type is shown or hidden together.
void ShowAll(std::initializer_list<tk::Control*> controls, bool visible) {
  for (tk::Control* c : controls) c->SetVisible(visible);
}

}  // namespace

// Resets the field lists and counters, shows the controls of whichever type button is checked, and
// reopens the input. It then clicks that type's own parse handler, and finally refreshes the
// output. The counters are reset before the handler is clicked, so the handler starts from record
// 0.
void TParseView::InputTypeClick() {
  for (tk::ListBox* list : {&InputFieldsListBox, &InputFieldNamesListBox, &OutputFieldsListBox,
                            &OutputFieldNamesListBox}) {
    list->Clear();
  }
  // The count says what the lists show until a cut fills them again.
  InputFieldTotal = 0;
  InputCountLabel.SetCaption("0");
  // The tag controls show only for tagged data, and the blank-lines page option only when no tag
  // text is used.
  ShowAll({&HTMLTableCheckBox, &DefineTagsGroupBox, &WebFindLabel}, TaggedData.Checked());
  ShowAll({&TagTextLabel, &TagTextIn, &VFC}, TagTextButton.Checked());
  BlankLinesPage.SetVisible(!TagTextButton.Checked());
  const bool page_break_found =
      TagTextButton.Checked() || BlankLinesPage.Checked() || FormFeedButton.Checked();
  if (page_break_found && LoadingPreferences == 0) {
    // One band covering the whole page until the user marks the bands.
    FormLength = 99;
    PageDataFirstLine = 1;
    PageBandHeight = 99;
    PageFooterLine = 99;
    PageFooterLabel.SetCaption("99");
  }
  if (page_break_found) DataBandLabel.SetCaption(std::to_string(PageBandHeight));

  const bool page = PageInputButton.Checked();
  const bool fixed = FixedInputButton.Checked();
  // Page input leaves the marker line alone, because choosing a page line rebuilds it. Other
  // untyped input gets a marker line of ':' only, which carries no dividers.
  if (fixed || BinaryInput.Checked()) {
    // The dividers kept from before cut the record again, so they are shown again.
    ShowRowZeroMarks();
  } else if (!page) {
    MarkerLine.assign(kMarkerLength, ':');
    InputRecordMarkerLabel.SetCaption(RecordView(MarkerLine, InputLineOffset, false));
  }
  const bool fixed_length = FixedLengthButton.Checked();
  ShowAll({&FormLengthInputBox, &FormLengthLabel2}, fixed_length);
  // The box gets the focus only while the page-length group is visible.
  if (fixed_length && PageLengthGroupBox.Visible()) FormLengthInputBox.SetFocus();

  ReopenTextInput();
  RecordNumber = 0;
  PrevButton.SetEnabled(false);  // nothing lies before the first record
  PagesRead = 0;
  PageLinePending = 0;
  // The page controls and the page tab follow the page button.
  ShowAll({&PageLengthGroupBox, &DataLocationGroupBox, &PageNotes}, page);
  PageInputTab.SetEnabled(page);
  PageInputTab.SetTabVisible(page);
  // Page input takes no field names from the first record. The box is also unchecked so that a
  // hidden check does not linger.
  if (page) {
    TakeFirstRecordAsFieldName.SetVisible(false);
    TakeFirstRecordAsFieldName.SetChecked(false);
  } else {
    // Next can be used only while the input is still open.
    NextButton.SetEnabled(InputClosed == 0);
    ShowAll({&FormLengthLabel2, &FormLengthInputBox}, false);
  }
  // Addresses are found by the search of a tagged page; input not searched has none.
  if (!page || !TaggedData.Checked()) {
    for (std::string& found : WebEmails) found.clear();
    for (std::string& found : WebUrls) found.clear();
  }

  // Tab input shares the special parser, with the delimiter set to a tab first.
  if (DelimitedInputButton.Checked()) {
    TakeFirstRecordAsFieldName.SetVisible(true);
    ParseInputLine.Click();
  } else if (TabInputButton.Checked()) {
    TakeFirstRecordAsFieldName.SetVisible(true);
    InputDelimiter[0] = '\t';
    SpecialParse.Click();
  } else if (WebFormInput.Checked()) {
    WebForm.Click();
  }

  if (fixed) {
    TakeFirstRecordAsFieldName.SetVisible(false);
    TakeFirstRecordAsFieldName.SetChecked(false);
    ShowAll({&TabInstructionLabel, &TabInstructionLabel2}, true);
    // atoi gives 0 for a caption that is not a number, so the division panel then stays hidden.
    if (std::atoi(FieldNumberLabel.Caption().c_str()) > 0) PanelLineDivision.SetVisible(true);
    InputRecordMarkerLabel.SetEnabled(true);
  } else {
    ShowAll({&TabInstructionLabel, &TabInstructionLabel2, &PanelLineDivision}, false);
    InputRecordMarkerLabel.SetEnabled(false);
  }

  const bool special = SpecialInputButton.Checked();
  ShowAll({&DelimiterGroup, &SpecialDelimiterLabel, &SpecialDelimiterInputBox, &DelimChoice},
          special);
  if (special) {
    TakeFirstRecordAsFieldName.SetVisible(true);
    SpecialDelimiterInputBox.SetFocus();
    // The list item is the delimiter's byte value minus one: a tab (9) selects item 8. The
    // unsigned char cast keeps bytes above 127 from giving a negative index.
    DelimChoice.SetItemIndex(static_cast<unsigned char>(InputDelimiter[0]) - 1);
  }

  if (BinaryInput.Checked()) {
    // When the binary file cannot be opened, the web-form step and the output refresh below are
    // skipped.
    if (!OpenBinaryInput()) return;
  } else {
    // The data file is closed only when DbaseInputActive is 0.
    if (DbaseInputActive == 0) InputDataFile.Close();
    BinaryInputTab.SetEnabled(false);
    BinaryInputTab.SetTabVisible(false);
    ShowAll({&BinaryRecordSizeLabel, &BinaryRecordSize}, false);
  }
  // A web-form input line that ends in '!' moves straight on to the next record.
  if (WebFormInput.Checked() && !InputLine.empty() && InputLine.back() == '!') NextButton.Click();
  DisplayOutput.Click();
}

// Returns false when the input is closed or the file will not open. If the file will not open, it
// falls back to fixed input, reopens the text input and steps to the next record. On success it
// reads the first block for the header views, shows the binary tab, and disables every other type
// button.
bool TParseView::OpenBinaryInput() {
  if (InputClosed != 0) return false;  // the type is chosen; there is nothing to read
  BinaryInputTab.SetEnabled(true);
  BinaryInputTab.SetTabVisible(true);
  TakeFirstRecordAsFieldName.SetVisible(false);
  TakeFirstRecordAsFieldName.SetChecked(false);
  InputTextStream.Close();
  PageLinePending = 0;
  RecordNumber = 0;
  PagesRead = 0;
  if (!InputDataFile.Open(InputFileName)) {
    FixedInputButton.SetChecked(true);
    ReopenTextInput();
    NextButton.Click();
    return false;
  }
  BinaryRecordSize.SetText(std::to_string(BinaryRecordLength));
  BinaryHeaderSizeIn.SetText(std::to_string(BinaryHeaderSize()));
  // The buffer is zero-filled first, so a short read leaves zeros past the file's end.
  // StartOfFileFull is 1 only when a whole kStartBlockSize was read.
  StartOfFileBuffer.fill('\0');
  StartOfFileFull =
      InputDataFile.Read(StartOfFileBuffer.data(), kStartBlockSize) == kStartBlockSize ? 1 : 0;
  // The translation covers the whole block, including any zero padding.
  if (EbcdicIn.Checked()) TranslateEbcdicToAscii(StartOfFileBuffer.data(), kStartBlockSize);
  RefillByteViews(BinaryHeaderList, BinaryHeaderList);
  BinaryRecords.Clear();
  // The start block was only a sample, so reading goes back to the file's first byte.
  InputDataFile.Seek(0);
  ShowAll({&TabInstructionLabel, &TabInstructionLabel2}, true);
  InputRecordMarkerLabel.SetEnabled(true);
  ShowAll({&BinaryRecordSizeLabel, &BinaryRecordSize}, true);
  for (tk::RadioButton* b : {&DelimitedInputButton, &TabInputButton, &SpecialInputButton,
                             &FixedInputButton, &WebFormInput, &PageInputButton, &DbaseInput}) {
    b->SetEnabled(false);
  }
  PageControl.SetActivePage(&BinaryInputTab);
  LowHint.SetVisible(false);
  InstructionHints.SetLines(
      {"Many binary files consist of two main parts. The first part is a header block giving "
       "information about the file (some files have no header block).  The next part is a series "
       "of identically formatted data blocks. This tab allows you to skip the header block and "
       "extract the data.  You need to identify the file structure by trial and error using the "
       "binary file image in the upper panel, until a logical file structure is seen in the "
       "lower panel. Then define fields by clicking below the input line image."});
  InstructionHints.SetVisible(LargeHints.Checked());
  if (LoadingPreferences == 0) {
    // Fields 1 to 98 get type bits 1, unless preferences are loading and supply their own.
    for (int f = 1; f <= 98; ++f) BinaryTypeBits(f) = 1;
  }
  return true;
}

}  // namespace vt
