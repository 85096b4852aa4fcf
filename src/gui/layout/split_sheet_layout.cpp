// The layout table of the Split sheet: a row per source (its slot, how many parts, on what it is
// cut), each choice under the heading of its column.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

constexpr Place kSplitSheet[] = {
    {"SplitRowsLabel", 0, 0, 1, kToEdge},
    {"SplitIntoLabel", 1, 2, 1, 1, Fit::kFill},
    {"BasedOnLabel", 1, 3, 1, 1, Fit::kFill},
    // The two headings of the based-on column share its cells, each drawn over its own marks.
    {"SplitIntoCounts", 2, 2, 1, 1, Fit::kFill},
    {"BasedOnMarks", 2, 3, 1, 1, Fit::kFill},
    {"BasedOnAny", 2, 3, 1, 1, Fit::kFill},
    {"SplitSourceLabel1", 3, 0},
    {"SplitIn1", 3, 1},
    {"SplitIntoGroup1", 3, 2},
    {"SplitBasedGroup1", 3, 3},
    {"SplitSourceLabel2", 4, 0},
    {"SplitIn2", 4, 1},
    {"SplitIntoGroup2", 4, 2},
    {"SplitBasedGroup2", 4, 3},
    {"SplitSourceLabel3", 5, 0},
    {"SplitIn3", 5, 1},
    {"SplitIntoGroup3", 5, 2},
    {"SplitBasedGroup3", 5, 3},
    {"SplitClear", 6, 1},
};
constexpr int kSplitSheetBands[] = {1};

constexpr Place kInto1[] = {
    {"Split11", 0, 0, 1, 1, Fit::kCentre},
    {"Split12", 0, 1, 1, 1, Fit::kCentre},
    {"Split13", 0, 2, 1, 1, Fit::kCentre},
};
constexpr Place kBased1[] = {
    {"Split14", 0, 0, 1, 1, Fit::kCentre},
    {"Split15", 0, 1, 1, 1, Fit::kCentre},
    {"Split16", 0, 2, 1, 1, Fit::kCentre},
};
constexpr Place kInto2[] = {
    {"Split21", 0, 0, 1, 1, Fit::kCentre},
    {"Split22", 0, 1, 1, 1, Fit::kCentre},
    {"Split23", 0, 2, 1, 1, Fit::kCentre},
};
constexpr Place kBased2[] = {
    {"Split24", 0, 0, 1, 1, Fit::kCentre},
    {"Split25", 0, 1, 1, 1, Fit::kCentre},
    {"Split26", 0, 2, 1, 1, Fit::kCentre},
};
constexpr Place kInto3[] = {
    {"Split31", 0, 0, 1, 1, Fit::kCentre},
    {"Split32", 0, 1, 1, 1, Fit::kCentre},
    {"Split33", 0, 2, 1, 1, Fit::kCentre},
};
constexpr Place kBased3[] = {
    {"Split34", 0, 0, 1, 1, Fit::kCentre},
    {"Split35", 0, 1, 1, 1, Fit::kCentre},
    {"Split36", 0, 2, 1, 1, Fit::kCentre},
};

constexpr GridLayout kLayouts[] = {
    {"SplitSheet", kSplitSheet, kSplitSheetBands},
    {"SplitIntoGroup1", kInto1},
    {"SplitBasedGroup1", kBased1},
    {"SplitIntoGroup2", kInto2},
    {"SplitBasedGroup2", kBased2},
    {"SplitIntoGroup3", kInto3},
    {"SplitBasedGroup3", kBased3},
};

}  // namespace

std::span<const GridLayout> SplitSheetLayout() {
  return kLayouts;
}

}  // namespace vt::gui
