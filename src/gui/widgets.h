// Qt widgets that tell a user's own act from a change that focus or code makes, and a label
// whose width does not follow its text.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace vt::gui {

// Qt moves a list's current row when the list gains the focus or its items change; only the
// keys that move the selection (Up, Down, PageUp, PageDown, Home, End) are a user's choice. The
// focus leaves the current row where it was, so that Down from no selection selects the first;
// a list with the focus and no current row shows a focus frame instead.
// The program hears a key by its code before the list moves on it, and may swallow it.
class UserList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  std::function<void(int row)> on_key_select;
  // Returns false when the key goes no further.
  std::function<bool(int key_code)> on_key_down;
  // The size it asks for when it may be made smaller (invalid: Qt's own).
  void SetPreferredSize(QSize size);
  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // A key moved the current row to `row`.
  virtual void KeyMoved(int row);

 private:
  QSize preferred_;
};

// The same for a grid, whose arrow keys also move between columns.
class UserGrid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  std::function<void(int row, int column)> on_key_select;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A scroll bar that the keyboard reaches; the style shows no focus on a scroll bar, so it draws a
// focus frame of its own while it has the focus.
class UserScrollBar : public QScrollBar {
 public:
  explicit UserScrollBar(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Tabs that report a change of the current page only while a user's click, key or wheel on
// them is being handled; Qt also changes the page when a tab is hidden or removed.
class UserTabs : public QTabWidget {
 public:
  explicit UserTabs(QWidget* parent = nullptr);
  std::function<void(int index)> on_user_change;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Bar;
  bool user_ = false;
};

// A label of a width chosen once (0: its text's), so that new text never moves its neighbours:
// text that does not fit is cut, with an ellipsis unless `clip` (a record line is cut plainly).
// A heading draws each part of its text centred over the widget of its column; a ruler draws its
// text from the first character cell of the list under it, as that list scrolls sideways.
class TextLabel : public QLabel {
 public:
  explicit TextLabel(QWidget* parent = nullptr);
  void SetHintWidth(int width, bool clip);
  int HintWidth() const { return hint_width_; }
  // At least this high: a label beside an edit box is as high as the box, its text centred.
  void SetLeastHeight(int height);
  // Part i of the text centred over columns[i]; with another number of parts, the whole text
  // centred over them all.
  void SetHeading(std::vector<QPointer<QWidget>> columns);
  void SetRuler(QListWidget* list);
  // Where each part of a heading is drawn, in the label's coordinates.
  std::vector<QRect> PartRects() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int hint_width_ = 0;
  int least_height_ = 0;
  bool clip_ = false;
  std::vector<QPointer<QWidget>> columns_;
  QPointer<QListWidget> ruled_;
};

// The x of the first character cell of a list's rows, in the list's viewport (after scrolling).
int TextLeft(const QListWidget& list);
// A heading's text cut at runs of two or more blanks: "1    2   3" is "1", "2", "3".
QStringList HeadingParts(const QString& text);

}  // namespace vt::gui
