// The layout table: where each control of the program's window stands, as cells of a grid per
// container (tab sheet, group box, panel, the area above the sheets), fixed when the window is
// built, and which headings stand over which columns.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vt::gui {

// How a control sits in its cells.
enum class Fit : unsigned char {
  kLeft,    // at its own size, at the left, centred in height
  kTop,     // at its own size, top left: a tall control beside short ones
  kCentre,  // at its own size, at the top, centred: a mark or a list under a wider heading
  kRight,   // at its own size, at the right: a count before its unit
  kFill,    // as wide as its cells: a record line, a heading over columns
};

// A span that runs to the container's right edge, past every other column.
inline constexpr int kToEdge = -1;

struct Place {
  std::string_view control;
  int row = 0;
  int column = 0;
  int rows = 1;
  int columns = 1;
  Fit fit = Fit::kLeft;
};

// The places of the controls in one container ("" names the area above the sheets, whose
// controls have no parent). Rows from each of `bands` on are a grid of their own, whose columns
// do not line up with those of the rows above: a row of small controls above a wide one.
struct GridLayout {
  std::string_view container;
  std::span<const Place> places;
  std::span<const int> bands = {};
};

// A heading over the columns of other controls: its caption in `parts` (cut at runs of two or
// more blanks: "1    2   3" heads three columns), part i centred over `columns[i]`, and over
// `columns[i + parts]` and so on in the rows below. A ruler is no caption: its characters stand
// over the character cells of the list under it.
struct Heading {
  std::string_view label;
  std::span<const std::string_view> columns;
  int parts = 1;
  bool ruler = false;
};

// Every container of the window, each listed once.
std::vector<GridLayout> WindowLayout();
std::span<const Heading> WindowHeadings();

// The tables of each group of sheets (layout/*.cpp).
std::span<const GridLayout> FrameLayout();
std::span<const GridLayout> InputSheetsLayout();
std::span<const GridLayout> OutputSheetsLayout();
std::span<const GridLayout> DateSheetsLayout();
std::span<const GridLayout> ParserSheetsLayout();
std::span<const GridLayout> WordListLayout();
std::span<const GridLayout> SplitSheetLayout();

}  // namespace vt::gui
