// The layout table of the Mailing sheet and of the word-list editors: each editor's lists side
// by side, their entry boxes under them, Add and Delete under those.
#include "gui/layout_table.h"

namespace vt::gui {
namespace {

// Two rows of four groups, each at its own size in the top left of its cell.
constexpr Place kMailingSheet[] = {
    {"StreetTypeGroup", 0, 0, 1, 1, Fit::kTop},
    {"NonCivicGroup", 0, 1, 1, 1, Fit::kTop},
    {"StripAccents", 0, 2, 1, 1, Fit::kTop},
    {"InterLeaf", 0, 3, 1, 1, Fit::kTop},
    {"SuiteGroup", 1, 0, 1, 1, Fit::kTop},
    {"NameStripGroup", 1, 1, 1, 1, Fit::kTop},
    {"CapitalExceptionGroup", 1, 2, 1, 1, Fit::kTop},
    {"NamePrefixGroup", 1, 3, 1, 1, Fit::kTop},
};
// Band 1 gives row 1 a grid of its own, so a wide group in row 0, such as StreetTypeGroup, does
// not widen SuiteGroup's column below it.
constexpr int kMailingSheetBands[] = {1};

// The two lists stand in row 0, their entry boxes in row 1 and Add and Delete in row 2; the boxes
// and buttons fill their cells, so each is as wide as the column of the list above it.
constexpr Place kTitleGroup[] = {
    {"TitlesIn", 0, 0, 1, 1, Fit::kTop},  {"TitleSubstsIn", 0, 1, 1, 1, Fit::kTop},
    {"TitleIn", 1, 0, 1, 1, Fit::kFill},  {"TitleSubstIn", 1, 1, 1, 1, Fit::kFill},
    {"AddTitle", 2, 0, 1, 1, Fit::kFill}, {"DeleteTitle", 2, 1, 1, 1, Fit::kFill},
};

// Same shape as kTitleGroup, as are the four tables after it.
constexpr Place kSuffixGroup[] = {
    {"SufficesIn", 0, 0, 1, 1, Fit::kTop},   {"SuffixSubstsIn", 0, 1, 1, 1, Fit::kTop},
    {"SuffixIn", 1, 0, 1, 1, Fit::kFill},    {"SuffixSubstIn", 1, 1, 1, 1, Fit::kFill},
    {"AddSuffices", 2, 0, 1, 1, Fit::kFill}, {"DeleteSuffices", 2, 1, 1, 1, Fit::kFill},
};

constexpr Place kStreetTypeGroup[] = {
    {"StreetTypes", 0, 0, 1, 1, Fit::kTop},    {"StreetTypeSubsts", 0, 1, 1, 1, Fit::kTop},
    {"StreetTypeIn", 1, 0, 1, 1, Fit::kFill},  {"StreetTypeSubstIn", 1, 1, 1, 1, Fit::kFill},
    {"StreetTypeAdd", 2, 0, 1, 1, Fit::kFill}, {"StreetTypeDelete", 2, 1, 1, 1, Fit::kFill},
};

constexpr Place kNonCivicGroup[] = {
    {"NonCivicsIn", 0, 0, 1, 1, Fit::kTop},  {"NonCivicSubstsIn", 0, 1, 1, 1, Fit::kTop},
    {"NonCivicIn", 1, 0, 1, 1, Fit::kFill},  {"NonCivicSubstIn", 1, 1, 1, 1, Fit::kFill},
    {"NonCivicAdd", 2, 0, 1, 1, Fit::kFill}, {"NonCivicDelete", 2, 1, 1, 1, Fit::kFill},
};

constexpr Place kSuiteGroup[] = {
    {"SuiteDesignatorsIn", 0, 0, 1, 1, Fit::kTop},
    {"SuiteDesignatorSubstsIn", 0, 1, 1, 1, Fit::kTop},
    {"SuiteDesignatorIn", 1, 0, 1, 1, Fit::kFill},
    {"SuiteDesignatorSubstIn", 1, 1, 1, 1, Fit::kFill},
    {"SuiteDesignatorAdd", 2, 0, 1, 1, Fit::kFill},
    {"SuiteDesignatorDelete", 2, 1, 1, 1, Fit::kFill},
};

constexpr Place kStateGroup[] = {
    {"States", 0, 0, 1, 1, Fit::kTop},    {"StateSubsts", 0, 1, 1, 1, Fit::kTop},
    {"StateIn", 1, 0, 1, 1, Fit::kFill},  {"StateSubstIn", 1, 1, 1, 1, Fit::kFill},
    {"AddState", 2, 0, 1, 1, Fit::kFill}, {"DeleteState", 2, 1, 1, 1, Fit::kFill},
};

// One list only: it and its entry box span both columns, and only Add and Delete split row 2.
constexpr Place kNameStripGroup[] = {
    {"NameStripsIn", 0, 0, 1, 2, Fit::kTop},
    {"NameStripIn", 1, 0, 1, 2, Fit::kFill},
    {"AddNameStrip", 2, 0, 1, 1, Fit::kFill},
    {"DeleteNameStrip", 2, 1, 1, 1, Fit::kFill},
};

// Same shape as kNameStripGroup, as is kNamePrefixGroup.
constexpr Place kCapitalExceptionGroup[] = {
    {"CapitalExceptionsIn", 0, 0, 1, 2, Fit::kTop},
    {"CapitalExceptionIn", 1, 0, 1, 2, Fit::kFill},
    {"AddCapitalException", 2, 0, 1, 1, Fit::kFill},
    {"DeleteCapitalException", 2, 1, 1, 1, Fit::kFill},
};

constexpr Place kNamePrefixGroup[] = {
    {"NamePrefixes", 0, 0, 1, 2, Fit::kTop},
    {"NamePrefixIn", 1, 0, 1, 2, Fit::kFill},
    {"AddNamePrefix", 2, 0, 1, 1, Fit::kFill},
    {"DeleteNamePrefix", 2, 1, 1, 1, Fit::kFill},
};

// TitleGroup, SuffixGroup and StateGroup are placed in the parser sheets' tables; their grids are
// given here and matched to those places by container name.
constexpr GridLayout kLayouts[] = {
    {"Mailing", kMailingSheet, kMailingSheetBands},

    {"TitleGroup", kTitleGroup},

    {"SuffixGroup", kSuffixGroup},

    {"StreetTypeGroup", kStreetTypeGroup},

    {"NonCivicGroup", kNonCivicGroup},

    {"SuiteGroup", kSuiteGroup},

    {"StateGroup", kStateGroup},

    {"NameStripGroup", kNameStripGroup},

    {"CapitalExceptionGroup", kCapitalExceptionGroup},

    {"NamePrefixGroup", kNamePrefixGroup},

};

}  // namespace

// Returns a view of the static table, valid for the whole run.
std::span<const GridLayout> WordListLayout() {
  return kLayouts;
}

}  // namespace vt::gui
