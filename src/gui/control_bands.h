// Where a control stands among the window's bands: under which top-level control, in a bar above
// the sheets, in a floating panel.
#pragma once

#include "toolkit/toolkit.h"

namespace vt::gui {

// The model measures record columns in character cells 7 units wide (its YardStick label).
inline constexpr int kCellUnits = 7;

inline const tk::Control& TopLevel(const tk::Control& control) {
  const tk::Control* top = &control;
  while (top->Parent() != nullptr) top = top->Parent();
  return *top;
}

inline bool Floats(const tk::Control& control) {
  return TopLevel(control).Alignment() == tk::Align::kFloat;
}

// A label in a bar above the sheets shows a record or its dividers, column by column.
inline bool InBar(const tk::Control& control) {
  return control.Parent() != nullptr && control.Parent()->Parent() == nullptr &&
         control.Parent()->Alignment() == tk::Align::kTop;
}

}  // namespace vt::gui
