// User-intent widgets: key moves in lists and grids, tab changes by a user, fixed-width labels.
#include "gui/widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>

#include "toolkit/control.h"

namespace vt::gui {
namespace {

// The code a list's key-down handler hears; 0 for keys the program has no code for.
int KeyDownCode(const QKeyEvent& event) {
  // Letter and digit keys pass through as their own key values; the listed keys map to toolkit
  // codes; any other key gives 0, which `keyPressEvent` reads as "no code", so `on_key_down` is
  // not asked.
  const int key = event.key();
  // Qt's letter and digit keys are their upper-case characters, as the codes are.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  switch (key) {
    case Qt::Key_Backspace:
      return tk::kKeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return tk::kKeyReturn;
    case Qt::Key_Escape:
      return tk::kKeyEscape;
    case Qt::Key_Space:
      return tk::kKeySpace;
    case Qt::Key_PageUp:
      return tk::kKeyPageUp;
    case Qt::Key_PageDown:
      return tk::kKeyPageDown;
    case Qt::Key_End:
      return tk::kKeyEnd;
    case Qt::Key_Home:
      return tk::kKeyHome;
    case Qt::Key_Left:
      return tk::kKeyLeft;
    case Qt::Key_Up:
      return tk::kKeyUp;
    case Qt::Key_Right:
      return tk::kKeyRight;
    case Qt::Key_Down:
      return tk::kKeyDown;
    case Qt::Key_Delete:
      return tk::kKeyDelete;
    default:
      return 0;
  }
}

// After only these keys does a change of current row count as the user's move. A row reached by
// typing a letter, such as the list's keyboard search, is not reported through `on_key_select`.
bool MovesInList(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// A grid's current cell also moves sideways, so Left and Right count here as well.
bool MovesInGrid(int key) {
  return MovesInList(key) || key == Qt::Key_Left || key == Qt::Key_Right;
}

// The style's focus frame around `area` of `canvas`, drawn whether or not a key moved the focus.
void DrawFocusFrame(const QWidget& widget, QWidget& canvas, const QRect& area) {
  // `State_KeyboardFocusChange` is set so that styles which draw focus frames only after keyboard
  // navigation still draw this one. The canvas is the list's viewport for lists, because a scroll
  // area paints its contents there.
  QPainter painter(&canvas);
  QStyleOptionFocusRect frame;
  frame.initFrom(&widget);
  frame.state |= QStyle::State_KeyboardFocusChange;
  frame.rect = area;
  frame.backgroundColor = widget.palette().color(QPalette::Base);
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &widget);
}

}  // namespace

void UserList::keyPressEvent(QKeyEvent* event) {
  const int code = KeyDownCode(*event);
  // If `on_key_down` returns false, the key is consumed: it is accepted and Qt's own handling is
  // skipped, so the list does not move. If there is no handler, or it returns true, the key goes
  // on to Qt.
  if (code != 0 && on_key_down && !on_key_down(code)) {
    event->accept();
    return;
  }
  // Only an actual change is reported: Down on the last row leaves `row == before`, so
  // `on_key_select` is not called.
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  const int row = currentRow();
  if (!MovesInList(event->key()) || row < 0 || row == before) return;
  KeyMoved(row);
}

void UserList::KeyMoved(int row) {
  if (on_key_select) on_key_select(row);
}

void UserList::SetPreferredSize(QSize size) {
  if (preferred_ == size) return;
  preferred_ = size;
  updateGeometry();
}

QSize UserList::sizeHint() const {
  return preferred_.isValid() ? preferred_ : QListWidget::sizeHint();
}

// Whatever current index the base handler sets on focus is undone with `NoUpdate`, leaving the
// selection as it was. A list with no current row keeps none, so it still shows the whole-list
// focus frame.
void UserList::focusInEvent(QFocusEvent* event) {
  const QModelIndex before = currentIndex();
  QListWidget::focusInEvent(event);
  if (currentIndex() != before)
    selectionModel()->setCurrentIndex(before, QItemSelectionModel::NoUpdate);
  viewport()->update();
}

void UserList::focusOutEvent(QFocusEvent* event) {
  // Repainting removes the whole-list focus frame drawn while focused.
  QListWidget::focusOutEvent(event);
  viewport()->update();
}

void UserList::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  // With a current row, the style marks that row; without one, nothing would show the focus.
  if (!hasFocus() || currentIndex().isValid()) return;
  // The frame is inset one pixel inside the viewport, so it stays inside the viewport's edge.
  DrawFocusFrame(*this, *viewport(), viewport()->rect().adjusted(1, 1, -1, -1));
}

void UserList::scrollContentsBy(int dx, int dy) {
  QListWidget::scrollContentsBy(dx, dy);
  // Scrolling moves the pixels drawn, the focus frame among them: it is drawn again in place.
  if (hasFocus() && !currentIndex().isValid()) viewport()->update();
}

void UserList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListWidget::currentChanged(current, previous);
  // The frame drawn round the whole list while no row was current goes with the first one.
  if (!previous.isValid() && current.isValid()) viewport()->update();
}

// A horizontal bar; the toolkit's vertical bars are not built here.
UserScrollBar::UserScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::TabFocus);  // a click on it leaves the focus where it is
}

void UserScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (hasFocus()) DrawFocusFrame(*this, *this, rect());
}

// Unlike `UserList`, there is no `on_key_down` veto here. The grid reports only cell changes made
// by movement keys, and only when both row and column are valid.
void UserGrid::keyPressEvent(QKeyEvent* event) {
  const int row_before = currentRow();
  const int column_before = currentColumn();
  QTableWidget::keyPressEvent(event);
  const int row = currentRow();
  const int column = currentColumn();
  if (!MovesInGrid(event->key()) || row < 0 || column < 0) return;
  if (row == row_before && column == column_before) return;
  if (on_key_select) on_key_select(row, column);
}

// The tab bar marks the time its own user events take; the page change happens within them.
class UserTabs::Bar : public QTabBar {
 public:
  // `user_` refers to the owning `UserTabs` flag, which the bar raises around its own input
  // handlers.
  Bar(QWidget* parent, bool& user) : QTabBar(parent), user_(user) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The flag is true for the whole of the base handler, so a `currentChanged` emitted inside it
    // is seen as the user's change.
    const Acting acting(user_);
    QTabBar::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const Acting acting(user_);
    QTabBar::keyPressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override {
    const Acting acting(user_);
    QTabBar::wheelEvent(event);
  }

 private:
  // Restoring the previous value, rather than false, keeps the flag raised when an outer handler
  // already set it.
  struct Acting {
    explicit Acting(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Acting() { flag_ = old_; }
    bool& flag_;
    bool old_;
  };
  bool& user_;
};

UserTabs::UserTabs(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new Bar(this, user_));
  // Programmatic changes, such as `setCurrentWidget` from a sync, run with `user_` false, so
  // `on_user_change` is not called for them.
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (user_ && on_user_change) on_user_change(index);
  });
}

void UserTabs::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab and Ctrl+PageUp/PageDown from anywhere on the page.
  const bool old = user_;
  // These shortcuts reach the tab widget itself, not the bar, so the flag is raised by hand here.
  user_ = true;
  QTabWidget::keyPressEvent(event);
  user_ = old;
}

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
  // Plain text, so captions containing markup-like characters show exactly as given.
  setTextFormat(Qt::PlainText);
}

// The `clip` flag decides in `paintEvent` whether text too wide for the label is clipped (true) or
// cut short with an ellipsis (false).
void TextLabel::SetHintWidth(int width, bool clip) {
  if (hint_width_ == width && clip_ == clip) return;
  hint_width_ = width;
  clip_ = clip;
  updateGeometry();
}

void TextLabel::SetLeastHeight(int height) {
  if (least_height_ == height) return;
  least_height_ = height;
  updateGeometry();
}

void TextLabel::SetHeading(std::vector<QPointer<QWidget>> columns) {
  columns_ = std::move(columns);
  update();
}

void TextLabel::SetRuler(QListWidget* list) {
  ruled_ = list;
  update();
}

std::vector<QRect> TextLabel::PartRects() const {
  std::vector<QRect> rects;
  if (columns_.empty()) return rects;
  const QRect area = contentsRect();
  const QFontMetrics metrics = fontMetrics();
  // Spans are measured in window coordinates because the column widgets may sit under other
  // parents than the label.
  const int origin = mapTo(window(), QPoint(0, 0)).x();
  // The span of a column, in the label's coordinates.
  auto span = [&](const QWidget* column) {
    const int left = column->mapTo(window(), QPoint(0, 0)).x() - origin;
    return std::pair(left, left + column->width());
  };
  // Example: the area runs 0 to 99, the part is 40 wide, and the column spans 80 to 160. Centring
  // gives x = (240 - 40) / 2 = 100, which is clamped to 60 so the part ends at the label's edge.
  // The `std::max` keeps the upper bound from falling below the lower one when the part is wider
  // than the area.
  auto place = [&](const QString& part, int left, int right) {
    const int width = metrics.horizontalAdvance(part);
    // Centred over the column, kept inside the label where it is drawn.
    const int x = std::clamp((left + right - width) / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - width));
    rects.emplace_back(x, area.top(), width, area.height());
  };
  const QStringList parts = HeadingParts(text());
  // When the part count differs from the column count, the whole trimmed text is centred once over
  // the union of the live columns. If none are left, the inverted start values centre it in the
  // label.
  if (static_cast<std::size_t>(parts.size()) != columns_.size()) {
    int left = area.right();
    int right = area.left();
    for (const QPointer<QWidget>& column : columns_) {
      if (!column) continue;
      left = std::min(left, span(column).first);
      right = std::max(right, span(column).second);
    }
    place(text().trimmed(), left, right);
    return rects;
  }
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QWidget* column = columns_[static_cast<std::size_t>(i)];
    if (column == nullptr) {
      // A column widget that has gone gets an empty rectangle, so indices still line up with
      // `parts`.
      rects.emplace_back();
      continue;
    }
    const auto [left, right] = span(column);
    place(parts[i], left, right);
  }
  return rects;
}

// Runs of two or more spaces split parts, a single space stays inside a part, and leading or
// trailing spaces are dropped. Example: "Name  Size Kb   Date" gives "Name", "Size Kb", "Date".
QStringList HeadingParts(const QString& text) {
  QStringList parts;
  QString part;
  int blanks = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char(' ')) {
      ++blanks;
      continue;
    }
    if (blanks >= 2 && !part.isEmpty()) {
      parts << part;
      part.clear();
    } else if (blanks == 1 && !part.isEmpty()) {
      part += QLatin1Char(' ');
    }
    blanks = 0;
    part += c;
  }
  if (!part.isEmpty()) parts << part;
  return parts;
}

int TextLeft(const QListWidget& list) {
  // The result is in viewport coordinates: the first row's left edge plus the style's focus-frame
  // margin and one pixel. With no rows, the margin alone is returned.
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  if (list.count() > 0) return list.visualItemRect(list.item(0)).x() + margin;
  return margin;
}

QSize TextLabel::sizeHint() const {
  QSize size = QLabel::sizeHint();
  if (hint_width_ > 0) size.setWidth(hint_width_);
  size.setHeight(std::max(size.height(), least_height_));
  return size;
}

QSize TextLabel::minimumSizeHint() const {
  QSize size = QLabel::minimumSizeHint();
  // The minimum width is the hint width or four average characters, whichever is smaller, so a
  // layout can squeeze the label. The text is then clipped or elided in `paintEvent`.
  if (hint_width_ > 0) size.setWidth(std::min(hint_width_, fontMetrics().averageCharWidth() * 4));
  return size;
}

void TextLabel::paintEvent(QPaintEvent* event) {
  const QRect area = contentsRect();
  if (!columns_.empty() || ruled_) {
    QPainter painter(this);
    const int flags = static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    if (ruled_) {
      const QWidget* rows = ruled_->viewport();
      // The label's text starts at the x where the ruling list's rows draw their text, converted
      // into the label's coordinates, and is clipped to the label.
      const int left = rows->mapTo(window(), QPoint(TextLeft(*ruled_), 0)).x() -
                       mapTo(window(), QPoint(0, 0)).x();
      painter.setClipRect(area);
      style()->drawItemText(&painter, area.adjusted(left - area.left(), 0, 0, 0), flags, palette(),
                            isEnabled(), text(), foregroundRole());
      return;
    }
    const std::vector<QRect> rects = PartRects();
    const QStringList parts = HeadingParts(text());
    // This mirrors `PartRects`: on a count mismatch it returned one rectangle, which is filled
    // with the whole trimmed text.
    const bool whole = static_cast<std::size_t>(parts.size()) != rects.size();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const QString shown = whole ? text().trimmed() : parts[static_cast<qsizetype>(i)];
      style()->drawItemText(&painter, rects[i], flags, palette(), isEnabled(), shown,
                            foregroundRole());
    }
    return;
  }
  // Ellipsis drawing applies only when clipping is off, wrapping is off and the text is wider than
  // the contents.
  if (clip_ || wordWrap() || fontMetrics().horizontalAdvance(text()) <= area.width()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

}  // namespace vt::gui
