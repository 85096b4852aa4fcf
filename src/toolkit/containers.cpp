// Static and container controls: sheets, status panels and scroll positions.
#include "toolkit/containers.h"

#include <algorithm>

#include "toolkit/window.h"

namespace tk {

// Sheets are listed in creation order, and the first one created comes to the front, so a page
// control that has any sheet starts with one in front.
TabSheet::TabSheet(Window& window, std::string name, PageControl& pages)
    : Control(window, ControlKind::kTabSheet, std::move(name), &pages) {
  pages.sheets_.push_back(this);
  if (pages.active_ == nullptr) pages.active_ = this;
}

PageControl& TabSheet::Pages() const {
  return *static_cast<PageControl*>(Parent());
}

bool TabSheet::InFront() const {
  return Pages().ActivePage() == this;
}

void PageControl::SetActivePage(TabSheet* sheet) {
  // A sheet of another page control is ignored; null is accepted and leaves no sheet in front.
  if (sheet != nullptr && &sheet->Pages() != this) return;
  active_ = sheet;
}

void PageControl::UserSelectPage(TabSheet* sheet) {
  // Picking the tab already in front does nothing, so the change handler only follows a real
  // change of sheet.
  if (!Reachable() || sheet == nullptr || sheet == active_) return;
  if (&sheet->Pages() != this || !sheet->Enabled() || !sheet->TabVisible()) return;
  active_ = sheet;
  // A page control marked usable while locked passes Reachable during the lock, so the sheet
  // changes here but the handler is held back.
  if (!Owner().Locked()) Fire(on_change);
}

void StatusBar::SetPanelText(int panel, std::string text) {
  if (panel < 0 || panel >= PanelCount()) return;
  panels_[static_cast<std::size_t>(panel)] = std::move(text);
}

void ScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  // A reversed range collapses: SetRange(10, 5) gives [10, 10] and forces the position to 10,
  // without running the change handler.
  position_ = std::clamp(position_, min_, max_);
}

void ScrollBar::SetPosition(int position) {
  // Clamping comes before the comparison, so asking for 150 while already at 100 in [0, 100] runs
  // nothing.
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Fire(on_change);
}

void ScrollBar::UserSetPosition(int position) {
  if (Reachable()) SetPosition(position);
}

}  // namespace tk
