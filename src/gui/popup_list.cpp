// The popup list's keys, and where its focus came from.
#include "gui/popup_list.h"

#include <QApplication>
#include <QKeyEvent>

namespace vt::gui {

PopupList::PopupList(QWidget* parent) : UserList(parent) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old_widget, QWidget* now) {
    // Only a move into the list from some other widget is recorded; a change from nothing or from
    // the list itself keeps the earlier origin.
    if (now == this && old_widget != nullptr && old_widget != this) came_from_ = old_widget;
  });
}

void PopupList::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Escape and Enter are accepted here and never reach UserList; Enter with no current row is
    // swallowed without a pick.
    case Qt::Key_Escape:
      event->accept();
      if (on_close) on_close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      if (currentRow() >= 0 && on_pick) on_pick(currentRow());
      return;
    default:
      UserList::keyPressEvent(event);
  }
}

void PopupList::KeyMoved(int row) {
  if (on_move) on_move(row);
}

}  // namespace vt::gui
