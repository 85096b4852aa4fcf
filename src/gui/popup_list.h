// A list that pops up over the window (the list of sheets): the keys of any popup list.
#pragma once

#include <QPointer>
#include <functional>

#include "gui/widgets.h"

namespace vt::gui {

// The arrows, Page Up/Down, Home and End move the current row without picking it; Enter picks the
// current row and Escape closes the list, each giving the focus back to the widget it came from.
class PopupList : public UserList {
 public:
  explicit PopupList(QWidget* parent = nullptr);
  std::function<void(int row)> on_move;
  std::function<void(int row)> on_pick;
  std::function<void()> on_close;
  // Where the focus was before the list took it (nullptr when that is gone).
  QWidget* CameFrom() const { return came_from_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void KeyMoved(int row) override;

 private:
  QPointer<QWidget> came_from_;
};

}  // namespace vt::gui
