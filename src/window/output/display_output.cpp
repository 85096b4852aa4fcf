// The output refresh: DisplayOutput, FillOutput, the record view and the per-field options.
#include <string>

#include "output/generated_sources.h"
#include "strings/edit.h"
#include "strings/fixed_text.h"
#include "window/parse_view.h"

namespace vt {

namespace {

// At most this many characters of the output record are shown, starting at OutputRecordOffset.
constexpr std::size_t kImageLength = 100;

// Pairs a check box member with its flag bit, so loading in ShowSelectedFieldOptions and storing
// in StoreValuesClick walk one table and agree on which box owns which bit.
struct OptionBit {
  tk::CheckBox TParseView::*box;
  std::uint32_t bit;
};

// The check boxes whose state is one bit of the flag word.
constexpr OptionBit kOptionBoxes[] = {
    {&TParseView::NumericOutputBox, kFlagNumeric},
    {&TParseView::RemoveBlanksBox, kFlagRemoveBlanks},
    {&TParseView::DupIfBlank, kFlagDupIfBlank},
    {&TParseView::NumLdgZero, kFlagLeadingZeros},
    {&TParseView::DeDup, kFlagDeDup},
    {&TParseView::SkipIfNull, kFlagSkipIfNull},
    {&TParseView::Div100, kFlagDiv100},
    {&TParseView::Mult100, kFlagMult100},
    {&TParseView::Round, kFlagRound},
    {&TParseView::RightJustify, kFlagRightJustify},
};

// The same pairing for radio buttons; on load a set bit checks its button, while a clear bit
// leaves the button as the defaults left it.
struct OptionRadio {
  tk::RadioButton TParseView::*button;
  std::uint32_t bit;
};

// The radio buttons of the case and numeric groups that stand for one bit.
constexpr OptionRadio kOptionRadios[] = {
    {&TParseView::UpperCaseConversion, kFlagUpperCase},
    {&TParseView::LowerCaseConversion, kFlagLowerCase},
    {&TParseView::ProperCaseConversion, kFlagProperCase},
    {&TParseView::SoundexConversion, kFlagSoundex},
    {&TParseView::HexConversion, kFlagHex},
    {&TParseView::ScientificConversion, kFlagScientific},
    {&TParseView::FullButton, kFlagSkipWhenFull},
};

}  // namespace

int TParseView::SelectedOutputFieldNumber() const {
  const int item = OutputFieldNamesListBox.ItemIndex();
  // Returns a 1-based output field number, or 0 when nothing is selected or the row lies past
  // OutputFieldsInUse(); row 2 gives field 3.
  if (item < 0 || item >= OutputFieldsInUse()) return 0;
  return item + 1;
}

OutputFormat TParseView::ChosenOutputFormat() const {
  // The first checked button in this order wins; with none checked the format is comma-delimited.
  if (ClipOut.Checked()) return OutputFormat::kClipboard;
  if (TabDelimitedOutputButton.Checked()) return OutputFormat::kTab;
  if (SpecialDelimitedOutputButton.Checked()) return OutputFormat::kSpecial;
  if (FixedFormatOutputButton.Checked()) return OutputFormat::kFixed;
  if (DbaseOutputButton.Checked()) return OutputFormat::kDbase;
  if (WordPerfect.Checked()) return OutputFormat::kWordPerfect;
  if (XML.Checked()) return OutputFormat::kXml;
  return OutputFormat::kComma;
}

BuildRequest TParseView::GatherBuildRequest() {
  BuildRequest r;
  const OutputFormat format = ChosenOutputFormat();
  const std::string delimiter = DelimiterOf(format, OutputSpecialDelimiterEditBox.Text());
  // The layout is rebuilt only when missing or when the format or delimiter has changed, so
  // repeated refreshes reuse one layout.
  if (!PreviewLayout || PreviewLayout->Format() != format ||
      PreviewLayout->FieldDelimiter() != delimiter) {
    PreviewLayout = MakeRecordLayout(format, this, OutputSpecialDelimiterEditBox.Text());
  }
  // The request only borrows the layout; PreviewLayout keeps ownership, so the writer pointer
  // stays valid only while PreviewLayout is not replaced.
  r.writer = PreviewLayout.get();
  r.xml_translate = XMLTranslate.Checked();
  r.strip_accents = StripAccents.Checked();
  r.strip_tags = StripTags.Checked();
  r.city_in_street = CityInStreetState != 0;
  r.filter = Filter.Checked();
  r.select_type = SelectType.ItemIndex();
  r.filter_text = FilterText.Text();
  r.interleave_index = InterLeaf.ItemIndex();
  r.dbase_input_active = DbaseInputActive != 0;
  r.dbase_field_types = DbaseFieldTypes;
  r.genders = this;
  r.gender_from_title = GenderFromTitle.Checked();
  StreetAddressOrder& street = r.street_order;
  // Each street position comes from the matching radio group, so PositionGroups needs at least as
  // many groups as positions has entries; the same holds for NamePGroups and NameOGroups below.
  for (std::size_t i = 0; i < street.positions.size(); ++i)
    street.positions[i] = PositionGroups[i]->ItemIndex();
  street.use_default_suite = UseDefaultSuite.Checked();
  street.default_suite = SuiteDesignatorOut.Text();
  PersonNameOptions& name = r.name_options;
  for (std::size_t i = 0; i < name.incoming.size(); ++i) {
    name.incoming[i] = NamePGroups[i]->ItemIndex();
    name.standard[i] = NameOGroups[i]->ItemIndex();
  }
  name.guess_title = GuessTitle.Checked();
  name.male_title = MaleTitleIn.Text();
  name.female_title = FemaleTitleIn.Text();
  name.joint_title = JointTitleIn.Text();
  name.default_title = DefaultTitleIn.Text();
  // Options held on other sheets are added last.
  GatherSheetOptions(r);
  return r;
}

void TParseView::FillOutputClick() {
  // The view is passed as each of its table bases: word lists read-only, input and output tables
  // writable.
  BuildOutputRecord(GatherBuildRequest(), static_cast<const WordLists&>(*this),
                    static_cast<InputTables&>(*this), static_cast<OutputTables&>(*this));
  // In a batch run only the record is built; the sheets are not redrawn.
  if (BatchRun != 0) return;
  DisplayParserSheets();
  DisplayGenderSheet();
  ShowBuiltSources();
  RefillWordLists();
}

void TParseView::ShowOutputRecordImage() {
  std::string image;
  // A negative offset counts as 0 and an offset at or past the end shows an empty image; a
  // 250-character record at offset 200 shows its last 50 characters.
  const auto offset = static_cast<std::size_t>(std::max(OutputRecordOffset, 0));
  if (offset < OutputRecord.size()) image = OutputRecord.substr(offset, kImageLength);
  MarkTabs(image);
  OutputRecordLabel.SetCaption(image);
  // The size label gives the whole record length, not just the part shown.
  OutputSizeLabel.SetCaption(std::to_string(OutputRecord.size()) + " chars ->");
}

void TParseView::FillParsedItems() {
  // The scroll position is saved because Clear resets it.
  const int top = ParsedItemNames.TopIndex();
  ParsedItemNames.Clear();
  ParsedItemValues.Clear();
  // Rows run from kEmptyField up to the first source with no name, so source k sits at list row k
  // - kEmptyField.
  for (int k = kEmptyField; k < kGeneratedSourceCount && !GeneratedSourceName(k).empty(); ++k) {
    ParsedItemNames.Add(std::string(GeneratedSourceName(k)));
    ParsedItemValues.Add(GeneratedSourceValues[static_cast<std::size_t>(k)]);
  }
  ParsedItemNames.SetTopIndex(top);
  ParsedItemValues.SetTopIndex(top);
}

void TParseView::ShowRunRecord() {
  // Only values change from one run record to the next, so names and the field list are left
  // alone.
  RefreshOutputValues();
  ShowOutputRecordImage();
  // The lists of a sheet are filled while it is in front, as DisplayOutput fills them.
  if (PageControl.ActivePage() == &OutputConfiguration) {
    FillParsedItems();
    const int field = OutputFieldNamesListBox.ItemIndex() + 1;
    if (field >= 0 && field < kSlots)
      OutputFieldContents.SetText(OutputFieldValues[static_cast<std::size_t>(field)]);
  }
  ShowConversionResults();
  DisplayCombo.Click();
  // DisplayDates less what no run changes: the names, the slots' fields and today's date (which
  // the run reads again when the day changes).
  FillDateValues();
}

// Tells the run which generated sources the screen needs kept current: all of them while the
// output sheet is in front, otherwise only the fixed ranges below.
SourceSet TParseView::RunRecordSources() const {
  // The Parser Generated Fields list shows them all.
  if (PageControl.ActivePage() == &OutputConfiguration) return SourceSet().set();
  // The conversion grid and panel, the combinations and the Date sheet's lists show these.
  static const SourceSet kShownElsewhere = [] {
    // The set is built once, on the first call, and reused; each range is inclusive, so kDate1 to
    // kJulianDate4 takes every source numbered between them.
    SourceSet shown;
    auto show = [&shown](int first, int last) {
      for (int k = first; k <= last; ++k) shown.set(static_cast<std::size_t>(k));
    };
    show(kCombination1, kCombination4);
    show(kConvert1, kConvert4);
    show(kDate1, kJulianDate4);
    return shown;
  }();
  return kShownElsewhere;
}

void TParseView::RefreshOutputValues() {
  OutputFieldsListBox.Clear();
  // Output fields are 1-based; slot 0 is never listed.
  for (int n = 1; n <= OutputFieldsInUse(); ++n)
    OutputFieldsListBox.Add(OutputFieldValues[static_cast<std::size_t>(n)]);
}

void TParseView::ShowNumericGroup(bool numeric) {
  // A numeric field shows the numeric conversions in place of the case ones, and the blanks box
  // caption changes to match.
  CaseConversionGroup.SetVisible(!numeric);
  NumericConversionGroup.SetVisible(numeric);
  RemoveBlanksBox.SetCaption(numeric ? "Zero blanks" : "Trim blanks");
}

void TParseView::ShowSelectedFieldOptions(int n) {
  const auto slot = static_cast<std::size_t>(n);
  const std::uint32_t flags = OutputFieldFlags[slot];
  const int width = OutputFieldWidths[slot];
  const bool dbase = DbaseOutputButton.Checked();
  // While this flag is set the option click handlers return at once, so checking boxes here does
  // not store half-loaded controls back into the field.
  ShowingFieldOptions = true;
  // Defaults come first; a set radio bit below then checks its own button, and a group with no bit
  // set keeps its default.
  NoCaseConversion.SetChecked(true);
  DecimalConversion.SetChecked(true);
  for (const OptionBit& option : kOptionBoxes)
    (this->*option.box).SetChecked((flags & option.bit) != 0);
  for (const OptionRadio& option : kOptionRadios) {
    if (flags & option.bit) (this->*option.button).SetChecked(true);
  }
  // Empty stands when the skip-when-full bit is clear.
  if (!(flags & kFlagSkipWhenFull)) EmptyButton.SetChecked(true);
  FieldTypeLabel.SetCaption("");
  // The dBase date and logic buttons reflect the field's bits only under dBase output; in other
  // formats they are unchecked and hidden while the stored bits stay as they are.
  if (flags & kFlagDbaseDate && dbase) DbaseDateButton.SetChecked(true);
  if (!(flags & kFlagDbaseDate && dbase)) DbaseDateButton.SetChecked(false);
  if (flags & kFlagDbaseLogic && dbase) DbaseLogicButton.SetChecked(true);
  if (!(flags & kFlagDbaseLogic && dbase)) DbaseLogicButton.SetChecked(false);
  // The date button can be changed only for a field fed by a date source.
  DbaseDateButton.SetEnabled((flags & kFlagDateSource) && dbase);
  DbaseDateButton.SetVisible(dbase);
  DbaseLogicButton.SetVisible(dbase);
  // LOGIC shows whenever the bit is set, even outside dBase output.
  if (flags & kFlagDbaseLogic) FieldTypeLabel.SetCaption("LOGIC");
  DecimalPlaces.SetText(std::string(TextOf(OutputFieldDecimals[slot])));
  // A width of 0 or less is free width and shows as VAR; the leading-zero and right-justify boxes
  // are shown only for a fixed width.
  OutputWidthEditBox.SetText(width <= 0 ? "VAR" : std::to_string(width));
  NumLdgZero.SetVisible((flags & kFlagNumeric) && width > 0);
  RightJustify.SetVisible(width > 0);
  ShowNumericGroup((flags & kFlagNumeric) != 0);
  ShowingFieldOptions = false;
}

void TParseView::DisplayOutputClick() {
  // The parsed list's scroll position is kept across the refill below.
  const int parsed_top = ParsedItemNames.TopIndex();
  const int count = OutputFieldsInUse();
  OutputFieldsCount.SetCaption(std::to_string(count));
  for (int n = 1; n <= count; ++n) {
    const auto slot = static_cast<std::size_t>(n);
    // Each field without a source gets a default name and the Empty Field source: field 3 becomes
    // "Output3" with source -kEmptyField, so later refreshes skip it.
    if (OutputFieldSource[slot] != 0) continue;
    CopyText(OutputFieldNameTable[slot], "Output" + std::to_string(n));
    OutputFieldSource[slot] = -kEmptyField;
  }
  DisplayDates.Click();
  // The selection is read before the lists are cleared, since Clear loses it, and is put back at
  // the end.
  const int sel = OutputFieldNamesListBox.ItemIndex();
  OutputFieldsListBox.Clear();
  OutputFieldNamesListBox.Clear();
  // FillOutput rebuilds the record and the values that the lists below read.
  FillOutput.Click();

  const bool on_output = PageControl.ActivePage() == &OutputConfiguration;
  if (on_output) FillParsedItems();
  ParsedItemNames.SetTopIndex(parsed_top);
  ParsedItemValues.SetTopIndex(parsed_top);

  RefreshOutputValues();
  for (int n = 1; n <= count; ++n)
    OutputFieldNamesListBox.Add(
        std::string(TextOf(OutputFieldNameTable[static_cast<std::size_t>(n)])));

  // List row sel is output field sel + 1.
  const int field = sel + 1;
  const bool in_table = field >= 0 && field < kSlots;
  if (on_output && in_table) {
    const auto slot = static_cast<std::size_t>(field);
    RenameEditBox.SetText(std::string(TextOf(OutputFieldNameTable[slot])));
    OutputFieldContents.SetText(OutputFieldValues[slot]);
    DefaultValueEditBox.SetText(std::string(TextOf(OutputFieldDefaults[slot])));
    // Source sign: positive is a 1-based input field number, negative is a generated source
    // number, 0 is none.
    const int source = OutputFieldSource[slot];
    if (source == 0) {
      InputFieldNamesListBox.SetItemIndex(-1);
      ParsedItemNames.SetItemIndex(-1);
    } else if (source > 0) {
      InputFieldNamesListBox.SetItemIndex(source - 1);
      ParsedItemNames.SetItemIndex(-1);
    } else {
      InputFieldNamesListBox.SetItemIndex(-1);
      // The list starts at "Empty Field", which stays unselected.
      if (source < -kEmptyField) ParsedItemNames.SetItemIndex(-source - kEmptyField);
    }
  }
  // The options are loaded here so that the store below writes back what was just shown.
  if (sel >= 0 && on_output && in_table) ShowSelectedFieldOptions(field);

  ShowOutputRecordImage();
  DisplayCombo.Click();
  DisplayDates.Click();
  // Only controls that show this field's options may be stored back into it: off the output
  // sheet they still show an older state, and a loaded flag word would be overwritten.
  if (sel >= 0 && on_output && in_table) StoreValues.Click();
  // Re-selecting restores the row lost when the list was cleared.
  OutputFieldNamesListBox.SetItemIndex(sel);
  if (OutputFieldNamesListBox.Enabled()) OutputFieldNamesListBox.SetFocus();
}

void TParseView::OutputRecordScrollBarChange() {
  const auto length = static_cast<std::int64_t>(OutputRecord.size());
  // The scroll position is taken as a percentage of the record length, computed in 64 bits: length
  // 250 at position 40 gives offset 100.
  OutputRecordOffset = static_cast<std::int32_t>(length * OutputRecordScrollBar.Position() / 100);
  ShowOutputRecordImage();
}

void TParseView::OutputRecordPanelMouseMove(int x, int /*y*/) {
  OutputPositionLabel.SetVisible(true);
  OutputPosition.SetVisible(true);
  // YardStick's width serves as one character's width; the floor of 1 keeps the division defined.
  const int unit = std::max(YardStick.Geometry().width, 1);
  // The column is 1-based: x 20 with unit 8 and offset 100 gives 2 + 100 + 1 = 103.
  OutputPosition.SetCaption(std::to_string(x / unit + OutputRecordOffset + 1));
}

void TParseView::StoreValuesClick() {
  const int n = SelectedOutputFieldNumber();
  // Nothing is stored with no field selected or while ShowSelectedFieldOptions is loading the
  // controls.
  if (n == 0 || ShowingFieldOptions) return;
  const auto slot = static_cast<std::size_t>(n);
  std::uint32_t flags = OutputFieldFlags[slot];
  // Sets or clears one bit; unlike loading, a clear box or radio button clears its bit here.
  auto set = [&flags](bool on, std::uint32_t bit) { flags = on ? (flags | bit) : (flags & ~bit); };
  for (const OptionBit& option : kOptionBoxes) set((this->*option.box).Checked(), option.bit);
  for (const OptionRadio& option : kOptionRadios) set((this->*option.button).Checked(), option.bit);
  // The dBase date bit is set whenever the button is checked but cleared only under dBase output,
  // so a field keeps the bit while the button is hidden in other formats; the logic bit always
  // follows its button.
  if (DbaseDateButton.Checked()) flags |= kFlagDbaseDate;
  if (!DbaseDateButton.Checked() && DbaseOutputButton.Checked()) flags &= ~kFlagDbaseDate;
  set(DbaseLogicButton.Checked(), kFlagDbaseLogic);
  OutputFieldFlags[slot] = flags;
  // Keeps one of Full and Empty checked.
  if (!FullButton.Checked()) EmptyButton.SetChecked(true);
}

void TParseView::FieldOptionClick() {
  if (ShowingFieldOptions) return;
  // Stores the controls, rebuilds the record and refreshes the value list, the selected field's
  // contents and the record image, without the full DisplayOutput refresh.
  StoreValues.Click();
  OutputFieldsListBox.Clear();
  FillOutput.Click();
  RefreshOutputValues();
  if (OutputFieldNamesListBox.Enabled()) OutputFieldNamesListBox.SetFocus();
  const int n = SelectedOutputFieldNumber();
  if (n != 0) OutputFieldContents.SetText(OutputFieldValues[static_cast<std::size_t>(n)]);
  ShowOutputRecordImage();
}

void TParseView::NumericOutputBoxClick() {
  if (ShowingFieldOptions) return;
  // A numeric field drops any case conversion before the store, so no case bit is saved with it.
  if (NumericOutputBox.Checked()) NoCaseConversion.SetChecked(true);
  ShowNumericGroup(NumericOutputBox.Checked());
  FieldOptionClick();
}

void TParseView::CaseConversionGroupClick() {
  if (ShowingFieldOptions) return;
  FieldOptionClick();
  // /100 and x100 together cancel out; the stored word keeps both until the next store.
  if (Div100.Checked() && Mult100.Checked()) {
    Div100.SetChecked(false);
    Mult100.SetChecked(false);
  }
}

void TParseView::DupIfBlankClick() {
  if (ShowingFieldOptions) return;
  StoreValues.Click();
  // A blank-duplication change redraws everything.
  DisplayOutput.Click();
}

void TParseView::SkipIfNullClick() {
  if (ShowingFieldOptions) return;
  // Skip-if-null only stores; nothing is redrawn.
  StoreValues.Click();
}

}  // namespace vt
