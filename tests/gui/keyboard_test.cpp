// The window by keyboard alone: Tab through every sheet, the list of sheets, the Alt keys.
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

class KeyboardTest : public testing::FlowTest {
 protected:
  QTabBar* TabBar() { return Widget<QTabWidget>(window->PageControl)->tabBar(); }

  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Every widget a user works with that is showing and enabled now: the controls' own widgets
  // and a radio group's buttons, not the read-only hints and notes.
  std::set<QWidget*> Workable() {
    std::set<QWidget*> found{TabBar()};
    for (const tk::Control* control : window->Controls()) {
      QWidget* widget = view->WidgetOf(*control);
      if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) continue;
      switch (control->Kind()) {
        case tk::ControlKind::kRadioGroup:
          for (QRadioButton* radio : widget->findChildren<QRadioButton*>()) {
            if (radio->isVisible()) found.insert(radio);
          }
          break;
        case tk::ControlKind::kMemo:
        case tk::ControlKind::kRichEdit:
          if (!static_cast<const tk::Memo*>(control)->ReadOnly()) found.insert(widget);
          break;
        case tk::ControlKind::kButton:
        case tk::ControlKind::kCheckBox:
        case tk::ControlKind::kRadioButton:
        case tk::ControlKind::kListBox:
        case tk::ControlKind::kStringGrid:
        case tk::ControlKind::kEdit:
        case tk::ControlKind::kMaskEdit:
        case tk::ControlKind::kScrollBar:
          found.insert(widget);
          break;
        default:
          break;
      }
    }
    return found;
  }

  // The widgets Tab (or Shift+Tab) reaches from the tab bar until it is back there; empty when
  // it never gets back.
  std::vector<QWidget*> Round(bool forward) {
    std::vector<QWidget*> reached;
    for (int i = 0; i < 400; ++i) {
      Key(forward ? Qt::Key_Tab : Qt::Key_Backtab);
      QWidget* now = QApplication::focusWidget();
      if (now == TabBar()) return reached;
      reached.push_back(now);
    }
    return {};
  }
};

// The sheet in front, the field lists beside it, the tabs, the bars above: the order of a round.
int Area(QWidget* widget, QWidget* sheet, QWidget* column) {
  if (sheet->isAncestorOf(widget)) return 1;
  if (column->isAncestorOf(widget)) return 2;
  return 0;
}

TEST_F(KeyboardTest, TabReachesEveryControlOfEverySheetInReadingOrder) {
  Open(testing::kFlowInput);
  DefineCopiedFields();
  QWidget* column = view->WidgetOf(window->InputFieldsGroup)->parentWidget();
  for (tk::TabSheet* sheet : window->PageControl.Sheets()) {
    if (!sheet->TabVisible() || !sheet->Enabled()) continue;
    SCOPED_TRACE(sheet->Name());
    ClickTab(*sheet);
    for (int i = 0; i < 400 && QApplication::focusWidget() != TabBar(); ++i) Key(Qt::Key_Tab);
    const std::vector<QWidget*> forward = Round(true);
    ASSERT_FALSE(forward.empty()) << "Tab never comes back to the tabs";
    const std::set<QWidget*> reached(forward.begin(), forward.end());
    EXPECT_EQ(reached.size(), forward.size()) << "a control reached twice in one round";
    std::set<QWidget*> expected = Workable();
    expected.erase(TabBar());
    for (QWidget* missed : expected) {
      if (reached.count(missed) == 0)
        ADD_FAILURE() << "never reached: " << view->ControlAt(missed)->Name();
    }
    for (QWidget* extra : reached) {
      if (expected.count(extra) == 0)
        ADD_FAILURE() << "reached: " << extra->metaObject()->className();
    }
    QWidget* page = view->WidgetOf(*sheet);
    for (std::size_t i = 1; i < forward.size(); ++i) {
      QWidget* a = forward[i - 1];
      QWidget* b = forward[i];
      EXPECT_LE(Area(a, page, column), Area(b, page, column)) << view->ControlAt(b)->Name();
      if (a->parentWidget() != b->parentWidget()) continue;
      // Among neighbours: the next one lies to the right on a shared row, or on a lower row.
      const QRect ra = a->geometry();
      const QRect rb = b->geometry();
      const bool beside = rb.top() < ra.bottom() && ra.top() < rb.bottom() && rb.left() > ra.left();
      const bool below = rb.top() > ra.top() + std::min(ra.height(), rb.height()) / 2;
      EXPECT_TRUE(beside || below)
          << view->ControlAt(a)->Name() << " then " << view->ControlAt(b)->Name() << ": " << ra.x()
          << "," << ra.y() << " " << rb.x() << "," << rb.y();
    }
    std::vector<QWidget*> backward = Round(false);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward) << "Shift+Tab goes back the same way";
  }
}

TEST_F(KeyboardTest, HintsTakeNoTab) {
  Open(testing::kFlowInput);
  ClickTab(window->CombineInputFields);
  auto* hint = Widget<QPlainTextEdit>(window->InstructionHints);
  ASSERT_TRUE(hint->isVisible());
  const QString text = hint->toPlainText();
  for (int i = 0; i < 60; ++i) {
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), hint);
  }
  EXPECT_TRUE(hint->isReadOnly());
  EXPECT_EQ(hint->toPlainText(), text);
}

// Where the style would show nothing: a list with no current row, a scroll bar.
TEST_F(KeyboardTest, FocusShowsWhereTheStyleDrawsNone) {
  Open(testing::kFlowInput);
  for (const tk::Control* control : {static_cast<tk::Control*>(&window->InputFieldNamesListBox),
                                     static_cast<tk::Control*>(&window->InputRecordScrollBar)}) {
    SCOPED_TRACE(control->Name());
    QWidget* widget = view->WidgetOf(*control);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      ASSERT_EQ(list->currentRow(), -1);
    }
    const QImage before = widget->grab().toImage();
    for (int i = 0; i < 60 && QApplication::focusWidget() != widget; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), widget);
    EXPECT_NE(widget->grab().toImage(), before);
  }
}

TEST_F(KeyboardTest, TabsListByKeyboard) {
  Open(testing::kFlowInput);
  std::vector<const tk::TabSheet*> listed;  // the enabled sheets, as the list shows them
  for (const tk::TabSheet* sheet : window->PageControl.Sheets()) {
    if (sheet->Enabled()) listed.push_back(sheet);
  }
  ASSERT_GE(listed.size(), 3u);
  const int last = static_cast<int>(listed.size()) - 1;
  const struct {
    const char* name;
    bool by_space;  // opened by Space on the focused button, else by a click
    std::vector<Qt::Key> keys;
    int picked;  // the row picked; -1: the sheet in front stays
  } cases[] = {
      {"Escape", false, {Qt::Key_Escape}, -1},
      {"Escape after a move", true, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}, -1},
      {"Down twice, Enter", false, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 1},
      {"Down, End, Up, Enter",
       true,
       {Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Enter},
       last - 1},
  };
  QWidget* button = Widget<QPushButton>(window->ListOtherTabs);
  auto* list = Widget<QListWidget>(window->TabListBox);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTab(window->InputConfiguration);
    if (c.by_space) {
      for (int i = 0; i < 60 && QApplication::focusWidget() != button; ++i) Key(Qt::Key_Tab);
      Key(Qt::Key_Space);
    } else {
      Click(window->ListOtherTabs);
    }
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), list);
    for (Qt::Key key : c.keys) {
      Key(key);
      if (key != c.keys.back()) {
        EXPECT_TRUE(list->isVisible()) << "a move picks nothing";
      }
    }
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(window->TabListBox.Visible());
    EXPECT_EQ(window->PageControl.ActivePage(),
              c.picked < 0 ? &window->InputConfiguration : listed[c.picked])
        << window->PageControl.ActivePage()->Name() << " row " << window->TabListBox.ItemIndex();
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
