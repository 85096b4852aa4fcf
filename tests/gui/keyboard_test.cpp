// The window by keyboard alone: Tab through every sheet, the list of sheets, the Alt keys.
#include <QPushButton>
#include <set>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

class KeyboardTest : public testing::FlowTest {
 protected:
  QWidget* TabBar() { return Widget<QTabWidget>(window->PageControl)->tabBar(); }
  static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  static void TabTo(QWidget* widget) {
    for (int i = 0; i < 400 && QApplication::focusWidget() != widget; ++i) Key(Qt::Key_Tab);
  }

  // Every widget showing and enabled now that a user works with: not labels, panels, hints.
  std::set<QWidget*> Workable() {
    using K = tk::ControlKind;
    static const std::set<K> kinds = {K::kButton,     K::kCheckBox, K::kRadioButton,
                                      K::kListBox,    K::kEdit,     K::kMaskEdit,
                                      K::kStringGrid, K::kMemo,     K::kScrollBar};
    std::set<QWidget*> found;
    for (const tk::Control* control : window->Controls()) {
      QWidget* widget = view->WidgetOf(*control);
      if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) continue;
      const auto* memo = dynamic_cast<const tk::Memo*>(control);
      if (kinds.count(control->Kind()) != 0 && (memo == nullptr || !memo->ReadOnly())) {
        found.insert(widget);
      }
      if (control->Kind() != K::kRadioGroup) continue;
      for (QRadioButton* radio : widget->findChildren<QRadioButton*>()) found.insert(radio);
    }
    return found;
  }
};

// A round from the tabs: the bars above the sheets, the sheet, the field lists beside it.
int Area(QWidget* widget, QWidget* sheet, QWidget* column) {
  return sheet->isAncestorOf(widget) ? 1 : column->isAncestorOf(widget) ? 2 : 0;
}

TEST_F(KeyboardTest, TabReachesEveryControlOfEverySheetInReadingOrder) {
  Open(testing::kFlowInput);
  DefineCopiedFields();
  QWidget* column = view->WidgetOf(window->InputFieldsGroup)->parentWidget();
  for (tk::TabSheet* sheet : window->PageControl.Sheets()) {
    if (!sheet->TabVisible() || !sheet->Enabled()) continue;
    SCOPED_TRACE(sheet->Name());
    ClickTab(*sheet);
    TabTo(TabBar());
    std::vector<QWidget*> forward;
    for (Key(Qt::Key_Tab); QApplication::focusWidget() != TabBar() && forward.size() < 400;
         Key(Qt::Key_Tab)) {
      forward.push_back(QApplication::focusWidget());
    }
    std::set<QWidget*> expected = Workable();
    EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()), expected);
    EXPECT_EQ(forward.size(), expected.size()) << "each once in a round";
    QWidget* page = view->WidgetOf(*sheet);
    for (std::size_t i = 1; i < forward.size(); ++i) {
      const QWidget* a = forward[i - 1];
      const QWidget* b = forward[i];
      const std::string names =
          view->ControlAt(forward[i - 1])->Name() + " then " + view->ControlAt(forward[i])->Name();
      EXPECT_LE(Area(forward[i - 1], page, column), Area(forward[i], page, column)) << names;
      if (a->parentWidget() != b->parentWidget()) continue;
      // Neighbours: the next one lies to the right on a shared row, or on a lower row.
      const QRect ra = a->geometry();
      const QRect rb = b->geometry();
      const bool beside = rb.top() < ra.bottom() && ra.top() < rb.bottom() && rb.left() > ra.left();
      EXPECT_TRUE(beside || rb.top() > ra.top() + std::min(ra.height(), rb.height()) / 2) << names;
    }
    std::vector<QWidget*> backward;
    for (std::size_t i = 0; i < forward.size(); ++i) {
      Key(Qt::Key_Backtab);
      backward.insert(backward.begin(), QApplication::focusWidget());
    }
    EXPECT_EQ(backward, forward) << "Shift+Tab goes back the same way";
  }
}

// Where the style would show nothing: a list with no current row, a scroll bar.
TEST_F(KeyboardTest, FocusShowsWhereTheStyleDrawsNone) {
  Open(testing::kFlowInput);
  ASSERT_EQ(Widget<QListWidget>(window->InputFieldNamesListBox)->currentRow(), -1);
  for (QWidget* widget : {view->WidgetOf(window->InputFieldNamesListBox),
                          view->WidgetOf(window->InputRecordScrollBar)}) {
    const QImage before = widget->grab().toImage();
    TabTo(widget);
    ASSERT_EQ(QApplication::focusWidget(), widget);
    EXPECT_NE(widget->grab().toImage(), before) << widget->metaObject()->className();
  }
}

TEST_F(KeyboardTest, TabsListByKeyboard) {
  Open(testing::kFlowInput);
  std::vector<const tk::TabSheet*> listed;  // the enabled sheets, as the list shows them
  for (const tk::TabSheet* sheet : window->PageControl.Sheets()) {
    if (sheet->Enabled()) listed.push_back(sheet);
  }
  const auto last = static_cast<int>(listed.size()) - 1;
  const struct {
    bool by_space;  // opened by Space on the focused button, else by a click
    std::vector<Qt::Key> keys;
    int picked;  // the row picked; -1: the sheet in front stays
  } cases[] = {
      {false, {Qt::Key_Escape}, -1},
      {true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}, -1},
      {false, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 1},
      {true, {Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Enter}, last - 1},
  };
  QWidget* button = Widget<QPushButton>(window->ListOtherTabs);
  QWidget* list = Widget<QListWidget>(window->TabListBox);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.size() + c.picked);
    ClickTab(window->InputConfiguration);
    if (c.by_space) {
      TabTo(button);
      Key(Qt::Key_Space);
    } else {
      Click(window->ListOtherTabs);
    }
    ASSERT_EQ(QApplication::focusWidget(), list);
    for (Qt::Key key : c.keys) {
      EXPECT_TRUE(list->isVisible()) << "a move picks nothing";
      Key(key);
    }
    EXPECT_FALSE(list->isVisible() || window->TabListBox.Visible());
    EXPECT_EQ(window->PageControl.ActivePage(),
              c.picked < 0 ? &window->InputConfiguration : listed[c.picked]);
    EXPECT_EQ(QApplication::focusWidget(), button) << "the focus goes back where it was";
  }
}

TEST_F(KeyboardTest, AltHOpensTheHelpMenuEveryTime) {
  QMenu* help = view->ActionOf(window->Help1)->menu();
  for (int round = 0; round < 3; ++round) {
    QTest::keyClick(view.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); })) << "round " << round;
    QTest::keyClick(help, Qt::Key_Escape);
    QTest::keyClick(view->menuBar(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !help->isVisible(); }));
  }
  EXPECT_EQ(Widget<QPushButton>(window->HelpButton)->text(), "&Help");
}

}  // namespace
}  // namespace vt::gui
