// The order the Tab key takes through a window: the order a user reads it in, worked out from
// where the widgets are drawn, so that it follows whatever layout the window has.
#pragma once

#include <QRect>
#include <cstddef>
#include <vector>

class QWidget;

namespace vt::gui {

// The indexes of `rects` in reading order: rows from top to bottom, each row from left to right.
// A rectangle shares the row of the topmost one not yet placed when its top lies less than half
// the shorter one's height below that one's top (so a button beside the top of a tall list shares
// its row; the buttons below it do not).
std::vector<std::size_t> ReadingOrder(const std::vector<QRect>& rects);

// The enabled, visible widgets that Tab stops at, area by area in the order given (a widget
// belongs to the first area that holds it; null areas are skipped). Within an area, siblings are
// read in ReadingOrder, and a widget holding stops (a group box, a panel) is read whole where it
// lies.
std::vector<QWidget*> FocusChain(const std::vector<QWidget*>& areas);

// The stop after `from` (before it when !forward), the chain being a ring; from outside the
// chain, its first (last) stop; nullptr for an empty chain or one that holds only `from`.
QWidget* StepInChain(const std::vector<QWidget*>& chain, const QWidget* from, bool forward);

}  // namespace vt::gui
