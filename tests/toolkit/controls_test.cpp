// Event rules of the toolkit controls: which handler runs, how often, in which order.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_services.h"
#include "toolkit/toolkit.h"

namespace tk {
namespace {

// A window whose handlers append their names to one trace.
class TraceWindow : public ::testing::Test {
 protected:
  // `fakes` is declared before `window`, and members are built in declaration order, so
  // `fakes.services` exists when the window takes it.
  testing::FakeServices fakes;
  Window window{fakes.services};
  std::vector<std::string> trace;

  Handler Log(const std::string& what) {
    // The lambda holds `this` and a copy of the name, so a handler is only valid while the fixture
    // lives.
    return [this, what] { trace.push_back(what); };
  }
};

// Each row's `runs_after` is a running total; the trace grows only when SetChecked actually
// changes the state.
TEST_F(TraceWindow, CheckBoxRunsItsClickOnlyWhenTheStateChanges) {
  CheckBox box(window, "Box");
  box.on_click = Log("Box");
  struct Row {
    const char* name;
    bool set;
    int runs_after;
  };
  const Row rows[] = {
      {"unchecked to unchecked", false, 0},
      {"unchecked to checked", true, 1},
      {"checked to checked", true, 1},
      {"checked to unchecked", false, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    box.SetChecked(row.set);
    EXPECT_EQ(box.Checked(), row.set);
    EXPECT_EQ(static_cast<int>(trace.size()), row.runs_after);
  }
}

// A user click toggles the box and runs its handler, unlike code, which sets a state.
TEST_F(TraceWindow, UserClickOnCheckBoxTogglesAndNeedsItReachable) {
  GroupBox group(window, "Group");
  CheckBox box(window, "Box", &group);
  box.on_click = Log("Box");
  box.UserClick();
  EXPECT_TRUE(box.Checked());
  group.SetEnabled(false);
  box.UserClick();  // a disabled parent keeps the user out
  EXPECT_TRUE(box.Checked());
  box.SetChecked(false);  // code still reaches it
  // The second "Box" comes from SetChecked(false), a real change; the blocked user click added
  // nothing.
  EXPECT_EQ(trace, (std::vector<std::string>{"Box", "Box"}));
}

TEST_F(TraceWindow, RadioButtonCheckedUnchecksItsGroupAndRunsOnce) {
  GroupBox a(window, "A");
  GroupBox b(window, "B");
  RadioButton a1(window, "A1", &a), a2(window, "A2", &a), a3(window, "A3", &a);
  RadioButton b1(window, "B1", &b);
  // Each handler logs the button's own name.
  for (RadioButton* r : {&a1, &a2, &a3, &b1}) r->on_click = Log(r->Name());
  b1.SetChecked(true);
  a1.SetChecked(true);
  a2.SetChecked(true);
  EXPECT_FALSE(a1.Checked());
  EXPECT_TRUE(a2.Checked());
  EXPECT_FALSE(a3.Checked());
  EXPECT_TRUE(b1.Checked()) << "another group box is another group";
  a2.SetChecked(true);   // already checked: nothing
  a2.SetChecked(false);  // unchecking runs nothing
  EXPECT_FALSE(a2.Checked());
  // Checking A2 unchecks A1 without running A1's handler, so each real check adds exactly one
  // entry.
  EXPECT_EQ(trace, (std::vector<std::string>{"B1", "A1", "A2"}));
}

TEST_F(TraceWindow, DisabledRadioButtonCanBeCheckedFromCodeButNotByTheUser) {
  RadioButton r(window, "R");
  r.on_click = Log("R");
  r.SetEnabled(false);
  r.UserClick();
  EXPECT_FALSE(r.Checked());
  r.SetChecked(true);
  EXPECT_TRUE(r.Checked());
  // Only the code's SetChecked ran the handler; the user click on the disabled button did nothing.
  EXPECT_EQ(trace, std::vector<std::string>{"R"});
}

TEST_F(TraceWindow, RadioGroupClampsAndRunsOnChangesToAnItem) {
  RadioGroup group(window, "Group");
  group.SetItems({"one", "two", "three"});
  group.on_click = Log("Group");
  struct Row {
    const char* name;
    int set;
    int index_after;
    int runs_after;
  };
  // Below -1 clamps to -1 and past the end clamps to the last item, 2; a move to 2 from 0 counts
  // as a change. A move back to -1 changes the index but runs nothing.
  const Row rows[] = {
      {"-1 is already -1", -1, -1, 0},
      {"below -1 clamps to -1", -5, -1, 0},
      {"first item", 0, 0, 1},
      {"same item", 0, 0, 1},
      {"past the end clamps", 9, 2, 2},
      {"last again", 2, 2, 2},
      {"back to none runs nothing", -1, -1, 2},
      {"middle", 1, 1, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    group.SetItemIndex(row.set);
    EXPECT_EQ(group.ItemIndex(), row.index_after);
    EXPECT_EQ(static_cast<int>(trace.size()), row.runs_after);
  }
}

TEST_F(TraceWindow, MenuItemClickRunsOnlyWhileEnabled) {
  MenuItem file(window, "File1");
  MenuItem open(window, "Open1", &file);
  open.on_click = Log("Open1");
  // Unlike a Button's, a MenuItem's Click from code runs only while the item is enabled.
  open.Click();
  open.SetEnabled(false);
  open.Click();
  open.UserClick();
  open.SetChecked(true);  // checking runs nothing
  open.SetEnabled(true);
  open.Click();
  EXPECT_EQ(trace, (std::vector<std::string>{"Open1", "Open1"}));
}

TEST_F(TraceWindow, ButtonClickAlwaysRunsEvenHiddenAndDisabled) {
  Button step(window, "DisplayOutput");
  step.SetVisible(false);
  step.SetEnabled(false);
  step.on_click = Log("DisplayOutput");
  // Click from code runs the handler whatever the button's visibility or enabled state.
  step.Click();
  step.UserClick();  // a user cannot reach it
  EXPECT_EQ(trace, std::vector<std::string>{"DisplayOutput"});
}

TEST_F(TraceWindow, NestedClicksRunInOrderBeforeTheCallerGoesOn) {
  Button outer(window, "Outer"), inner(window, "Inner");
  MenuItem item(window, "Item");
  CheckBox box(window, "Box");
  inner.on_click = [&] {
    trace.push_back("inner begin");
    box.SetChecked(true);
    trace.push_back("inner end");
  };
  box.on_click = Log("box");
  item.on_click = Log("item");
  outer.on_click = [&] {
    trace.push_back("outer begin");
    inner.Click();
    item.Click();
    trace.push_back("outer end");
  };
  // Handlers run at once and in full inside the call that triggers them, so the trace nests
  // exactly as the calls do.
  outer.Click();
  EXPECT_EQ(trace, (std::vector<std::string>{"outer begin", "inner begin", "box", "inner end",
                                             "item", "outer end"}));
}

TEST_F(TraceWindow, ExitHandlerRunsOncePerFocusMove) {
  Edit a(window, "A"), b(window, "B");
  Button go(window, "Go");
  a.on_exit = Log("A exit");
  b.on_exit = Log("B exit");
  a.SetFocus();
  // Giving the focus to the control that already has it moves nothing, so no exit handler runs.
  a.SetFocus();  // focusing the owner again is no move
  EXPECT_TRUE(trace.empty());
  b.SetFocus();
  go.UserClick();  // a user's click takes the focus
  // Text typed by the user moves the focus to `a`; Go has no exit handler, so the trace stays at
  // two entries.
  a.UserSetText("x");
  EXPECT_EQ(trace, (std::vector<std::string>{"A exit", "B exit"}));
  EXPECT_TRUE(a.Focused());
}

TEST_F(TraceWindow, ExitHandlerSeesTheFocusAlreadyMoved) {
  Edit a(window, "A");
  Button add(window, "Add");
  // By the time the exit handler runs, the window already reports the new focus owner.
  a.on_exit = [&] { trace.push_back(window.FocusOwner()->Name()); };
  a.SetFocus();
  add.SetFocus();
  EXPECT_EQ(trace, std::vector<std::string>{"Add"});
}

TEST_F(TraceWindow, EditChangeRunsOnADifferentTextOnly) {
  MaskEdit edit(window, "DateSeparator");
  edit.on_change = Log("change");
  // The edit starts empty, so setting "" is no change. Only "/" and then "-" differ from the text
  // before them, which gives two runs.
  edit.SetText("");
  edit.SetText("/");
  edit.SetText("/");
  edit.SetText("-");
  EXPECT_EQ(trace.size(), 2u);
  edit.SetMaxLength(1);
  // A text longer than the maximum length is cut to it, not refused.
  edit.SetText("ab");
  EXPECT_EQ(edit.Text(), "a");
}

TEST_F(TraceWindow, EnterKeyHandlerCanMoveTheFocusAndSwallowTheKey) {
  Edit name(window, "RenameEditBox");
  Button add(window, "AddButton");
  name.on_exit = Log("exit");
  // The handler gets the key by reference. Setting it to 0 swallows the key, and UserKeyPress
  // returns what the handler left.
  name.on_key_press = [&](char& key) {
    if (key != '\r') return;
    add.SetFocus();
    key = 0;
  };
  EXPECT_EQ(name.UserKeyPress('x'), 'x');
  EXPECT_EQ(name.UserKeyPress('\r'), 0);
  // Moving the focus inside the key handler ran the edit's exit handler once.
  EXPECT_EQ(trace, std::vector<std::string>{"exit"});
}

TEST_F(TraceWindow, SelectionsVisibilityAndSheetsFromCodeRunNothing) {
  ListBox list(window, "List");
  list.on_click = Log("list");
  list.SetItems({"a", "b"});
  list.SetItemIndex(1);
  // Unlike RadioGroup, an index past the end leaves the list with no selection (-1) rather than
  // clamping.
  list.SetItemIndex(7);
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetVisible(false);
  list.SetEnabled(false);
  PageControl pages(window, "PageControl");
  TabSheet one(window, "One", pages), two(window, "Two", pages);
  pages.on_change = Log("pages");
  // A page change from code does not run on_change.
  pages.SetActivePage(&two);
  EXPECT_EQ(pages.ActivePage(), &two);
  EXPECT_TRUE(trace.empty());
}

TEST_F(TraceWindow, UserSheetChangeRunsTheChangeHandlerForReachableTabsOnly) {
  PageControl pages(window, "PageControl");
  TabSheet one(window, "One", pages), two(window, "Two", pages), three(window, "Three", pages);
  pages.on_change = Log("change");
  // A page control starts with its first sheet in front.
  EXPECT_EQ(pages.ActivePage(), &one) << "the first sheet starts in front";
  pages.UserSelectPage(&one);  // already in front
  two.SetEnabled(false);
  pages.UserSelectPage(&two);
  three.SetTabVisible(false);
  pages.UserSelectPage(&three);
  // A sheet already in front, a disabled tab and a hidden tab all refuse the user's pick without
  // running on_change.
  EXPECT_TRUE(trace.empty());
  two.SetEnabled(true);
  pages.UserSelectPage(&two);
  EXPECT_EQ(pages.ActivePage(), &two);
  EXPECT_EQ(trace, std::vector<std::string>{"change"});
}

TEST_F(TraceWindow, OnlyTheSheetInFrontIsWithinReach) {
  PageControl pages(window, "PageControl");
  TabSheet one(window, "One", pages), two(window, "Two", pages);
  GroupBox group(window, "Group", &two);
  Button button(window, "Button", &group);
  ListBox list(window, "List", &two);
  Edit edit(window, "Edit", &two);
  list.SetItems({"a"});
  button.on_click = Log("button");
  list.on_click = Log("list");
  edit.on_change = Log("edit");
  Button outside(window, "Outside");  // above the sheets: always in reach
  outside.on_click = Log("outside");
  button.UserClick();
  list.UserSelect(0);
  edit.UserSetText("x");
  // Controls on a sheet behind the front one do not show, even when nested in a group box on it,
  // so user acts on them run nothing.
  EXPECT_FALSE(button.Showing());
  EXPECT_TRUE(trace.empty()) << "sheet Two is behind sheet One";
  outside.UserClick();
  pages.UserSelectPage(&two);
  button.UserClick();
  list.UserSelect(0);
  edit.UserSetText("x");
  EXPECT_EQ(trace, (std::vector<std::string>{"outside", "button", "list", "edit"}));
  button.SetHelpContext(0);
  group.SetHelpContext(7);
  // Help context 0 means no topic of its own, so the button takes its group's 7.
  EXPECT_EQ(button.HelpTopic(), 7) << "a control without a topic takes its parent's";
}

// A locked window refuses every user's act but on the controls marked usable; a sheet the user
// picks only comes forward, lists scroll, code reaches everything and no user moves the focus.
TEST_F(TraceWindow, ALockedWindowLetsTheUserReachOnlyTheControlsMarkedUsable) {
  PageControl pages(window, "Pages");
  TabSheet one(window, "One", pages), two(window, "Two", pages);
  Button go(window, "Go", &one), cancel(window, "Cancel");
  MenuItem file(window, "File"), open(window, "Open", &file), exit(window, "Exit", &file);
  CheckBox box(window, "Box", &one);
  Edit edit(window, "Edit", &one);
  ListBox list(window, "List", &one);
  list.SetItems({"a", "b"});
  go.on_click = Log("Go");
  cancel.on_click = Log("Cancel");
  open.on_click = Log("Open");
  exit.on_click = Log("Exit");
  box.on_click = Log("Box");
  edit.on_change = Log("edit");
  edit.on_key_press = [this](char&) { trace.push_back("edit key"); };
  list.on_click = list.on_double_click = Log("list");
  list.on_mouse_down = [this](bool, int) { trace.push_back("list mouse"); };
  list.on_key_down = [this](int&) { trace.push_back("list key"); };
  edit.on_exit = Log("Edit exit");
  go.on_mouse_move = [this](int, int) { trace.push_back("hover"); };
  pages.on_change = Log("sheet");
  // Cancel, Exit and the page control are the only controls a user can reach while the window is
  // locked.
  for (Control* c : std::initializer_list<Control*>{&cancel, &exit, &pages})
    c->SetUsableWhileLocked(true);
  // The focus is placed before locking, so the final unlocked click on Cancel has a focus to move
  // and runs Edit's exit.
  edit.SetFocus();
  window.SetLocked(true);

  go.UserClick();
  open.UserClick();
  box.UserClick();
  edit.UserSetText("x");
  edit.UserKeyPress('x');
  list.UserDoubleClick(1);
  list.UserMouseDown(false, 1);
  list.UserKeyDown(40);
  go.UserMouseMove(1, 1);
  cancel.UserClick();  // leaves the focus where it is
  exit.UserClick();
  pages.UserSelectPage(&two);  // comes forward without its change
  // Only the usable controls ran; the chosen sheet came forward but its on_change did not run.
  EXPECT_EQ(trace, (std::vector<std::string>{"Cancel", "Exit"}));
  EXPECT_EQ(pages.ActivePage(), &two);
  // Cancel was reached, yet the focus stayed on the edit, as no user moves the focus while the
  // window is locked.
  EXPECT_TRUE(edit.Focused());
  list.UserScroll(1);
  EXPECT_EQ(list.TopIndex(), 1) << "a list still scrolls";
  trace.clear();
  go.Click();
  box.SetChecked(true);
  window.SetLocked(false);
  cancel.UserClick();  // takes the focus again
  // Code ran Go and Box while locked. After unlocking, the user's click moves the focus first, so
  // Edit's exit runs before Cancel's handler.
  EXPECT_EQ(trace, (std::vector<std::string>{"Go", "Box", "Edit exit", "Cancel"}));
}

TEST_F(TraceWindow, UserListSelectionRunsClickAndScrollRunsScroll) {
  ListBox list(window, "List");
  list.SetItems({"a", "b"});
  list.on_click = [&] { trace.push_back(std::to_string(list.ItemIndex())); };
  list.on_scroll = [&] { trace.push_back("top " + std::to_string(list.TopIndex())); };
  list.UserSelect(1);
  list.SetTopIndex(1);  // from code: nothing runs
  // SetTopIndex from code made the top row 1 without running on_scroll, so the user's scroll to 0
  // is a change.
  list.UserScroll(0);
  list.UserScroll(0);  // no change of the top row
  // With two items, 5 is clamped to a top row of 1, which differs from 0 and so runs on_scroll.
  list.UserScroll(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"1", "top 0", "top 1"}));
}

TEST_F(TraceWindow, ScrollBarClampsAndRunsOnChange) {
  ScrollBar bar(window, "Bar");
  bar.SetRange(0, 10);
  bar.on_change = Log("change");
  // Position 0 is already the position, so nothing runs. 20 clamps to 10, the one change, and 10
  // again is none.
  bar.SetPosition(0);
  bar.SetPosition(20);
  EXPECT_EQ(bar.Position(), 10);
  bar.SetPosition(10);
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TraceWindow, TimerTicksOnlyWhenTickedAndEnabled) {
  Timer timer(window, "Timer1", 100);
  timer.on_timer = Log("tick");
  // Tick is the only source of timer events here; the 100 passed to the timer plays no part.
  timer.Tick();
  timer.SetEnabled(false);
  timer.Tick();
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TraceWindow, RegistryFindsControlsByNameInCreationOrder) {
  Button a(window, "A");
  {
    CheckBox b(window, "B");
    // FindAs returns null when the named control is of another type.
    EXPECT_EQ(window.FindAs<CheckBox>("B"), &b);
    EXPECT_EQ(window.FindAs<Button>("B"), nullptr);
    b.SetFocus();
  }
  // Leaving the block destroys the check box, which takes it out of the registry and drops the
  // focus it held.
  EXPECT_EQ(window.Find("B"), nullptr);
  EXPECT_EQ(window.FocusOwner(), nullptr) << "a destroyed control gives up the focus";
  ASSERT_EQ(window.Controls().size(), 1u);
  EXPECT_EQ(window.Controls()[0], &a);
}

TEST_F(TraceWindow, MemoSplitsLinesAndRichEditTalksToTheClipboard) {
  RichEdit clip(window, "ClipContents");
  fakes.clipboard.text = "a,b\r\nc\n\nd\n";
  // Pasted lines split on CRLF or a bare LF. An empty line between others is kept, but a trailing
  // newline adds no empty last line.
  clip.PasteFromClipboard();
  EXPECT_EQ(clip.Lines(), (std::vector<std::string>{"a,b", "c", "", "d"}));
  clip.CopyToClipboard();
  // Copying joins the lines with CRLF and adds none after the last one.
  EXPECT_EQ(fakes.clipboard.text, "a,b\r\nc\r\n\r\nd");
}

TEST_F(TraceWindow, DialogReturnsTheChosenNameOrCancel) {
  OpenDialog dialog(window, "OpenFileDialog");
  dialog.Settings().title = "Open";
  // With no scripted answer the dialog is cancelled, yet its request is still recorded, which
  // makes two requests by the end.
  EXPECT_FALSE(dialog.Execute());
  fakes.dialogs.answers.push_back("/tmp/in.txt");
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/tmp/in.txt");
  ASSERT_EQ(fakes.dialogs.requests.size(), 2u);
  // The request carries the dialog's settings as they stood at Execute.
  EXPECT_EQ(fakes.dialogs.requests[1].title, "Open");
}

TEST_F(TraceWindow, StringGridCellsOutsideAreIgnored) {
  StringGrid grid(window, "Conv", 5, 5);
  grid.SetCell(0, 1, "Convert1");
  grid.SetCell(5, 0, "outside");
  EXPECT_EQ(grid.Cell(0, 1), "Convert1");
  // From the assertions, the first argument is the column: 9 clamps to the last column, 4, and -1
  // clamps to row 0.
  grid.Select(9, -1);
  EXPECT_EQ(grid.Column(), 4);
  EXPECT_EQ(grid.Row(), 0);
}

}  // namespace
}  // namespace tk
