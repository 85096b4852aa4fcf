// The layout table of the Output, Combo and Misc sheets.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

// The output fields beside the parsers' fields; the selected field's options; the format.
constexpr Place kOutputSheet[] = {
    {"OutputFieldsGroup", 0, 0, 1, 1, Fit::kTop},
    {"ParsedItemsGroup", 0, 1, 1, 1, Fit::kTop},
    // The cover takes no room of its own: it lies behind the options.
    {"FieldOptionsGroup", 1, 0, 1, 1, Fit::kTop},
    {"CoverFieldPanel", 1, 0, 1, 1, Fit::kTop},
    {"OutputFormatGroupBox", 2, 0, 3, 1, Fit::kTop},
    {"AppendFile", 2, 1},
    {"OutputFieldNames", 3, 1},
    {"Limit1000", 4, 1},
};
constexpr int kOutputSheetBands[] = {1, 2};

// The names beside their values, the buttons in a column beside them, the count under them.
constexpr Place kOutputFieldsGroup[] = {
    {"OutputFieldNamesListBox", 0, 0, 5, 1, Fit::kTop},
    {"OutputFieldsListBox", 0, 1, 5, 1, Fit::kTop},
    {"ClearOutput", 0, 2, 1, 1, Fit::kFill},
    {"CloneButton", 1, 2, 1, 1, Fit::kFill},
    {"AddFieldButton", 2, 2, 1, 1, Fit::kFill},
    {"InsertFieldButton", 3, 2, 1, 1, Fit::kFill},
    {"DeleteFieldButton", 4, 2, 1, 1, Fit::kFill},
    {"OutputFieldsCount", 5, 0, 1, 1, Fit::kRight},
    {"OutputCountUnit", 5, 1},
};

constexpr Place kParsedItemsGroup[] = {
    {"ParsedItemNames", 0, 0, 1, 1, Fit::kTop},
    {"ParsedItemValues", 0, 1, 1, 1, Fit::kTop},
};

// The case or the numeric conversion (one at a time, in the same cells) over the field's value,
// name, default, width and options; a button that points at a box stands beside it.
constexpr Place kFieldOptionsGroup[] = {
    {"CaseConversionGroup", 0, 0, 1, 1, Fit::kTop},
    {"NumericConversionGroup", 0, 0, 1, 1, Fit::kTop},
    {"FieldValueLabel", 1, 0},
    {"OutputFieldContents", 1, 1},
    {"RenameEditBox", 1, 2},
    {"RenameFieldButton", 1, 3, 1, 1, Fit::kFill},
    {"DefaultButton", 2, 0, 1, 1, Fit::kFill},
    {"DefaultValueEditBox", 2, 1},
    {"FieldWidthButton", 2, 2, 1, 1, Fit::kFill},
    {"OutputWidthEditBox", 2, 3},
    {"DecimalsLabel", 3, 0},
    {"DecimalPlaces", 3, 1},
    {"NumericOutputBox", 3, 2},
    {"FieldTypeLabel", 3, 3},
    // "Trim blanks" becomes "Zero blanks" for a number: the cell keeps its width.
    {"RemoveBlanksBox", 4, 0, 1, 1, Fit::kFill},
    {"DupIfBlank", 4, 1},
    {"DeDup", 4, 2},
    {"RightJustify", 4, 3},
    {"SkipIfNull", 5, 0},
    {"SkipWhenGroup", 5, 1, 1, 2},
};
constexpr int kFieldOptionsBands[] = {1};

constexpr Place kCaseConversionGroup[] = {
    {"NoCaseConversion", 0, 0},     {"UpperCaseConversion", 0, 1}, {"LowerCaseConversion", 0, 2},
    {"ProperCaseConversion", 0, 3}, {"SoundexConversion", 0, 4},   {"DbaseDateButton", 0, 5},
    {"DbaseLogicButton", 0, 6},     {"CaseOptions", 0, 7},
};

constexpr Place kNumericConversionGroup[] = {
    {"DecimalConversion", 0, 0},
    {"HexConversion", 0, 1},
    {"ScientificConversion", 0, 2},
    {"Div100", 0, 3},
    {"Mult100", 0, 4},
    {"Round", 0, 5},
    {"NumLdgZero", 0, 6},
};

constexpr Place kSkipWhenGroup[] = {{"EmptyButton", 0, 0}, {"FullButton", 0, 1}};

constexpr Place kOutputFormatGroupBox[] = {
    {"DelimitedOutputButton", 0, 0},
    {"TabDelimitedOutputButton", 0, 1},
    {"SpecialDelimitedOutputButton", 0, 2},
    {"OutputSpecialDelimiterEditBox", 0, 3},
    {"FixedFormatOutputButton", 1, 0},
    {"DbaseOutputButton", 1, 1},
    {"WordPerfect", 1, 2},
    {"XML", 2, 0},
    {"ClipOut", 2, 1},
};

// The plug-in; the components of the four combinations, a row of each list per combination;
// their names, values and dividers; the divider being edited.
constexpr Place kComboSheet[] = {
    {"EvalCheckBox", 0, 0},
    {"UsePlugIn", 0, 1},
    {"PlugInProgLabel", 0, 2},
    {"PlugInProg", 0, 3},
    {"PlugInFileLabel", 1, 0, 1, kToEdge},
    {"ComboRowsLabel", 2, 0, 1, kToEdge},
    {"ComboIn1", 3, 0, 1, 1, Fit::kTop},
    {"ComboIn2", 3, 1, 1, 1, Fit::kTop},
    {"ComboIn3", 3, 2, 1, 1, Fit::kTop},
    {"ComboIn4", 3, 3, 1, 1, Fit::kTop},
    {"ComboIn5", 3, 4, 1, 1, Fit::kTop},
    {"ClearCombo", 3, 5, 1, 1, Fit::kTop},
    {"CombinationName", 4, 0, 1, 1, Fit::kTop},
    {"CombinationValue", 4, 1, 1, 1, Fit::kTop},
    {"ComboDiv1", 4, 2, 1, 1, Fit::kTop},
    {"ComboDiv2", 4, 3, 1, 1, Fit::kTop},
    {"ComboDiv3", 4, 4, 1, 1, Fit::kTop},
    {"ComboDiv4", 4, 5, 1, 1, Fit::kTop},
    {"ComboDiv5", 4, 6, 1, 1, Fit::kTop},
    {"ComboDiv6", 4, 7, 1, 1, Fit::kTop},
    {"ComboDivLabel", 5, 0},
    {"ComboDivEnter", 5, 1},
    {"ComboDivLabel2", 5, 2, 1, kToEdge},
    {"ConvButton", 6, 0},
};
constexpr int kComboSheetBands[] = {2, 4, 5, 6};

// The record filter beside the XML and input options; the block files; the unit conversion
// grid, and its details under it.
constexpr Place kMiscSheet[] = {
    {"FilterGroup", 0, 0, 5, 1, Fit::kTop},
    {"XMLTranslate", 0, 1, 1, 2},
    {"StripTags", 1, 1, 1, 2},
    {"OmitControlChar", 2, 1, 1, 2},
    {"XMLTableLabel", 3, 1},
    {"XMLTableName", 3, 2},
    {"XMLRecordLabel", 4, 1},
    {"XMLRecordName", 4, 2},
    {"BlockFilesGroup", 5, 0, 1, 1, Fit::kTop},
    {"Conv", 6, 0, 1, 1, Fit::kTop},
    {"ConversionPanelShow", 6, 1, 1, 1, Fit::kTop},
    {"ConversionPanel", 7, 0, 1, kToEdge, Fit::kTop},
};
constexpr int kMiscSheetBands[] = {5, 6};

constexpr Place kFilterGroup[] = {
    {"Filter", 0, 0},     {"FilterSourceName", 0, 1}, {"SelectType", 1, 0, 2, 1, Fit::kTop},
    {"FilterText", 1, 1}, {"MiscSkipLabel", 2, 1},
};

constexpr Place kBlockFilesGroup[] = {
    {"HeaderBlockLabel", 0, 0},  {"HeaderBlockFile", 0, 1},  {"HeaderBlockFileBrowse", 0, 2},
    {"TrailerBlockLabel", 1, 0}, {"TrailerBlockFile", 1, 1}, {"TrailerBlockFileBrowse", 1, 2},
};

// The result slot and the unit type beside the unit lists under their headings; the rule's
// numbers; a value to try it on.
constexpr Place kConversionPanel[] = {
    {"ConvSelect", 0, 0, 2, 1, Fit::kTop},
    {"ConvType", 0, 1, 2, 1, Fit::kTop},
    {"ConvFromLabel", 0, 2, 1, 1, Fit::kFill},
    {"Label128", 0, 3, 1, 1, Fit::kFill},
    {"ConversionPanelXButton", 0, 4, 1, 1, Fit::kTop},
    {"ConvFrom", 1, 2, 1, 1, Fit::kTop},
    {"ConvTo", 1, 3, 1, 1, Fit::kTop},
    {"ConversionConstLabel", 2, 0},
    {"ConversionEditConst", 2, 1},
    {"ConversionMultLabel", 2, 2},
    {"ConversionEditMult", 2, 3},
    {"ConvSourceEdit", 3, 1},
    {"ConvResultLabel", 3, 2, 1, 2},
};
constexpr int kConversionPanelBands[] = {2};

constexpr GridLayout kLayouts[] = {
    {"OutputConfiguration", kOutputSheet, kOutputSheetBands},
    {"OutputFieldsGroup", kOutputFieldsGroup},
    {"ParsedItemsGroup", kParsedItemsGroup},
    {"FieldOptionsGroup", kFieldOptionsGroup, kFieldOptionsBands},
    {"CaseConversionGroup", kCaseConversionGroup},
    {"NumericConversionGroup", kNumericConversionGroup},
    {"SkipWhenGroup", kSkipWhenGroup},
    {"OutputFormatGroupBox", kOutputFormatGroupBox},
    {"CombineInputFields", kComboSheet, kComboSheetBands},
    {"MiscTab", kMiscSheet, kMiscSheetBands},
    {"FilterGroup", kFilterGroup},
    {"BlockFilesGroup", kBlockFilesGroup},
    {"ConversionPanel", kConversionPanel, kConversionPanelBands},
};

}  // namespace

std::span<const GridLayout> OutputSheetsLayout() {
  return kLayouts;
}

}  // namespace vt::gui
