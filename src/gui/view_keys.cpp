// MainView: the keyboard. Tab goes through the window in reading order, the list of sheets pops
// up and closes as a popup list does, hints take no keys, and the menus keep their Alt keys.
#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "gui/cp1252.h"
#include "gui/focus_chain.h"
#include "gui/main_view.h"
#include "gui/popup_list.h"

namespace vt::gui {

bool MainView::focusNextPrevChild(bool next) {
  QWidget* from = QApplication::focusWidget();
  // Qt also moves the focus on when the widget holding it is hidden or disabled (a sheet change);
  // its own chain does that at no cost.
  if (from != nullptr && (from->window() != this || !from->isVisible() || !from->isEnabled())) {
    return QMainWindow::focusNextPrevChild(next);
  }
  // The sheet in front, the column beside it, the tabs, then the bars above them.
  const auto* tabs = findChild<QTabWidget*>();
  const std::vector<QWidget*> areas = {tabs == nullptr ? nullptr : tabs->currentWidget(),
                                       right_column_, tabs == nullptr ? nullptr : tabs->tabBar(),
                                       central_};
  QWidget* to = StepInChain(FocusChain(areas), from, next);
  if (to == nullptr) return false;
  for (QWidget* w = to->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
      scroll->ensureWidgetVisible(to, 0, 0);
      break;
    }
  }
  const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  to->setFocus(reason);
  // The exit handler of the control left may send the focus elsewhere (back to the field list);
  // it has done its work, and the Tab still goes where the user sent it.
  if (QApplication::focusWidget() != to && to->isVisible() && to->isEnabled()) {
    to->setFocus(reason);
  }
  return true;
}

void MainView::SetUpKeys(Entry& entry) {
  QWidget& widget = *entry.widget;
  switch (entry.kind) {
    case tk::ControlKind::kStringGrid:
      static_cast<QTableWidget&>(widget).setTabKeyNavigation(false);
      return;
    case tk::ControlKind::kMemo:
    case tk::ControlKind::kRichEdit: {
      auto& memo = static_cast<QPlainTextEdit&>(widget);
      memo.setTabChangesFocus(true);
      if (!static_cast<const tk::Memo&>(*entry.control).ReadOnly()) return;
      memo.setReadOnly(true);
      memo.setFocusPolicy(Qt::NoFocus);
      return;
    }
    case tk::ControlKind::kListBox:
      if (auto* popup = dynamic_cast<PopupList*>(&widget)) SetUpPopup(*popup, entry);
      return;
    default:
      return;
  }
}

void MainView::SetUpPopup(PopupList& popup, Entry& entry) {
  auto* model = static_cast<tk::ListBox*>(entry.control);
  // The row moved to is the one Enter picks; moving picks nothing yet.
  popup.on_move = [model](int row) { model->SetItemIndex(row); };
  popup.on_pick = [this, model, list = &popup](int row) {
    Act([model, row] { model->UserSelect(row); });
    ReturnFocus(*list);
  };
  popup.on_close = [this, list = &popup] { ReturnFocus(*list); };
}

void MainView::ReturnFocus(PopupList& popup) {
  // Leaving the list closes it (its exit handler hides it); with nowhere to go back to, the
  // focus goes to the sheets' tabs.
  QWidget* back = popup.CameFrom();
  if (back == nullptr || !back->isVisible() || !back->isEnabled() || ControlAt(back) == nullptr) {
    const auto* tabs = findChild<QTabWidget*>();
    back = tabs == nullptr ? nullptr : tabs->tabBar();
  }
  if (back != nullptr && back->isVisible() && back->isEnabled()) {
    back->setFocus(Qt::PopupFocusReason);
  }
}

void MainView::YieldMenuMnemonic(QAbstractButton& button) const {
  // Alt and a menu's letter always opens that menu; a button with the same letter keeps it in
  // its caption but answers to a click or Space only.
  const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
  if (mnemonic.isEmpty()) return;
  for (const tk::Control* control : window_.Controls()) {
    if (control->Kind() != tk::ControlKind::kMenuItem || control->Parent() != nullptr) continue;
    if (QKeySequence::mnemonic(FromCp1252(control->Caption())) != mnemonic) continue;
    button.setShortcut(QKeySequence());
    return;
  }
}

}  // namespace vt::gui
