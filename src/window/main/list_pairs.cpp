// Lists shown side by side, row for row (names beside values, entries beside substitutes): they
// keep one top row, whichever of the two the user scrolls.
#include <array>
#include <utility>

#include "window/parse_view.h"

namespace vt {

namespace {

using Pair = std::pair<tk::ListBox TParseView::*, tk::ListBox TParseView::*>;
using V = TParseView;

// The timer scrolls the second of each pair to the first's top row.
constexpr std::array<Pair, 10> kListPairs = {{
    {&V::InputFieldNamesListBox, &V::InputFieldsListBox},
    {&V::AddedGenders, &V::AddedNames},
    {&V::OutputFieldNamesListBox, &V::OutputFieldsListBox},
    {&V::StreetTypeSubsts, &V::StreetTypes},
    {&V::StateSubsts, &V::States},
    {&V::TitleSubstsIn, &V::TitlesIn},
    {&V::SuffixSubstsIn, &V::SufficesIn},
    {&V::NonCivicSubstsIn, &V::NonCivicsIn},
    {&V::SuiteDesignatorSubstsIn, &V::SuiteDesignatorsIn},
    {&V::ParsedItemNames, &V::ParsedItemValues},
}};

}  // namespace

void TParseView::BindListPairHandlers() {
  for (const auto& [first, second] : kListPairs) {
    tk::ListBox& a = this->*first;
    tk::ListBox& b = this->*second;
    a.on_scroll = [&a, &b] { b.SetTopIndex(a.TopIndex()); };
    b.on_scroll = [&a, &b] { a.SetTopIndex(b.TopIndex()); };
  }
}

void TParseView::ScrollListPairsTogether() {
  for (const auto& [first, second] : kListPairs)
    (this->*second).SetTopIndex((this->*first).TopIndex());
}

}  // namespace vt
