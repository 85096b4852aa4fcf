// The layout table of the Input, Page and Binary sheets.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

// The input type and its options; the options of one type share the cells of another's where
// the two are never shown together (a delimiter, the page length).
constexpr Place kInputSheet[] = {
    {"InputType", 0, 0, 3, 1, Fit::kTop},
    {"TakeFirstRecordAsFieldName", 0, 1, 1, 2},
    {"SkipBlankLines", 1, 1, 1, 2},
    {"ViewBinary", 2, 1, 1, 2},
    {"DelimiterGroup", 3, 0, 3, 1, Fit::kTop},
    {"PageLengthGroupBox", 3, 0, 3, 1, Fit::kTop},
    {"DataLocationGroupBox", 3, 1, 1, 2, Fit::kTop},
    {"TagTextLabel", 4, 1},
    {"TagTextIn", 4, 2},
    {"HTMLTableCheckBox", 5, 1},
    {"WebFindLabel", 5, 2},
    {"PageNotes", 6, 0, 1, kToEdge},
    {"BinaryViewPanel", 7, 0, 1, kToEdge, Fit::kTop},
};

// Eight controls in four rows of two, each cell used once; this grid fills the InputType place of
// the input sheet, which spans rows 0 to 2 of column 0 beside the three check boxes.
constexpr Place kInputType[] = {
    {"DelimitedInputButton", 0, 0}, {"WebFormInput", 0, 1},       {"TabInputButton", 1, 0},
    {"PageInputButton", 1, 1},      {"SpecialInputButton", 2, 0}, {"BinaryInput", 2, 1},
    {"FixedInputButton", 3, 0},     {"DbaseInput", 3, 1},
};

// The label and its box share row 0; DelimChoice spans both columns of row 1, under the two of
// them.
constexpr Place kDelimiterGroup[] = {
    {"SpecialDelimiterLabel", 0, 0},
    {"SpecialDelimiterInputBox", 0, 1},
    {"DelimChoice", 1, 0, 1, 2, Fit::kTop},
};

// Each of rows 0 to 3 starts with a control in column 0; the length box and its label sit beside
// the second, and VFC takes the free block of rows 2–3, columns 1–2, so no cell is claimed twice.
constexpr Place kPageLengthGroupBox[] = {
    {"FormFeedButton", 0, 0},       {"FixedLengthButton", 1, 0}, {"FormLengthInputBox", 1, 1},
    {"FormLengthLabel2", 1, 2},     {"TagTextButton", 2, 0},     {"BlankLinesPage", 3, 0},
    {"VFC", 2, 1, 2, 2, Fit::kTop},
};

constexpr Place kDataLocationGroupBox[] = {{"FixedData", 0, 0}, {"TaggedData", 0, 1}};

constexpr Place kBinaryViewPanel[] = {
    {"BinaryViewBox", 0, 0, 1, 1, Fit::kTop},
    {"HideBinary", 1, 0},
};

// Paging, the page image under its ruler and its scroll bar, the bands and blocks, the tags.
constexpr Place kPageSheet[] = {
    {"PrevPage", 0, 0},
    {"NextPage", 0, 1},
    {"PageNumberLabel", 0, 2},
    {"PageNumber", 0, 3},
    {"FormLengthLabelCaption", 0, 4},
    {"FormLengthLabel", 0, 5},
    {"PageHelp", 0, 6},
    {"RowSelectedPanel", 0, 7},
    {"PageRuler", 1, 0},
    {"InputPageListBox", 2, 0, 1, 1, Fit::kTop},
    {"InputPageScrollBar", 3, 0},
    {"PageBandsGroupBox", 4, 0, 1, 1, Fit::kTop},
    {"PageBlocksGroupBox", 4, 1, 1, 1, Fit::kTop},
    {"IgnoreLineEnds", 5, 0},
    {"DefineTagsGroupBox", 6, 0, 1, 1, Fit::kTop},
};
// Rows 1–3 (ruler, page image, scroll bar), row 4 and rows 5 on each form a grid of their own.
// Without band 1, column 0 would be as wide as the wider of PrevPage and PageRuler, pushing
// NextPage and the rest of row 0 past the ruler's right end.
constexpr int kPageSheetBands[] = {1, 4, 5};

constexpr Place kRowSelectedPanel[] = {{"SelectedRowLabel", 0, 0}, {"RowTypeLabel", 0, 1}};

// One row of six cells, each Set or Data button followed by its label.
constexpr Place kPageBandsGroupBox[] = {
    {"SetPageHeaderButton", 0, 0}, {"PageHeaderLabel", 0, 1},     {"PageDataButton", 0, 2},
    {"DataBandLabel", 0, 3},       {"SetPageFooterButton", 0, 4}, {"PageFooterLabel", 0, 5},
};

constexpr Place kPageBlocksGroupBox[] = {
    {"PageLeftGutterLabel", 0, 0}, {"PageLeftGutter", 0, 1},       {"PageBlockWidthLabel", 0, 2},
    {"PageBlockWidth", 0, 3},      {"PageBlockNumberLabel", 0, 4}, {"PageBlockNumber", 0, 5},
};

// Row 0 holds the tag's entry fields and row 1 the buttons and the found position; AddTag is drawn
// as wide as column 0, and TagList spans columns 0–1 of row 2.
constexpr Place kDefineTagsGroupBox[] = {
    {"TagInLabel", 0, 0},
    {"TagIn", 0, 1},
    {"TagOccurLabel", 0, 2},
    {"TagOccurIn", 0, 3},
    {"TagBelow", 0, 4},
    {"AddTag", 1, 0, 1, 1, Fit::kFill},
    {"DeleteTag", 1, 1},
    {"TagFoundLabel", 1, 2},
    {"TagFoundRow", 1, 3},
    {"TagFoundCol", 1, 4},
    {"TagList", 2, 0, 1, 2, Fit::kTop},
};

// The header and record sizes, the byte order, EBCDIC and the two steps; the byte views with the
// reading panel beside them.
constexpr Place kBinarySheet[] = {
    {"BinaryHeaderSizeLabel", 0, 0},
    {"BinaryHeaderSizeIn", 0, 1},
    {"FirstByte", 0, 2, 2, 1, Fit::kTop},
    {"ReverseEbcdicLabel", 0, 3},
    {"ReverseEbcdic", 0, 4},
    {"LocateFieldsButton", 0, 5, 1, 1, Fit::kFill},
    {"YardStickBinary", 0, 6},
    {"BinaryRecordSizeLabel", 1, 0},
    {"BinaryRecordSize", 1, 1},
    {"LocateRecordsButton", 1, 5, 1, 1, Fit::kFill},
    {"BinaryInstructionLabel", 2, 0},
    {"BinaryHeaderList", 3, 0, 1, 1, Fit::kTop},
    {"BinaryFieldPanel", 3, 1, 2, 1, Fit::kTop},
    {"BinaryRecords", 4, 0, 1, 1, Fit::kTop},
};
// Rows 0–1 share a grid of seven columns, with FirstByte spanning both rows; row 2 stands alone,
// so the instruction label does not widen column 0 above or below it; in the last grid
// BinaryFieldPanel spans rows 3–4, beside both BinaryHeaderList and BinaryRecords.
constexpr int kBinarySheetBands[] = {2, 3};

// BinSelMessage, BinaryTypeGroup and SelectedValue each span both columns; only row 1 splits them,
// into the field's name and width.
constexpr Place kBinaryFieldPanel[] = {
    {"BinSelMessage", 0, 0, 1, 2}, {"BinFieldName", 1, 0},
    {"BinFieldWidth", 1, 1},       {"BinaryTypeGroup", 2, 0, 1, 2, Fit::kTop},
    {"SelectedValue", 3, 0, 1, 2},
};

// Each reading beside its value.
constexpr Place kBinaryTypeGroup[] = {
    {"BinText", 0, 0},   {"BinTextVal", 0, 1},   {"BinInt", 1, 0},   {"BinIntVal", 1, 1},
    {"BinUns", 2, 0},    {"BinUnsVal", 2, 1},    {"BinFloat", 3, 0}, {"BinFloatVal", 3, 1},
    {"BinPacked", 4, 0}, {"BinPackedVal", 4, 1}, {"BinZoned", 5, 0}, {"BinZonedVal", 5, 1},
};

// A group placed as a control in one table gets its own grid from the entry whose container is
// that same name. Only the two sheets with bands pass a third value; every other entry keeps bands
// empty.
constexpr GridLayout kLayouts[] = {
    {"InputConfiguration", kInputSheet},
    {"InputType", kInputType},
    {"DelimiterGroup", kDelimiterGroup},
    {"PageLengthGroupBox", kPageLengthGroupBox},
    {"DataLocationGroupBox", kDataLocationGroupBox},
    {"BinaryViewPanel", kBinaryViewPanel},
    {"PageInputTab", kPageSheet, kPageSheetBands},
    {"RowSelectedPanel", kRowSelectedPanel},
    {"PageBandsGroupBox", kPageBandsGroupBox},
    {"PageBlocksGroupBox", kPageBlocksGroupBox},
    {"DefineTagsGroupBox", kDefineTagsGroupBox},
    {"BinaryInputTab", kBinarySheet, kBinarySheetBands},
    {"BinaryFieldPanel", kBinaryFieldPanel},
    {"BinaryTypeGroup", kBinaryTypeGroup},
};

}  // namespace

// Returns a view of the static table, so its places and bands stay valid for the whole run.
std::span<const GridLayout> InputSheetsLayout() {
  return kLayouts;
}

}  // namespace vt::gui
