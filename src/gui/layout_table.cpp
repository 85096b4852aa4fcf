// The layout table: the tables of every group of sheets, and the headings over columns.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

// Each array lists the controls that one heading stands over; an array of one heads a single
// column.
constexpr std::string_view kInputNames[] = {"InputFieldNamesListBox"};
constexpr std::string_view kInputValues[] = {"InputFieldsListBox"};
// Used with the ruler flag: PageRuler's characters stand over the page image's character cells
// instead of a centred caption.
constexpr std::string_view kPageImage[] = {"InputPageListBox"};
constexpr std::string_view kDateValues[] = {"DateValues"};
constexpr std::string_view kWeekdayValues[] = {"WeekdayValues"};
constexpr std::string_view kTimeSources[] = {"TimeSource"};
constexpr std::string_view kGenderSources[] = {"GenderSource"};
constexpr std::string_view kTestName[] = {"TestNameIn"};
constexpr std::string_view kUnitsFrom[] = {"ConvFrom"};
constexpr std::string_view kUnitsTo[] = {"ConvTo"};
// With one part, the caption goes over group 1 and then over groups 2 and 3 in the rows below.
constexpr std::string_view kSplitInto[] = {"SplitIntoGroup1", "SplitIntoGroup2", "SplitIntoGroup3"};
constexpr std::string_view kSplitBased[] = {"SplitBasedGroup1", "SplitBasedGroup2",
                                            "SplitBasedGroup3"};
// Read with three parts: the first part heads Split11, Split21 and Split31, the second Split12,
// Split22 and Split32, and the third Split13, Split23 and Split33.
constexpr std::string_view kSplitCounts[] = {"Split11", "Split12", "Split13", "Split21", "Split22",
                                             "Split23", "Split31", "Split32", "Split33"};
// With two parts, this heads only the first two marks of each row; the third mark of each row is
// headed by kSplitAny.
constexpr std::string_view kSplitMarks[] = {"Split14", "Split15", "Split24",
                                            "Split25", "Split34", "Split35"};
constexpr std::string_view kSplitAny[] = {"Split16", "Split26", "Split36"};

constexpr Heading kHeadings[] = {
    {"InputNamesHeading", kInputNames},
    {"InputValuesHeading", kInputValues},
    {"PageRuler", kPageImage, 1, true},
    {"TodayLabel", kDateValues},
    {"WeekdayLabel", kWeekdayValues},
    {"TimeSourceLabel", kTimeSources},
    {"GenderSourceLabel", kGenderSources},
    {"TestNameHeading", kTestName},
    {"ConvFromLabel", kUnitsFrom},
    {"Label128", kUnitsTo},
    {"SplitIntoLabel", kSplitInto},
    {"BasedOnLabel", kSplitBased},
    {"SplitIntoCounts", kSplitCounts, 3},
    {"BasedOnMarks", kSplitMarks, 2},
    {"BasedOnAny", kSplitAny},
};

}  // namespace

// Copies the entries of each group in turn, frame first; the spans inside them still point at the
// static tables, and no check is made here for a container listed twice.
std::vector<GridLayout> WindowLayout() {
  std::vector<GridLayout> layout;
  for (const std::span<const GridLayout> group :
       {FrameLayout(), InputSheetsLayout(), OutputSheetsLayout(), DateSheetsLayout(),
        ParserSheetsLayout(), WordListLayout(), SplitSheetLayout()}) {
    layout.insert(layout.end(), group.begin(), group.end());
  }
  return layout;
}

std::span<const Heading> WindowHeadings() {
  return kHeadings;
}

}  // namespace vt::gui
