// The layout table of the window's frame: the tool bar, the record lines, the read-outs above
// the sheets, the input field lists beside them and the floating panels.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

constexpr Place kToolPanel[] = {
    {"TextFileOpen", 0, 0}, {"ClipIn", 0, 1},        {"PrevButton", 0, 2}, {"NextButton", 0, 3},
    {"OutputButton", 0, 4}, {"ListOtherTabs", 0, 5}, {"HelpButton", 0, 6}, {"Minimise", 0, 7},
    {"ExitButton", 0, 8},   {"CancelOutput", 0, 9},
};

// The record line over its divider marks, as wide as the window; the scroll bar and the place
// of the mouse under them.
constexpr Place kInputRecordPanel[] = {
    {"InputRecordLabel", 0, 0, 1, kToEdge, Fit::kFill},
    {"InputRecordMarkerLabel", 1, 0, 1, kToEdge, Fit::kFill},
    {"InputRecordScrollBar", 2, 0},
    {"InputOffsetLabel", 2, 1},
    {"PositionLabel", 2, 2},
    {"Position", 2, 3},
};

constexpr Place kOutputRecordPanel[] = {
    {"OutputSizeLabel", 0, 0},
    {"OutputRecordLabel", 0, 1, 1, kToEdge, Fit::kFill},
    {"OutputRecordScrollBar", 1, 0, 1, 2},
    {"OutputPositionLabel", 1, 2},
    {"OutputPosition", 1, 3},
    {"YardStick", 1, 4},
};

// The file and the record, the first instructions where the file's name will be; the dividers
// of the line and how to set them.
constexpr Place kTopArea[] = {
    {"FileNameLabel", 0, 0},     {"InitialInstructions", 0, 0}, {"RecordHeading", 0, 1},
    {"RecordNumberLabel", 0, 2}, {"DeletedWarning", 0, 3},      {"FieldDivisionLabel", 1, 0},
    {"PanelLineDivision", 1, 1}, {"TabInstructionLabel", 1, 2}, {"TabInstructionLabel2", 1, 3},
};
constexpr int kTopAreaBands[] = {1};

constexpr Place kPanelLineDivision[] = {{"PositionMarkedLabel", 0, 0}, {"FieldNumberLabel", 0, 1}};

// The names beside their values, under their headings.
constexpr Place kInputFieldsGroup[] = {
    {"InputNamesHeading", 0, 0, 1, 1, Fit::kFill},
    {"InputValuesHeading", 0, 1, 1, 1, Fit::kFill},
    {"InputFieldNamesListBox", 1, 0, 1, 1, Fit::kTop},
    {"InputFieldsListBox", 1, 1, 1, 1, Fit::kTop},
    {"InputCountLabel", 2, 0, 1, 1, Fit::kRight},
    {"InputCountUnit", 2, 1},
};

constexpr Place kSplash[] = {
    {"Image1", 0, 0, 3, 1, Fit::kTop},
    {"SplashTitle", 0, 1},
    {"SplashSubtitle", 1, 1},
    {"VersionLabel", 2, 1},
};

// A field's number, name and value, each on a line of its own as wide as the panel.
constexpr Place kInputFieldPanel[] = {
    {"InputFieldNumberLabel", 0, 0},
    {"InputFieldNameLabel", 1, 0},
    {"InputFieldContentsLabel", 2, 0},
};

constexpr Place kPagePositionPanel[] = {
    {"RowPositionValue", 0, 0},
    {"ColPositionValue", 0, 1},
    {"PageLinePart", 0, 2},
};

constexpr Place kBinaryPositionPanel[] = {
    {"BinaryPositionCaption", 0, 0}, {"BinaryPositionLabel", 0, 1}, {"BinaryTextLabel", 0, 2},
    {"BinaryValueCaption", 0, 3},    {"BinaryValueLabel", 0, 4},    {"HexValueCaption", 0, 5},
    {"HexValueLabel", 0, 6},
};

constexpr GridLayout kLayouts[] = {
    {"ToolPanel", kToolPanel},
    {"InputRecordPanel", kInputRecordPanel},
    {"OutputRecordPanel", kOutputRecordPanel},
    {"", kTopArea, kTopAreaBands},
    {"PanelLineDivision", kPanelLineDivision},
    {"InputFieldsGroup", kInputFieldsGroup},
    {"Splash", kSplash},
    {"InputFieldPanel", kInputFieldPanel},
    {"PagePositionPanel", kPagePositionPanel},
    {"BinaryPositionPanel", kBinaryPositionPanel},
};

}  // namespace

std::span<const GridLayout> FrameLayout() {
  return kLayouts;
}

}  // namespace vt::gui
