// Reading order over the widgets' geometry, and the Tab chain built from it.
#include "gui/focus_chain.h"

#include <QWidget>
#include <algorithm>
#include <numeric>

namespace vt::gui {
namespace {

// A stop is visible, enabled, has no focus proxy, and accepts Tab focus.
bool IsStop(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && widget.focusProxy() == nullptr &&
         (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Holds the area list by reference, so it must not outlive that vector.
struct Walk {
  const std::vector<QWidget*>& areas;

  // The stops at and below `widget`, which is not the root of another area.
  void Collect(QWidget& widget, std::vector<QWidget*>& out) const {
    // A stop is taken whole; its children are not searched.
    if (IsStop(widget)) {
      out.push_back(&widget);
      return;
    }
    // A hidden widget that is not a stop adds nothing, nor does anything under it.
    if (!widget.isVisible()) return;
    std::vector<QRect> places;
    std::vector<std::vector<QWidget*>> blocks;
    for (QObject* object : widget.children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // Windows and other areas' roots are skipped, so each widget is collected once, under its
      // own area.
      if (child == nullptr || child->isWindow() || IsArea(child)) continue;
      std::vector<QWidget*> inner;
      Collect(*child, inner);
      // Children without stops take no part in ordering, so their geometry cannot bend the rows.
      if (inner.empty()) continue;
      places.push_back(child->geometry());
      blocks.push_back(std::move(inner));
    }
    for (const std::size_t i : ReadingOrder(places)) {
      out.insert(out.end(), blocks[i].begin(), blocks[i].end());
    }
  }

  bool IsArea(const QWidget* widget) const {
    return std::find(areas.begin(), areas.end(), widget) != areas.end();
  }
};

}  // namespace

// Rows are tested against their first rectangle, not the last one added. Example: A top 0 height
// 100, B top 5 height 20, C top 40 height 20. B joins A's row (5 < 0 + 20/2), but C starts a new
// one. Each row is then sorted by left.
std::vector<std::size_t> ReadingOrder(const std::vector<QRect>& rects) {
  std::vector<std::size_t> order(rects.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort keeps equal tops in input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rects[a].top() < rects[b].top(); });
  for (auto row = order.begin(); row != order.end();) {
    const QRect& first = rects[*row];
    auto end = std::next(row);
    while (end != order.end()) {
      const QRect& next = rects[*end];
      if (next.top() >= first.top() + std::min(first.height(), next.height()) / 2) break;
      ++end;
    }
    std::stable_sort(
        row, end, [&](std::size_t a, std::size_t b) { return rects[a].left() < rects[b].left(); });
    row = end;
  }
  return order;
}

std::vector<QWidget*> FocusChain(const std::vector<QWidget*>& areas) {
  const Walk walk{areas};
  std::vector<QWidget*> chain;
  for (QWidget* area : areas) {
    if (area != nullptr) walk.Collect(*area, chain);
  }
  return chain;
}

QWidget* StepInChain(const std::vector<QWidget*>& chain, const QWidget* from, bool forward) {
  const auto at = std::find(chain.begin(), chain.end(), from);
  if (at == chain.end()) return chain.empty() ? nullptr : (forward ? chain.front() : chain.back());
  const auto size = static_cast<std::ptrdiff_t>(chain.size());
  // Adding size - 1 steps back without going negative: index 0 backward gives the last index.
  const std::ptrdiff_t index = ((at - chain.begin()) + (forward ? 1 : size - 1)) % size;
  QWidget* to = chain[static_cast<std::size_t>(index)];
  // A chain holding only `from` wraps back to it, which gives nullptr.
  return to == from ? nullptr : to;
}

}  // namespace vt::gui
