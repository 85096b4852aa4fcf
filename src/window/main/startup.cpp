// Start-up and shut-down of the main window: buffers, paths, starting state, exit.
#include <new>

#include "output/gender_list_file.h"
#include "output/generated_sources.h"
#include "strings/fixed_text.h"
#include "window/delim_choice_names.h"
#include "window/parse_view.h"

namespace vt {

namespace {

// Each value string gets this capacity up front, so values up to 1300 characters fit without the
// string reallocating.
constexpr std::size_t kValueBuffer = 1300;
// MarkerLine is built this long and filled with colons, and the marker label shows a window of
// kMarkerView characters of it starting at InputLineOffset.
constexpr std::size_t kMarkerLength = 32767;
constexpr std::size_t kMarkerView = 1000;

// assign drops whatever the vector held and leaves count empty strings. A reserve that cannot get
// memory throws std::bad_alloc, which AllocateBuffers catches.
void Allocate(std::vector<std::string>& values, std::size_t count) {
  values.assign(count, std::string());
  for (std::string& value : values) value.reserve(kValueBuffer);
}

}  // namespace

// `what` changes before the input arrays are allocated, so the stop box names the array that
// failed. The output and generated-source arrays share the first message. Input values and names
// get kMaxFields + 1 entries, so indices 1..kMaxFields are valid, as TakeFirstRecordNames uses
// them.
bool TParseView::AllocateBuffers() {
  const char* what = "Can't allocate output array";
  try {
    Allocate(OutputFieldValues, kSlots);
    Allocate(GeneratedSourceValues, kGeneratedSlots);
    what = "Can't allocate input array";
    Allocate(InputFieldValues, kMaxFields + 1);
    InputFieldNames.assign(kMaxFields + 1, std::string());
  } catch (const std::bad_alloc&) {
    services().messages->Show(what, "Memory Allocation", tk::MessageStyle::kStop);
    return false;
  }
  return true;
}

// The buffers are allocated before anything that uses them. If allocation fails, the program is
// told to end with status 1 and the rest of the set-up is skipped.
void TParseView::FormCreate() {
  LineBreakMarker = "\x07";
  SetClientSize(ClientWidth(), 408);
  DelimChoiceNames.clear();
  DelimChoice.Clear();
  // There is one entry per character code 1..255, added to the name list and the combo box
  // together, so combo index i stands for code i + 1.
  for (int code = 1; code <= 255; ++code) {
    DelimChoiceNames.push_back(DelimChoiceName(code));
    DelimChoice.Add(DelimChoiceNames.back());
  }
  if (!AllocateBuffers()) {
    services().app->Terminate(1);  // nothing can work without the buffers
    return;
  }
  InterLeaf.SetItemIndex(0);

  // The command line is positional: input file, preference file, output file. A "*" as the input
  // name is taken as the clipboard in FormShow.
  if (!CommandLine.empty()) CmdInputFileName = CommandLine[0];
  if (CommandLine.size() >= 2) CmdPrefFileName = CommandLine[1];
  if (CommandLine.size() >= 3) CmdOutputFileName = CommandLine[2];

  // A non-empty override directory is used in place of the executable's or the default settings
  // folder.
  const std::string program_dir = ProgramDirOverride.empty() ? ExecutableDir() : ProgramDirOverride;
  const std::string settings_dir =
      SettingsDirOverride.empty() ? DefaultSettingsDir() : SettingsDirOverride;
  // This replaces the ProgramPaths part of the window as a whole. The help, plug-in and
  // gender-list paths used below come from it, so it must come first.
  static_cast<ProgramPaths&>(*this) = MakeProgramPaths(program_dir, settings_dir);
  SetHelpFile(HelpFilePath);
  PlugInFileLabel.SetCaption(PlugInTransferPath);

  NumericConversionGroup.SetLeft(192);
  TabListBox.SetLeft(360);
  Splash.SetLeft(60);
  DefineTagsGroupBox.SetLeft(0);
  DefineTagsGroupBox.SetTop(176);

  LoadGenderListFile(GenderListPath, *this);
}

// The starting state of the tables and the input side; Close Input File returns to it too.
void TParseView::ResetInputSide() {
  FormLength = 99;
  PagesRead = 0;
  OutputFieldCount = 0;
  RecordTerminator = "\r\n";
  InputFieldCounts.fill(0);

  for (std::size_t t = 0; t < TagTexts.size(); ++t) {
    CopyText(TagTexts[t], "");
    TagOccurrences[t] = 1;
  }
  // Zero means no record has been read, so the first Next shows record 1.
  RecordNumber = 0;
  // No input: no record, and nothing to step through or scroll until a file is open.
  InputLine.clear();
  BinaryRecordCopy.clear();
  for (std::string& value : InputFieldValues) value.clear();
  for (std::string& name : InputFieldNames) name.clear();
  NextButton.SetEnabled(false);
  PrevButton.SetEnabled(false);
  InputRecordScrollBar.SetEnabled(false);

  InputFieldNamesListBox.Clear();
  InputFieldsListBox.Clear();
  InputFieldTotal = 0;
  InputCountLabel.SetCaption("");
  InstructionHints.SetVisible(false);
  OutputFieldNamesListBox.SetEnabled(false);
  OutputFieldNamesListBox.SetItemIndex(-1);

  // InputLineOffset must lie between 0 and kMarkerLength; an offset past the end makes substr
  // throw std::out_of_range.
  MarkerLine.assign(kMarkerLength, ':');
  InputRecordMarkerLabel.SetCaption(
      MarkerLine.substr(static_cast<std::size_t>(InputLineOffset), kMarkerView));

  // Slot 0 is not touched. Each slot n from 1 gets the name "Output" + n, for example slot 3
  // becomes "Output3".
  for (int n = 1; n < kSlots; ++n) {
    const auto slot = static_cast<std::size_t>(n);
    CopyText(OutputFieldDecimals[slot], " ");
    CopyText(OutputFieldNameTable[slot], "Output" + std::to_string(n));
    OutputFieldDefaults[slot].fill('\0');
    OutputFieldWidths[slot] = 0;
    OutputFieldFlags[slot] = kFlagRemoveBlanks;
    OutputFieldSource[slot] = 0;
  }

  ParsedItemValues.Clear();
  ParsedItemNames.Clear();
  // The loop stops at the first generated source with an empty name. The value and name lists gain
  // one row per source, so they stay the same length and line up row by row.
  for (int k = kEmptyField; k < kGeneratedSourceCount && !GeneratedSourceName(k).empty(); ++k) {
    GeneratedSourceValues[static_cast<std::size_t>(k)].clear();
    ParsedItemValues.Add("");
    ParsedItemNames.Add(std::string(GeneratedSourceName(k)));
  }

  // Rows 1..4 get a space at positions 1..5, and rows 2..5 get a space at position 0. Row 1
  // position 0 and row 5 positions 1..5 keep what they held.
  for (int row = 1; row <= 4; ++row) {
    for (int position = 1; position <= 5; ++position)
      CopyText(CombinationDividers[row][position], " ");
  }
  for (int row = 2; row <= 5; ++row) CopyText(CombinationDividers[row][0], " ");
  DisplayDates.Click();

  LowHint.SetVisible(false);
  RowSelectedPanel.SetVisible(false);
  PanelLineDivision.SetVisible(false);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&InputRecordLabel, &InputRecordPanel,
                                                            &InputRecordMarkerLabel}) {
    c->SetColor(0xFFFFFF);
  }

  for (tk::RadioButton* b :
       {&DelimitedInputButton, &TabInputButton, &SpecialInputButton, &FixedInputButton,
        &WebFormInput, &PageInputButton, &BinaryInput, &DbaseInput}) {
    b->SetEnabled(false);
    b->SetChecked(false);
  }
}

void TParseView::FormShow() {
  FormLengthInUse = 0;
  BlankLineText.assign(255, ' ');
  CloneButton.SetVisible(false);

  // The input side is reset before the grid captions and the command-line open below, so those
  // start from the empty state.
  ResetInputSide();

  const char* const kColumn0[] = {"Function", "Convert1", "Convert2", "Convert3", "Convert4"};
  const char* const kColumn1[] = {"Source", "Combo1", "Combo2", "Combo3", "Combo4"};
  for (int row = 0; row < 5; ++row) {
    Conv.SetCell(0, row, kColumn0[row]);
    Conv.SetCell(1, row, kColumn1[row]);
  }
  Conv.SetCell(2, 0, "RESULT");
  Conv.SetCell(3, 0, "Constant");
  Conv.SetCell(4, 0, "Multiplier");

  for (int slot = 0; slot < kFirstSplitSlot; ++slot)
    SpecialSourceTable[kGenderSplitRow][static_cast<std::size_t>(slot)] = 0;
  for (auto& choice : ConversionChoices) choice.fill(-1);

  VersionLabel.SetCaption("v2.0f");
  PrefHist.Click();
  FirstRecordNameCount = 0;

  // A "*" input name is cleared after the clipboard open, so Open1 is never clicked with "*" as a
  // file name.
  if (CmdInputFileName == "*") {
    CmdInputFileName.clear();
    ClipIn.Click();
  }
  // A successful open disables Open1, so after a clipboard open this click does nothing.
  if (!CmdInputFileName.empty()) Open1.Click();
}

// Closing the window during a run cancels it: the run still reads the input, and closes its
// file with the epilogue before the program ends.
void TParseView::FormClose() {
  if (Locked()) {
    CancelOutputClick();
    return;
  }
  CloseInput();
}

// CloseInput also runs in FormClose, so it can be called twice when the window closes outside a
// run.
void TParseView::FormDestroy() {
  services().help->Quit(HelpFilePath);
  CloseInput();
}

void TParseView::Exit1Click() {
  if (Locked()) CancelOutputClick();  // the run closes its file before the end
  services().app->Terminate(0);
}

}  // namespace vt
