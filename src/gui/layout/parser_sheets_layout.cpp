// The layout table of the Street, Names, Phone, City and Gender sheets: the source slots in a row
// under their instruction, the line read with its parts (names beside values), the options.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

// Row 0's label and row 2's StreetInput run to the right edge; the six slots and StreetClear fill
// row 1; StreetNames and StreetParts span rows 3–4, with SuiteDesignatorGroup over ShowMailing
// beside them in column 2.
constexpr Place kStreetSheet[] = {
    {"StreetRowsLabel", 0, 0, 1, kToEdge},
    {"Street0", 1, 0},
    {"Street1", 1, 1},
    {"Street2", 1, 2},
    {"Street3", 1, 3},
    {"Street4", 1, 4},
    {"Street5", 1, 5},
    {"StreetClear", 1, 6},
    {"StreetInput", 2, 0, 1, kToEdge},
    {"StreetNames", 3, 0, 2, 1, Fit::kTop},
    {"StreetParts", 3, 1, 2, 1, Fit::kTop},
    {"SuiteDesignatorGroup", 3, 2, 1, 1, Fit::kTop},
    {"ShowMailing", 4, 2, 1, 1, Fit::kTop},
    {"PositionGroup", 5, 0, 1, 1, Fit::kTop},
};
// The bands cut the sheet into rows 0–1, rows 2–4 and rows 5 on. So StreetNames, in column 0 of
// the middle grid, does not set the width of Street0's column, and the slots keep their own
// spacing however wide the lists are.
constexpr int kStreetSheetBands[] = {2, 5};

constexpr Place kSuiteDesignatorGroup[] = {{"SuiteDesignatorOut", 0, 0}, {"UseDefaultSuite", 0, 1}};

// The seven places of the standard address, in two rows.
constexpr Place kPositionGroup[] = {
    {"Position1", 0, 0, 1, 1, Fit::kTop}, {"Position2", 0, 1, 1, 1, Fit::kTop},
    {"Position3", 0, 2, 1, 1, Fit::kTop}, {"Position4", 0, 3, 1, 1, Fit::kTop},
    {"Position5", 1, 0, 1, 1, Fit::kTop}, {"Position6", 1, 1, 1, 1, Fit::kTop},
    {"Position7", 1, 2, 1, 1, Fit::kTop},
};

// TitleGroup and SuffixGroup span rows 3–4 in columns 2 and 3, so they stand beside both the lists
// of row 3 and MailingOptionButton in row 4.
constexpr Place kNamesSheet[] = {
    {"NameRowsLabel", 0, 0, 1, kToEdge},
    {"NameIn1", 1, 0},
    {"NameIn2", 1, 1},
    {"NameIn3", 1, 2},
    {"NameIn4", 1, 3},
    {"NameIn5", 1, 4},
    {"NameClear", 1, 5},
    {"NameInputLabel", 2, 0, 1, kToEdge},
    {"NamePartNames", 3, 0, 1, 1, Fit::kTop},
    {"NameParts", 3, 1, 1, 1, Fit::kTop},
    {"TitleGroup", 3, 2, 2, 1, Fit::kTop},
    {"SuffixGroup", 3, 3, 2, 1, Fit::kTop},
    {"MailingOptionButton", 4, 0, 1, 1, Fit::kTop},
    {"NamePGroup", 5, 0, 1, 1, Fit::kTop},
    {"NameOGroup", 6, 0, 1, 1, Fit::kTop},
};
// As on the street sheet, rows 0–1 form the slots' grid and rows 2–4 the input line and lists;
// rows 5 on put NamePGroup over NameOGroup, sharing column 0.
constexpr int kNamesSheetBands[] = {2, 5};

// Five places in one row, one per column; kNameOGroup repeats this shape.
constexpr Place kNamePGroup[] = {
    {"NameP1", 0, 0, 1, 1, Fit::kTop}, {"NameP2", 0, 1, 1, 1, Fit::kTop},
    {"NameP3", 0, 2, 1, 1, Fit::kTop}, {"NameP4", 0, 3, 1, 1, Fit::kTop},
    {"NameP5", 0, 4, 1, 1, Fit::kTop},
};

constexpr Place kNameOGroup[] = {
    {"NameO1", 0, 0, 1, 1, Fit::kTop}, {"NameO2", 0, 1, 1, 1, Fit::kTop},
    {"NameO3", 0, 2, 1, 1, Fit::kTop}, {"NameO4", 0, 3, 1, 1, Fit::kTop},
    {"NameO5", 0, 4, 1, 1, Fit::kTop},
};

// Each phone's text under its pair of slots.
constexpr Place kPhoneSheet[] = {
    {"PhoneRowsLabel", 0, 0, 1, kToEdge},
    {"Phone1A", 1, 0},
    {"Phone1B", 1, 1},
    {"Phone2A", 1, 2},
    {"Phone2B", 1, 3},
    {"Phone3A", 1, 4},
    {"Phone3B", 1, 5},
    {"PhoneClear", 1, 6},
    {"Phone1Label", 2, 0, 1, 2},
    {"Phone2Label", 2, 2, 1, 2},
    {"Phone3Label", 2, 4, 1, 2},
    {"PhoneNames", 3, 0, 1, 1, Fit::kTop},
    {"PhoneParts", 3, 1, 1, 1, Fit::kTop},
};
// Rows 0–2 form one grid, so each label spanning two columns sits under its own A and B slots,
// Phone2Label under columns 2–3; rows 3 on form another, so PhoneNames does not widen Phone1A's
// column.
constexpr int kPhoneSheetBands[] = {3};

constexpr Place kCitySheet[] = {
    {"CityRowsLabel", 0, 0, 1, kToEdge},
    {"City1", 1, 0},
    {"City2", 1, 1},
    {"City3", 1, 2},
    {"City4", 1, 3},
    {"City5", 1, 4},
    {"CityClear", 1, 5},
    {"CityInStreet", 2, 0, 1, kToEdge},
    {"CityInput", 3, 0, 1, kToEdge},
    {"CityNames", 4, 0, 1, 1, Fit::kTop},
    {"CityParts", 4, 1, 1, 1, Fit::kTop},
    {"StateGroup", 4, 2, 1, 1, Fit::kTop},
};
// The band starts at CityInput, so the label, slots and CityInStreet keep one grid, and the input
// line, lists and StateGroup keep another.
constexpr int kCitySheetBands[] = {3};

// A row per gender: its source under their heading, its name and value; the added names beside
// the test of a name; the inferred titles.
constexpr Place kGenderSheet[] = {
    {"GenderFromTitle", 0, 0},
    {"GenderSourceLabel", 1, 0, 1, 1, Fit::kFill},
    {"GenderSource", 2, 0, 1, 1, Fit::kCentre},
    {"GenderNames", 2, 1, 1, 1, Fit::kTop},
    {"GenderValues", 2, 2, 1, 1, Fit::kTop},
    {"AddedNamesGroup", 3, 0, 3, 1, Fit::kTop},
    {"TestNameHeading", 3, 1, 1, 1, Fit::kFill},
    {"TestNameIn", 4, 1},
    {"TestNameLabel", 5, 1, 1, 1, Fit::kTop},
    {"InferredTitlesGroup", 6, 0, 1, 1, Fit::kTop},
    {"NameOptions", 6, 1, 1, 1, Fit::kTop},
};
// Row 0 stands alone; rows 1–2 hold GenderSourceLabel over GenderSource, the column it heads in
// the heading table; in rows 3–5 AddedNamesGroup spans all three beside the test heading, box and
// label of column 1; rows 6 on hold the last two groups.
constexpr int kGenderSheetBands[] = {1, 3, 6};

// A name beside its gender, the new name's box with its three genders under it.
constexpr Place kAddedNamesGroup[] = {
    {"AddedNames", 0, 0, 3, 1, Fit::kTop},
    {"AddedGenders", 0, 1, 3, 1, Fit::kTop},
    {"AddedNameLabel", 0, 2},
    {"AddedNameIn", 0, 3, 1, 3},
    {"AddedMale", 1, 3, 1, 1, Fit::kTop},
    {"AddedFemale", 1, 4, 1, 1, Fit::kTop},
    {"AddedAmbig", 1, 5, 1, 1, Fit::kTop},
    {"AddedGenderAdd", 3, 0, 1, 1, Fit::kFill},
    {"AddedGenderDelete", 3, 1, 1, 1, Fit::kFill},
};

// GuessTitle spans columns 0–1 of row 0; rows 1 and 2 each hold two label-and-box pairs.
constexpr Place kInferredTitlesGroup[] = {
    {"GuessTitle", 0, 0, 1, 2}, {"MaleTitleLabel", 1, 0},    {"MaleTitleIn", 1, 1},
    {"FemaleTitleLabel", 1, 2}, {"FemaleTitleIn", 1, 3},     {"JointTitleLabel", 2, 0},
    {"JointTitleIn", 2, 1},     {"DefaultTitleLabel", 2, 2}, {"DefaultTitleIn", 2, 3},
};

// TitleGroup, SuffixGroup and StateGroup are placed on these sheets, but their grids are in the
// word-list table.
constexpr GridLayout kLayouts[] = {
    {"ParseStreet", kStreetSheet, kStreetSheetBands},
    {"SuiteDesignatorGroup", kSuiteDesignatorGroup},
    {"PositionGroup", kPositionGroup},
    {"ParseNameSheet", kNamesSheet, kNamesSheetBands},
    {"NamePGroup", kNamePGroup},
    {"NameOGroup", kNameOGroup},
    {"ParsePhoneSheet", kPhoneSheet, kPhoneSheetBands},
    {"CityPage", kCitySheet, kCitySheetBands},
    {"GenderSheet", kGenderSheet, kGenderSheetBands},
    {"AddedNamesGroup", kAddedNamesGroup},
    {"InferredTitlesGroup", kInferredTitlesGroup},
};

}  // namespace

// Returns a view of the static table, valid for the whole run.
std::span<const GridLayout> ParserSheetsLayout() {
  return kLayouts;
}

}  // namespace vt::gui
