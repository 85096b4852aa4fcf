// The window by keyboard alone: Tab through every sheet, the list of sheets, the Alt keys.
#include <QPushButton>
#include <set>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

class KeyboardTest : public testing::FlowTest {
 protected:
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static void TabTo(QWidget* widget) {
    for (int i = 0; i < 400 && Focus() != widget; ++i) Press(Qt::Key_Tab);
  }

  // Every shown, enabled widget a user works with: no label, panel, hint or instruction.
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

// A round of Tab from the tabs reaches each such widget once: the bars above the sheets, then
// the sheet, then the field lists beside it, each container row by row, left to right. Shift+Tab
// goes back the same way.
TEST_F(KeyboardTest, TabReachesEveryControlOfEverySheetInReadingOrder) {
  Open(testing::kFlowInput);
  DefineCopiedFields();
  QWidget* column = view->WidgetOf(window->InputFieldsGroup)->parentWidget();
  QWidget* tabs = Widget<QTabWidget>(window->PageControl)->tabBar();
  for (tk::TabSheet* sheet : window->PageControl.Sheets()) {
    if (!sheet->TabVisible() || !sheet->Enabled()) continue;
    SCOPED_TRACE(sheet->Name());
    ClickTab(*sheet);
    TabTo(tabs);
    std::vector<QWidget*> round;
    for (Press(Qt::Key_Tab); Focus() != tabs && round.size() < 400; Press(Qt::Key_Tab)) {
      round.push_back(Focus());
    }
    const std::set<QWidget*> expected = Workable();
    EXPECT_EQ(std::set(round.begin(), round.end()), expected);
    EXPECT_EQ(round.size(), expected.size()) << "each once in a round";
    QWidget* page = view->WidgetOf(*sheet);
    const auto area = [&](const QWidget* w) {
      return page->isAncestorOf(w) ? 1 : column->isAncestorOf(w) ? 2 : 0;
    };
    for (std::size_t i = 1; i < round.size(); ++i) {
      QWidget* a = round[i - 1];
      QWidget* b = round[i];
      const std::string names = view->ControlAt(a)->Name() + " then " + view->ControlAt(b)->Name();
      EXPECT_LE(area(a), area(b)) << names;
      if (a->parentWidget() != b->parentWidget()) continue;
      const QRect ra = a->geometry();
      const QRect rb = b->geometry();
      const bool beside = rb.top() < ra.bottom() && ra.top() < rb.bottom() && rb.left() > ra.left();
      EXPECT_TRUE(beside || rb.top() > ra.top() + std::min(ra.height(), rb.height()) / 2) << names;
    }
    for (auto back = round.rbegin(); back != round.rend(); ++back) {
      Press(Qt::Key_Backtab);
      ASSERT_EQ(Focus(), *back) << "Shift+Tab goes back the same way";
    }
  }
}

// Focus shows where the style would draw none: a list with no current row, a scroll bar.
TEST_F(KeyboardTest, FocusShowsWhereTheStyleDrawsNone) {
  Open(testing::kFlowInput);
  ASSERT_EQ(Widget<QListWidget>(window->InputFieldNamesListBox)->currentRow(), -1);
  for (QWidget* widget : {view->WidgetOf(window->InputFieldNamesListBox),
                          view->WidgetOf(window->InputRecordScrollBar)}) {
    const QImage before = widget->grab().toImage();
    TabTo(widget);
    ASSERT_EQ(Focus(), widget);
    EXPECT_NE(widget->grab().toImage(), before) << widget->metaObject()->className();
  }
}

// The list of sheets, opened by a click or by Space, has the focus: arrows move in it and pick
// nothing, Enter picks, Escape closes it and keeps the sheet in front; the focus goes back.
TEST_F(KeyboardTest, TabsListByKeyboard) {
  Open(testing::kFlowInput);
  const struct {
    bool by_space;
    std::vector<Qt::Key> keys;
    const tk::TabSheet* picked;
  } cases[] = {
      {false, {Qt::Key_Escape}, &window->OutputConfiguration},
      {true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}, &window->OutputConfiguration},
      {false,
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
       &window->InputConfiguration},
  };
  QWidget* button = Widget<QPushButton>(window->ListOtherTabs);
  QWidget* list = Widget<QListWidget>(window->TabListBox);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    ClickTab(window->OutputConfiguration);
    if (c.by_space) {
      TabTo(button);
      Press(Qt::Key_Space);
    } else {
      Click(window->ListOtherTabs);
    }
    ASSERT_EQ(Focus(), list);
    for (Qt::Key key : c.keys) {
      EXPECT_TRUE(list->isVisible()) << "a move picks nothing";
      Press(key);
    }
    EXPECT_FALSE(list->isVisible() || window->TabListBox.Visible());
    EXPECT_EQ(window->PageControl.ActivePage(), c.picked);
    EXPECT_EQ(Focus(), button) << "the focus goes back where it was";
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
