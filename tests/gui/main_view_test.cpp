// The Qt view: user actions reach the model once, code changes reach the widgets with no handler.
#include "gui/main_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "gui/qt_services.h"
#include "qt_app.h"
#include "support/fake_services.h"
#include "test_window.h"

namespace vt::gui {
namespace {

using Trace = std::vector<std::string>;

// Fixture: a MainView built over a TestWindow model with fake services, shown and active before
// each test, with an empty trace so that expectations count only what the test itself causes.
class MainViewTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so whatever testing::TestApp sets up exists before
  // any MainView is made.
  static void SetUpTestSuite() { testing::TestApp(); }

  void SetUp() override {
    // The view is built from the model, so it exists only after the members below are initialised.
    view = std::make_unique<MainView>(window);
    view->show();
    view->activateWindow();
    // Clicks, key presses and focus changes reach the widgets only in the active window; without
    // it the focus tests would see no exit and no focus owner.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    // Cleared last, so handlers run while the view is built and shown do not appear in any test's
    // trace.
    window.trace.clear();
  }

  template <typename W>
  W* Widget(const tk::Control& control) {
    // qobject_cast yields null when the control has no widget or the widget is of another type;
    // the failure is recorded with the control's name and the null is still returned.
    W* widget = qobject_cast<W*>(view->WidgetOf(control));
    EXPECT_NE(widget, nullptr) << control.Name();
    return widget;
  }

  void ShowSheet(tk::TabSheet& sheet) {
    // The model chooses the sheet, Sync carries it to the QTabWidget, and processEvents lets Qt
    // show and lay out the sheet, so row rectangles are real before tests click on them.
    window.Pages.SetActivePage(&sheet);
    view->Sync();
    QApplication::processEvents();
  }

  // Gives a widget the focus the way a click does.
  void ClickInto(QWidget* widget) {
    // Five pixels in from the left, halfway down: for a widget 24 pixels high that is (5, 12),
    // inside the text area of an edit box.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
  }

  // Members are built in declaration order: fakes first, because the window takes fakes.services;
  // reordering them would hand the window services not yet built.
  tk::testing::FakeServices fakes;
  testing::TestWindow window{fakes.services};
  // Declared last, so it is destroyed first, before the window and fakes it refers to.
  std::unique_ptr<MainView> view;
};

// Each user click flips the model and the widget together and runs the handler exactly once: the
// first gives "Check on", the second "Check off".
TEST_F(MainViewTest, CheckBoxClickRunsHandlerOnce) {
  auto* box = Widget<QCheckBox>(window.Check);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(window.trace, Trace({"Check on"}));
  EXPECT_TRUE(window.Check.Checked());
  EXPECT_TRUE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(window.trace, Trace({"Check on", "Check off"}));
  EXPECT_FALSE(box->isChecked());
}

// Set from code, the model runs its handler and Sync only copies the state to the widget; setting
// the same value again runs nothing, so the trace keeps one entry.
TEST_F(MainViewTest, CheckBoxSetFromCodeRunsHandlerOnceAndWidgetFollows) {
  auto* box = Widget<QCheckBox>(window.Check);
  window.Check.SetChecked(true);
  EXPECT_EQ(window.trace, Trace({"Check on"}));
  view->Sync();
  EXPECT_TRUE(box->isChecked());
  window.Check.SetChecked(true);
  view->Sync();
  EXPECT_EQ(window.trace, Trace({"Check on"}));
}

// The enabled state reaches the widget only through Sync; a click on the disabled box neither
// checks it nor runs a handler.
TEST_F(MainViewTest, DisabledCheckBoxIgnoresClicks) {
  window.Check.SetEnabled(false);
  view->Sync();
  auto* box = Widget<QCheckBox>(window.Check);
  EXPECT_FALSE(box->isEnabled());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(window.trace.empty());
  EXPECT_FALSE(box->isChecked());
}

// Clicking RadioB clears RadioA in the model and in the view and runs RadioB's handler once;
// RadioC stays unchecked.
TEST_F(MainViewTest, RadioClickUnchecksItsGroupInModelAndView) {
  auto* a = Widget<QRadioButton>(window.RadioA);
  auto* b = Widget<QRadioButton>(window.RadioB);
  auto* c = Widget<QRadioButton>(window.RadioC);
  EXPECT_TRUE(a->isChecked());
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(window.trace, Trace({"RadioB"}));
  EXPECT_FALSE(window.RadioA.Checked());
  EXPECT_TRUE(window.RadioB.Checked());
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(c->isChecked());
  // A click on the checked button runs nothing and leaves it checked.
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(window.trace, Trace({"RadioB"}));
  EXPECT_TRUE(b->isChecked());
}

// A click on tab 1 is the user's choice and runs the handler; SetActivePage from code plus Sync
// moves the widget to First and adds nothing to the trace.
TEST_F(MainViewTest, UserTabChangeRunsHandlerOnceAndCodeChangeNone) {
  auto* tabs = Widget<QTabWidget>(window.Pages);
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(window.trace, Trace({"Pages Second"}));
  EXPECT_EQ(window.Pages.ActivePage(), &window.Second);
  window.Pages.SetActivePage(&window.First);
  view->Sync();
  EXPECT_EQ(tabs->currentWidget(), view->WidgetOf(window.First));
  EXPECT_EQ(window.trace, Trace({"Pages Second"}));
  // The keys on the tab bar are a user's choice too.
  bar->setFocus();
  // From First, the Right key moves to Second again, so "Pages Second" is traced a second time.
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(window.trace, Trace({"Pages Second", "Pages Second"}));
}

TEST_F(MainViewTest, HiddenAndDisabledSheets) {
  auto* tabs = Widget<QTabWidget>(window.Pages);
  // Hidden and disabled sheets keep their tabs, so all four are counted and indexOf finds each
  // one.
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(view->WidgetOf(window.Hidden))));
  EXPECT_FALSE(tabs->isTabEnabled(tabs->indexOf(view->WidgetOf(window.Disabled))));
  EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(view->WidgetOf(window.Second))));
  window.Hidden.SetTabVisible(true);
  view->Sync();
  EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(view->WidgetOf(window.Hidden))));
}

// Entering an edit runs no handler; its exit handler runs once, when a click puts the focus on
// another control of the same window.
TEST_F(MainViewTest, EditExitRunsOnceWhenFocusMovesToAnotherControl) {
  ClickInto(Widget<QLineEdit>(window.Name));
  EXPECT_EQ(window.FocusOwner(), &window.Name);
  EXPECT_TRUE(window.trace.empty());
  ClickInto(Widget<QLineEdit>(window.Other));
  EXPECT_EQ(window.trace, Trace({"Name exit"}));
  EXPECT_EQ(window.FocusOwner(), &window.Other);
}

// Focus leaving for another top-level window and coming back is not an exit: the model's focus
// owner stays Name throughout, and the exit runs only once Other is clicked.
TEST_F(MainViewTest, FocusInAnotherWindowIsNoExit) {
  ClickInto(Widget<QLineEdit>(window.Name));
  QLineEdit elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  elsewhere.setFocus();
  EXPECT_EQ(QApplication::focusWidget(), &elsewhere);
  EXPECT_TRUE(window.trace.empty());
  elsewhere.hide();
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  EXPECT_TRUE(window.trace.empty());
  EXPECT_EQ(window.FocusOwner(), &window.Name);
  ClickInto(Widget<QLineEdit>(window.Other));
  EXPECT_EQ(window.trace, Trace({"Name exit"}));
}

// A message box opened by Name's key handler takes the focus while it is shown; afterwards the
// trace holds only the change, with no exit, and Name still owns the focus.
TEST_F(MainViewTest, MessageBoxFromAHandlerIsNoExit) {
  QtMessageBoxes boxes;
  boxes.SetParent(view.get());
  auto* name = Widget<QLineEdit>(window.Name);
  window.Name.on_key_press = [&](char& key) {
    if (key == '!') boxes.Show("Not here", "Name", tk::MessageStyle::kStop);
  };
  ClickInto(name);
  bool box_had_focus = false;
  // Set up before the key that opens the box: the callback waits until the focus lies inside the
  // box, then closes it with OK.
  testing::WhenMessageBox([&](QMessageBox& box) {
    box_had_focus = QTest::qWaitFor([&] { return box.isAncestorOf(QApplication::focusWidget()); });
    box.button(QMessageBox::Ok)->click();
  });
  QTest::keyClick(name, '!');
  EXPECT_TRUE(box_had_focus);
  // Lets the focus return to the edit before the trace and focus owner are checked.
  QApplication::processEvents();
  EXPECT_EQ(window.trace, Trace({"Name change !"}));
  EXPECT_EQ(window.FocusOwner(), &window.Name);
}

// SetFocus from code, carried out by Sync, moves Qt's focus to Other and runs Name's exit handler
// just as a click would.
TEST_F(MainViewTest, FocusSetByCodeMovesQtFocus) {
  ClickInto(Widget<QLineEdit>(window.Name));
  window.Other.SetFocus();
  view->Sync();
  EXPECT_EQ(window.trace, Trace({"Name exit"}));
  EXPECT_EQ(QApplication::focusWidget(), view->WidgetOf(window.Other));
}

// The model holds one byte per character: é typed arrives as byte 0xE9, and byte 0x80 set from
// code shows as U+20AC.
TEST_F(MainViewTest, TypingSetsTheTextAsBytes) {
  auto* name = Widget<QLineEdit>(window.Name);
  ClickInto(name);
  QTest::keyClick(name, Qt::Key_A);
  QTest::sendKeyEvent(QTest::Click, name, Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"), {});
  EXPECT_EQ(window.Name.Text(), "a\xE9");
  EXPECT_EQ(window.trace, Trace({"Name change a", "Name change a\xE9"}));
  window.Name.SetText("xyz\x80");
  view->Sync();
  EXPECT_EQ(name->text(), QString::fromUtf8("xyz\xE2\x82\xAC"));
  // SetText ran the change handler once, for a third entry; Sync added none.
  EXPECT_EQ(window.trace.size(), 3u);
}

// The handler receives each key by reference: setting it to 0 swallows the key, so Return never
// reaches the QLineEdit, and any other value replaces it.
TEST_F(MainViewTest, KeyHandlerSwallowsOrReplacesKeys) {
  auto* name = Widget<QLineEdit>(window.Name);
  std::vector<int> keys;
  window.Name.on_key_press = [&](char& key) {
    keys.push_back(key);
    if (key == '\r') key = 0;
    if (key == 'a') key = 'A';
  };
  QSignalSpy returns(name, &QLineEdit::returnPressed);
  ClickInto(name);
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(returns.count(), 0);
  QTest::keyClick(name, Qt::Key_A);
  QTest::keyClick(name, Qt::Key_B);
  // The handler saw the keys as typed, before its replacements, yet the text holds the replaced
  // 'A'.
  EXPECT_EQ(keys, std::vector<int>({'\r', 'a', 'b'}));
  EXPECT_EQ(window.Name.Text(), "Ab");
  EXPECT_EQ(name->text(), "Ab");
}

// One menu, File, holding three actions with a separator in the middle; a disabled item runs
// nothing when triggered.
TEST_F(MainViewTest, MenusFollowTheModel) {
  ASSERT_EQ(view->menuBar()->actions().size(), 1);
  QMenu* file = view->ActionOf(window.File)->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title(), "&File");
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  QAction* open = view->ActionOf(window.Open);
  open->trigger();
  EXPECT_EQ(window.trace, Trace({"Open"}));
  window.Open.SetEnabled(false);
  view->Sync();
  EXPECT_FALSE(open->isEnabled());
  open->trigger();
  EXPECT_EQ(window.trace, Trace({"Open"}));
  // A checked item: Qt flips the mark on a click; the model's state wins.
  window.Quit.SetChecked(true);
  view->Sync();
  QAction* quit = view->ActionOf(window.Quit);
  EXPECT_TRUE(quit->isChecked());
  quit->trigger();
  EXPECT_EQ(window.trace, Trace({"Open", "Quit"}));
  // Triggering flips Qt's check mark, but the model still says checked and that state is put back,
  // so the mark stays.
  EXPECT_TRUE(quit->isChecked());
  window.Quit.SetVisible(false);
  view->Sync();
  EXPECT_FALSE(quit->isVisible());
}

// A click on a row traces the mouse-down and then the choice; a key traces only the choice; rows
// and selection set from code trace nothing.
TEST_F(MainViewTest, ListBoxClicksAndKeys) {
  ShowSheet(window.Second);
  auto* list = Widget<QListWidget>(window.Fields);
  ASSERT_EQ(list->count(), 5);
  EXPECT_EQ(list->item(4)->text(), "Field5");
  const QPoint row2 = list->visualItemRect(list->item(2)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row2);
  EXPECT_EQ(window.trace, Trace({"Fields down 2", "Fields 2"}));
  // The selected row clicked again is a click again, as it is for the program.
  window.trace.clear();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row2);
  EXPECT_EQ(window.trace, Trace({"Fields down 2", "Fields 2"}));
  window.trace.clear();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(window.trace, Trace({"Fields 3"}));
  window.trace.clear();
  window.Fields.SetItemIndex(0);
  window.Fields.SetItem(1, "Renamed \xE9");
  view->Sync();
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("Renamed \xC3\xA9"));
  EXPECT_TRUE(window.trace.empty());
  // A double click is a click, then a double-click press and its release.
  const QPoint row1 = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row1);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row1);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row1);
  // The release after the double click adds nothing: the trace ends with the double-click entry.
  EXPECT_EQ(window.trace, Trace({"Fields down 1", "Fields 1", "Fields down 1", "Fields double"}));
}

// A click on the second button sets ItemIndex 1; SetItemIndex(2) from code runs the handler too
// ("Mode 2"), and Sync moves the check to the third button.
TEST_F(MainViewTest, RadioGroupItems) {
  ShowSheet(window.Second);
  auto* group = Widget<QGroupBox>(window.Mode);
  const QList<QRadioButton*> radios = group->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 3);
  QTest::mouseClick(radios[1], Qt::LeftButton);
  EXPECT_EQ(window.trace, Trace({"Mode 1"}));
  EXPECT_EQ(window.Mode.ItemIndex(), 1);
  window.Mode.SetItemIndex(2);
  view->Sync();
  EXPECT_EQ(window.trace, Trace({"Mode 1", "Mode 2"}));
  EXPECT_FALSE(radios[1]->isChecked());
  EXPECT_TRUE(radios[2]->isChecked());
}

TEST_F(MainViewTest, ScrollBarGridMemoAndStatus) {
  ShowSheet(window.Second);
  auto* bar = Widget<QScrollBar>(window.Scroll);
  // One step from position 0 gives position 1; SetPosition(5) from code runs the handler as well,
  // and Sync moves the bar.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(window.trace, Trace({"Scroll 1"}));
  window.Scroll.SetPosition(5);
  view->Sync();
  EXPECT_EQ(bar->value(), 5);
  EXPECT_EQ(window.trace, Trace({"Scroll 1", "Scroll 5"}));

  auto* grid = Widget<QTableWidget>(window.Grid);
  // The model takes column then row, Qt row then column: model cell column 1, row 2 is Qt item(2,
  // 1).
  EXPECT_EQ(grid->item(2, 1)->text(), "1,2");
  window.Grid.SetCell(1, 2, "x");
  view->Sync();
  EXPECT_EQ(grid->item(2, 1)->text(), "x");

  auto* memo = Widget<QPlainTextEdit>(window.Notes);
  EXPECT_EQ(memo->toPlainText(), "line 1\nline 2");
  // Text typed into the widget reaches the model's Lines without a Sync, byte 0x7f included.
  memo->appendPlainText("typed\x7f");
  EXPECT_EQ(window.Notes.Lines(), std::vector<std::string>({"line 1", "line 2", "typed\x7f"}));

  window.Status.SetPanelText(1, "Working \x85");
  view->Sync();
  QStringList panels;
  for (QLabel* label : view->statusBar()->findChildren<QLabel*>()) panels << label->text();
  // Panel byte 0x85 shows as U+2026; the check looks through every status label because panel
  // order among the children is not relied on.
  EXPECT_TRUE(panels.contains(QString::fromUtf8("Working \xE2\x80\xA6")))
      << panels.join('|').toStdString();
  EXPECT_TRUE(panels.contains("Panel 0"));
  EXPECT_EQ(view->windowTitle(), QString::fromUtf8("Test \xE2\x82\xAC window"));
}

// Only column 2 is made editable: editing it reports column, row and new text through
// on_set_edit_text, while column 1 keeps "fixed".
TEST_F(MainViewTest, EditableGridCellsAndEditBoxClicks) {
  ShowSheet(window.Second);
  window.Grid.SetColumnEditable(2, true);
  window.Grid.on_set_edit_text = [this](int column, int row) {
    window.trace.push_back("Grid " + std::to_string(column) + "," + std::to_string(row) + " " +
                           window.Grid.Cell(column, row));
  };
  window.Grid.SetCell(2, 1, "old");
  window.Grid.SetCell(1, 1, "fixed");
  view->Sync();
  auto* grid = Widget<QTableWidget>(window.Grid);
  auto edit_cell = [&](int column, int row, const char* text) {
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);  // a double click starts with one
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QWidget* editor = QApplication::focusWidget();
    // On the read-only column the focus stays on the grid, so nothing is typed and the cell keeps
    // its text.
    if (editor == grid) return;  // no editor opened
    // Ctrl+A selects the cell's existing text so the typed text replaces it; Return commits the
    // edit.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  };
  edit_cell(2, 1, "42");
  edit_cell(1, 1, "no");
  EXPECT_EQ(window.Grid.Cell(2, 1), "42");
  EXPECT_EQ(window.Grid.Cell(1, 1), "fixed");
  EXPECT_EQ(window.trace.back(), "Grid 2,1 42");

  ShowSheet(window.First);
  window.trace.clear();
  // A click into an edit box runs its on_click handler, and only that, since the focus arrives
  // without leaving another control.
  window.Name.on_click = [this] { window.trace.push_back("Name click"); };
  ClickInto(Widget<QLineEdit>(window.Name));
  EXPECT_EQ(window.trace, Trace({"Name click"}));
}

TEST_F(MainViewTest, LabelAndPanelClicks) {
  // Clicks on a label and a button each run their handler once, in order.
  QTest::mouseClick(Widget<QLabel>(window.Info), Qt::LeftButton);
  EXPECT_EQ(window.trace, Trace({"Info"}));
  QTest::mouseClick(Widget<QPushButton>(window.Go), Qt::LeftButton);
  EXPECT_EQ(window.trace, Trace({"Info", "Go"}));
}

TEST_F(MainViewTest, TimerTicksOnlyWhileEnabled) {
  // TickTimers runs the Tick timer's handler at once without waiting; once disabled it runs
  // nothing.
  view->TickTimers();
  EXPECT_EQ(window.trace, Trace({"Tick"}));
  window.Tick.SetEnabled(false);
  view->TickTimers();
  EXPECT_EQ(window.trace, Trace({"Tick"}));
}

TEST_F(MainViewTest, VisibilityAndControlsMadeLater) {
  window.Go.SetVisible(false);
  view->Sync();
  EXPECT_TRUE(view->WidgetOf(window.Go)->isHidden());
  // Controls made after the view get a widget on the next Sync; when the control is destroyed, the
  // next Sync drops its widget and WidgetOf answers null.
  auto extra = std::make_unique<tk::Button>(window, "Extra", &window.First);
  extra->SetCaption("Extra");
  extra->on_click = [&] { window.trace.push_back("Extra"); };
  view->Sync();
  auto* button = qobject_cast<QPushButton*>(view->WidgetOf(*extra));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Extra");
  button->click();
  EXPECT_EQ(window.trace, Trace({"Extra"}));
  const tk::Control* gone = extra.get();
  extra.reset();
  view->Sync();
  EXPECT_EQ(view->WidgetOf(*gone), nullptr);
}

TEST_F(MainViewTest, FocusArrivingInAListOrGridSelectsNothingAndKeysDo) {
  ShowSheet(window.Second);
  // The program moves the focus; Qt makes a current row of its own, which is no choice.
  window.Fields.SetFocus();
  view->Sync();
  auto* list = Widget<QListWidget>(window.Fields);
  ASSERT_EQ(QApplication::focusWidget(), list);
  EXPECT_TRUE(window.trace.empty());
  EXPECT_EQ(window.Fields.ItemIndex(), -1);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_End);
  QTest::keyClick(list, Qt::Key_End);
  // From no row, Down chooses row 0, End chooses row 4, and a second End changes nothing, so it
  // traces nothing.
  EXPECT_EQ(window.trace, Trace({"Fields 0", "Fields 4"})) << "from no row Down is the first";

  auto* grid = Widget<QTableWidget>(window.Grid);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(window.Grid.Column(), 1);
  EXPECT_EQ(window.Grid.Row(), 1);
}

TEST_F(MainViewTest, RightClickAndDragInAList) {
  ShowSheet(window.Second);
  auto* list = Widget<QListWidget>(window.Fields);
  QWidget* area = list->viewport();
  const QPoint row1 = list->visualItemRect(list->item(1)).center();
  const QPoint row3 = list->visualItemRect(list->item(3)).center();
  // A right click reports its row but selects nothing in the model.
  QTest::mouseClick(area, Qt::RightButton, {}, row3);
  EXPECT_EQ(window.trace, Trace({"Fields right 3"}));
  EXPECT_EQ(window.Fields.ItemIndex(), -1) << "a right click selects nothing";
  window.trace.clear();
  // A press on row 1, a move and a release on row 3 trace a mouse-down and a drop, with no choice
  // of row 1.
  QTest::mousePress(area, Qt::LeftButton, {}, row1);
  QTest::mouseMove(area, row3);
  QTest::mouseRelease(area, Qt::LeftButton, {}, row3);
  EXPECT_EQ(window.trace, Trace({"Fields down 1", "Fields drop 3"}));
}

// Mouse moves reach the control under the mouse alone, in the model's units, with the control's
// real place written back first.
TEST_F(MainViewTest, MouseMovesInModelUnits) {
  const double scale = view->Scale();
  // Model units are pixels divided by the view's scale, truncated: at a scale of 1.5, 20 pixels
  // are 13 units.
  auto units = [&](int pixels) { return std::to_string(static_cast<int>(pixels / scale)); };
  QWidget* go = view->WidgetOf(window.Go);
  QTest::mouseMove(go, QPoint(20, 5));
  ASSERT_FALSE(window.moves.empty());
  EXPECT_EQ(window.moves.back(), "Go " + units(20) + "," + units(5));
  // The move also wrote Go's real place back into the model, relative to the central widget and in
  // model units.
  const QPoint at = go->mapTo(view->centralWidget(), QPoint(0, 0));
  EXPECT_EQ(window.Go.Geometry().left, static_cast<int>(at.x() / scale));
  EXPECT_EQ(window.Go.Geometry().width, static_cast<int>(go->width() / scale));

  // A control without a handler takes the move: its sheet hears nothing.
  window.moves.clear();
  QTest::mouseMove(view->WidgetOf(window.Check), QPoint(4, 4));
  EXPECT_TRUE(window.moves.empty());
  QWidget* central = view->centralWidget();
  // The bottom-left corner of the central widget belongs to no control, so the move reaches the
  // window itself.
  QTest::mouseMove(central, QPoint(2, central->height() - 1));
  EXPECT_EQ(window.moves,
            std::vector<std::string>({"window " + units(2) + "," + units(central->height() - 1)}));

  // Over a list the model's rows count: the middle of the row under the mouse.
  ShowSheet(window.Second);
  window.moves.clear();
  auto* list = Widget<QListWidget>(window.Fields);
  QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(2)).center());
  ASSERT_EQ(window.moves.size(), 1u);
  // Over a list the y value counts model rows of 13 units: row 2 starts at 26 and its middle lies
  // at 26 + 6 = 32.
  EXPECT_EQ(window.moves[0].substr(window.moves[0].find(',')), "," + std::to_string(2 * 13 + 6));
}

TEST_F(MainViewTest, F1AsksForTheTopicOfTheFocusedControl) {
  // With no control focused, F1 asks for the help file's contents; with Name focused it asks for
  // Name's topic, 7.
  QTest::keyClick(view.get(), Qt::Key_F1);
  ClickInto(Widget<QLineEdit>(window.Name));
  QTest::keyClick(Widget<QLineEdit>(window.Name), Qt::Key_F1);
  EXPECT_EQ(fakes.help.calls,
            std::vector<std::string>({"contents help.html", "topic help.html 7"}));
}

TEST_F(MainViewTest, FloatsLieAtTheirBoundsAndNothingMovesForAHintOrACaption) {
  auto* tabs = Widget<QTabWidget>(window.Pages);
  const QRect pages = tabs->geometry();
  const QRect info = view->WidgetOf(window.Info)->geometry();
  // Hiding the hint, a 300-character caption and showing the popup must leave the sheets and Info
  // exactly where they were.
  window.Hint.SetVisible(false);
  window.Info.SetCaption(std::string(300, 'x'));
  window.Popup.SetVisible(true);
  view->Sync();
  QApplication::processEvents();
  EXPECT_EQ(tabs->geometry(), pages) << "the sheets do not move for a hint or a caption";
  EXPECT_EQ(view->WidgetOf(window.Info)->geometry(), info);
  QWidget* popup = view->WidgetOf(window.Popup);
  const double scale = view->Scale();
  // The popup lies at its model bounds, left 20, top 30, width 60, height 26, each times the scale
  // and truncated, parented to the central widget.
  EXPECT_EQ(popup->geometry(), QRect(static_cast<int>(20 * scale), static_cast<int>(30 * scale),
                                     static_cast<int>(60 * scale), static_cast<int>(26 * scale)));
  EXPECT_EQ(popup->parentWidget(), view->centralWidget());
  // Placed inside the window whatever the model asks.
  window.Popup.SetLeft(100000);
  view->Sync();
  // A left edge far outside the window is pulled in until the popup's right edge meets the central
  // widget's right edge.
  EXPECT_EQ(popup->geometry().right(), view->centralWidget()->rect().right());
}

TEST_F(MainViewTest, ScaleWindowEnlargesFontSizesAndWindow) {
  QtApplication app;
  app.SetWindow(view.get());
  view->resize(400, 300);
  const QPoint place = view->pos();
  const QFont font = view->font();
  auto* list = Widget<QListWidget>(window.Fields);
  // A ratio of 3/2 scales the font by 1.5 and the 400 x 300 window to 600 x 450; a place of -1, -1
  // leaves the window where it was.
  app.ScaleWindow(3, 2, -1, -1, 400, 300);
  const double scale = view->Scale();
  EXPECT_DOUBLE_EQ(view->font().pointSizeF(), font.pointSizeF() * 3 / 2);
  // The list's minimum width follows the new scale: 120 model units times the scale read after
  // enlarging.
  EXPECT_EQ(list->minimumWidth(), static_cast<int>(120 * scale)) << "sizes follow the font";
  EXPECT_EQ(view->pos(), place) << "a negative place stays where it is";
  EXPECT_EQ(view->size(), QSize(600, 450)) << "the window grows by the ratio";
  // The inverse ratio 2/3 brings back the original font and the 400 x 300 size, and the place 10,
  // 20 moves the window there.
  app.ScaleWindow(2, 3, 10, 20, 400, 300);
  EXPECT_EQ(view->font(), font);
  EXPECT_EQ(view->size(), QSize(400, 300)) << "back to the size it had";
  EXPECT_EQ(view->pos(), QPoint(10, 20));
}

}  // namespace
}  // namespace vt::gui
