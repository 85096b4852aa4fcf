// Conversion runs through the window: every format's file bytes, the log, the limits, Cancel
// and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "window/conversion_fixture.h"
#include "window/output/conversion_run.h"
#include "window/view_fixture.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using testing::Click;
using testing::FieldRow;
using testing::GoToSheet;
using testing::ReadBytes;

// Builds `count` comma lines, each a quoted r<i> then a quoted x, ending in CR LF. Lines(2) gives
// "\"r1\",\"x\"\r\n\"r2\",\"x\"\r\n", so record i begins with r<i> and a run's output can be cut
// or counted by record.
std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "\"r" + std::to_string(i) + "\",\"x\"\r\n";
  return text;
}

// Counts the occurrences of `piece` by restarting one byte past each match, so overlapping matches
// count too: CountOf("aaa", "aa") is 2. Tests count "\r\n" to count records and "<RECORD>" to
// count XML records.
int CountOf(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// Output of a program on the path, or "" when it cannot be run.
std::string RunTool(const std::string& command) {
  // The tool's standard error is discarded, so only its standard output is collected, read whole
  // in 4096-byte blocks until fread returns 0.
  std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;)
    text.append(block, got);
  // A tool that ran but exited nonzero also gives "", just like one that could not be started.
  return ::pclose(pipe) == 0 ? text : std::string();
}

bool ToolInstalled(const std::string& name) {
  // `command -v` exits 0 only when the shell finds the name. The tests use this to skip, rather
  // than fail, the checks that need an outside tool.
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Every helper works on the same `fakes` (dialogs, messages, clock, events, app, clipboard,
// settings) that the tests fill with answers beforehand and read back afterwards.
class ConversionRunTest : public testing::ViewTest {
 protected:
  // Opens `csv` (`more_args` follow it on the command line), sets the fields up on the Output
  // sheet, then picks the format (dBase takes only fields that have their widths already).
  TParseView& Open(const std::string& csv, tk::RadioButton TParseView::*format,
                   const std::vector<FieldRow>& fields, std::vector<std::string> more_args = {}) {
    // `more_args` follow the input on the command line. Tests pass {"", path} or {"", "*"} to
    // start a run with no one at the window.
    TParseView& view = OpenInput("in.csv", csv, std::move(more_args));
    Click(view.DelimitedInputButton);  // one-field lines are not guessed as comma
    testing::SetUpFields(view, fields);
    // The format is picked last because dBase looks only at the fields already set up. The refusal
    // test at the end shows that a field changed after the pick is caught when the run starts
    // instead.
    Click(view.*format);
    return view;
  }
  std::string RunInto(TParseView& view, const std::string& path) {
    // The save dialog is answered through `fakes.dialogs`. The tests read the return value as the
    // bytes found at `path` after the run, which is the old file when a run refuses to write.
    return testing::RunInto(view, fakes.dialogs, path);
  }
  // Runs append to the log file, so reading it whole lets a test count the entries.
  std::string Log(const TParseView& view) { return ReadBytes(view.LogFilePath); }
};

TEST_F(ConversionRunTest, UnattendedRunWritesTheFileWithoutDialogAndStartsTheCountdown) {
  // The second command-line argument names the output, so the run asks no save dialog and shows no
  // box.
  TParseView& view = Open("\"a\",\"b\"\r\n\"c\",\"d\"\r\n", &TParseView::DelimitedOutputButton,
                          {{"One", 1, 0, 0x2, ""}, {"Two", 2, 0, 0x2, ""}}, {"", Path("out.csv")});
  Click(view.OutputFieldNames);
  EXPECT_EQ(RunInto(view, Path("out.csv")), "\"One\",\"Two\"\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n");
  EXPECT_TRUE(fakes.dialogs.requests.empty());
  EXPECT_TRUE(fakes.messages.shown.empty());
  // A countdown of 1, with BatchRun back to 0, marks a finished command-line run that is waiting
  // to end the program.
  EXPECT_EQ(view.UnattendedExitCountdown, 1);
  EXPECT_EQ(view.BatchRun, 0);
  EXPECT_EQ(view.RecordNumber, 1) << "the first record is shown again";
  // Five ticks bring the countdown to its exit. The open-failure test uses the same count and gets
  // status 1 instead of 0.
  for (int tick = 0; tick < 5; ++tick) view.Timer1.Tick();
  EXPECT_EQ(fakes.app.exit_codes, std::vector<int>{0});
}

TEST_F(ConversionRunTest, LogEntryTextIsExact) {
  TParseView& view = Open("\"a\"\r\n\"b\"\r\n\"c\"\r\n", &TParseView::DelimitedOutputButton,
                          {{"One", 1, 0, 0x2, ""}});
  RunInto(view, Path("out.csv"));
  // The entry takes its time from `fakes.clock` in ctime's layout. It names the record count, the
  // input, the output and an empty preference file.
  EXPECT_EQ(Log(view), "\nWed Mar  4 09:06:07 1998\n 3 records from " + Path("in.csv") + "\nto " +
                           Path("out.csv") + "\nusing preference file: \n");
  // The clock is not moved during the run, so the elapsed time is 0.00 and the rate reads 9999 per
  // minute.
  EXPECT_EQ(view.StatusBar1.PanelText(2), "3 records converted in 0.00 seconds, 9999 per minute.");
  // The second run finds the first run's file, so a Yes is queued for the overwrite question.
  // Without it, no second entry would be made.
  fakes.messages.replies.push_back(tk::MessageReply::kYes);  // replace the first run's file
  RunInto(view, Path("out.csv"));
  EXPECT_EQ(CountOf(Log(view), "records from"), 2) << "entries are appended";
}

TEST_F(ConversionRunTest, StatisticsRateIsPerMinuteIn64Bits) {
  // 3,000,000,000 is past the 32-bit signed range, so only a 64-bit count and rate print it
  // exactly. In the second case, 7 records in 3 seconds gives 7 × 60 / 3 = 140 per minute.
  EXPECT_EQ(ConversionStatistics(3'000'000'000, 60),
            "3000000000 records converted in 60.00 seconds, 3000000000 per minute.");
  EXPECT_EQ(ConversionStatistics(7, 3), "7 records converted in 3.00 seconds, 140 per minute.");
}

TEST_F(ConversionRunTest, EveryRecordSkippedGivesAnEmptyFileAndZeroRecords) {
  // Field 2 is the Empty Field and skips every record.
  TParseView& view = Open(Lines(250), &TParseView::DelimitedOutputButton,
                          {{"One", 1, 0, 0x2, ""}, {"Gone", -kEmptyField, 0, 0x4002, ""}});
  // Calls are counted from here, so the pumps made during setup are left out. 250 records read
  // give progress points at 100 and 200, plus the start and the probe.
  fakes.events.calls = 0;
  EXPECT_EQ(RunInto(view, Path("out.csv")), "");
  EXPECT_NE(Log(view).find("\n 0 records from "), std::string::npos) << Log(view);
  EXPECT_EQ(fakes.events.calls, 2 + 2) << "start, probe and one progress point per 100 read";
}

TEST_F(ConversionRunTest, LimitStopsAfterOneThousandRecords) {
  TParseView& view =
      Open(Lines(5000), &TParseView::FixedFormatOutputButton, {{"One", 1, 6, 0x2, ""}});
  // Limit1000 caps the 5000 lines at 1000. Fixed output ends each record with one CR LF, so the
  // count of line ends is the count of records.
  Click(view.Limit1000);
  const std::string out = RunInto(view, Path("out.txt"));
  EXPECT_EQ(CountOf(out, "\r\n"), 1000);
  EXPECT_NE(Log(view).find(" 1000 records from"), std::string::npos);
}

// The user presses Cancel while the run goes, without first changing the sheet in front.
TEST_F(ConversionRunTest, CancelStopsWithinOneHundredRecordsAndKeepsACompleteFile) {
  TParseView& view = Open(Lines(5000), &TParseView::XML, {{"One", 1, 0, 0x2, ""}});
  bool pressed = false;
  // The hook runs at each progress point, every 100 records, so the first point past 150 is at
  // 200. `pressed` keeps later points from clicking Cancel again.
  fakes.events.on_pump = [&view, &pressed] {
    if (view.BatchRun != 1 || view.RecordNumber <= 150 || pressed) return;
    pressed = true;
    Click(view.CancelOutput);
  };
  const std::string out = RunInto(view, Path("out.xml"));
  // Cancel takes effect at the point where it was pressed. The file holds 200 records and still
  // gets its closing tag, Cancel is disabled again, and the cancelled flag is reset.
  EXPECT_EQ(CountOf(out, "<RECORD>"), 200);
  EXPECT_TRUE(out.ends_with("</TABLE>\r\n")) << "the epilogue follows a cancelled run";
  EXPECT_FALSE(view.CancelOutput.Enabled());
  EXPECT_EQ(view.ConversionCancelled, 0);
  EXPECT_NE(Log(view).find(" 200 records from"), std::string::npos);
}

// What the controls show (not the sheet in front, which a user may change during a run).
std::string Shown(const TParseView& v) {
  // Writes one line per control: name, enabled, visible, caption, then the value its kind holds.
  // Two windows can then be compared as one string.
  std::ostringstream s;
  for (const tk::Control* c : v.Controls()) {
    s << '\n' << c->Name() << c->Enabled() << c->Visible() << c->Caption();
    if (const auto* box = dynamic_cast<const tk::CheckBox*>(c)) s << box->Checked();
    if (const auto* radio = dynamic_cast<const tk::RadioButton*>(c)) s << radio->Checked();
    if (const auto* edit = dynamic_cast<const tk::Edit*>(c)) s << '[' << edit->Text() << ']';
    if (const auto* bar = dynamic_cast<const tk::ScrollBar*>(c)) s << bar->Position();
    if (const auto* list = dynamic_cast<const tk::ListBox*>(c)) {
      s << list->ItemIndex();
      for (const std::string& item : list->Items()) s << '|' << item;
    }
  }
  return s.str();
}

// A user's click, scroll or typing on the named control, on its sheet, locked out by a run.
void TryDuringARun(TParseView& v, const std::string& name) {
  // Each enclosing tab sheet, innermost first, is brought in front so that the control is showing.
  // The check then requires the control to be refused rather than merely hidden.
  tk::Control& c = *v.Find(name);
  for (tk::Control* p = c.Parent(); p != nullptr; p = p->Parent())
    if (auto* sheet = dynamic_cast<tk::TabSheet*>(p)) GoToSheet(v, *sheet);
  EXPECT_TRUE(c.Showing() && c.LockedOut()) << name;
  // Only the action that matches the control's kind is tried. Position 50 and the text "|" differ
  // from what an untouched run leaves, so any action that got through would show in Shown or in
  // the file.
  if (auto* button = dynamic_cast<tk::Button*>(&c)) button->UserClick();
  if (auto* item = dynamic_cast<tk::MenuItem*>(&c)) item->UserClick();
  if (auto* box = dynamic_cast<tk::CheckBox*>(&c)) box->UserClick();
  if (auto* radio = dynamic_cast<tk::RadioButton*>(&c)) radio->UserClick();
  if (auto* bar = dynamic_cast<tk::ScrollBar*>(&c)) bar->UserSetPosition(50);
  if (auto* edit = dynamic_cast<tk::Edit*>(&c)) edit->UserSetText("|");
}

// A run refuses every control but Cancel, Exit and the tabs: the file, the statistics and the
// controls are an untouched run's.
TEST_F(ConversionRunTest, ARunRefusesEveryOtherControlAtItsProgressPoints) {
  const std::vector<FieldRow> fields = {{"One", 1, 0, 0x2, ""}, {"Two", 2, 0, 0x2, ""}};
  // A first window runs undisturbed. Its file and its control snapshot are what every later row
  // must match.
  TParseView& first = Open(Lines(250), &TParseView::SpecialDelimitedOutputButton, fields);
  const std::string untouched = RunInto(first, Path("untouched.txt"));
  const std::string shown = Shown(first);
  const std::vector<std::string> tried = {
      "NextButton",          "PrevButton",     "InputRecordScrollBar",
      "CloseFile1",          "Open1",          "TextFileOpen",
      "LoadConfiguration1",  "TabInputButton", "AddFieldButton",
      "UpperCaseConversion", "Limit1000",      "OutputSpecialDelimiterEditBox"};
  // Rows 0 to size-1 each try one control. The extra last row tries them all, then presses Cancel
  // at the first progress point.
  for (std::size_t row = 0; row <= tried.size(); ++row) {
    const bool cancels = row == tried.size();
    SCOPED_TRACE(cancels ? "every one, then Cancel" : tried[row]);
    TParseView& view = Open(Lines(250), &TParseView::SpecialDelimitedOutputButton, fields);
    // The counts are taken before the run, so each row checks only the dialogs and messages its
    // own run caused.
    const std::size_t asked = fakes.dialogs.requests.size(), told = fakes.messages.shown.size();
    int points = 0;
    fakes.events.on_pump = [&] {
      if (view.BatchRun != 1) return;
      for (const std::string& name : tried)
        if (cancels || name == tried[row]) TryDuringARun(view, name);
      // A run that read its input from the start again would not end by itself.
      if (cancels || ++points > 2) view.CancelOutput.UserClick();
      // Going back to the input sheet undoes the sheet changes TryDuringARun made, so every
      // progress point starts with the same sheet in front.
      GoToSheet(view, view.InputConfiguration);
    };
    const std::string out = RunInto(view, Path("out " + std::to_string(row)));
    fakes.events.on_pump = nullptr;
    // The Cancel row stops at the point after record 100, so its file is the untouched file cut
    // before the line that starts "r101". The status line reads 100 or 250 to match.
    EXPECT_EQ(out, cancels ? untouched.substr(0, untouched.find("r101~")) : untouched);
    EXPECT_EQ(view.StatusBar1.PanelText(2),
              (cancels ? "100" : "250") +
                  std::string(" records converted in 0.00 seconds, 9999 per minute."));
    EXPECT_EQ(fakes.dialogs.requests.size(), asked + 1) << "the run's own save dialog only";
    EXPECT_EQ(fakes.messages.shown.size(), told);
    EXPECT_EQ(Shown(view), shown);
  }
}

// A run names the cut fields once between progress points; a name written while events run
// there is named again by the next cut.
TEST_F(ConversionRunTest, FieldNamesWrittenAtAProgressPointAreNamedAgain) {
  TParseView& view =
      Open(Lines(250), &TParseView::FixedFormatOutputButton, {{"One", 1, 5, 0x2, ""}});
  std::vector<std::string> seen;
  // At each point the hook records field 2's input name and then overwrites it. Seeing "Field2"
  // both times shows the run named the fields again before the second point.
  fakes.events.on_pump = [&view, &seen] {
    if (view.BatchRun != 1) return;
    seen.push_back(view.InputFieldNames[2]);
    view.InputFieldNames[2] = "Changed";
  };
  RunInto(view, Path("out.txt"));
  EXPECT_EQ(seen, (std::vector<std::string>{"Field2", "Field2"}));
}

// Fixed-column runs make plain records straight into the record; at a progress point the
// output values list shows the values of the record just built all the same.
TEST_F(ConversionRunTest, ProgressShowsTheValuesOfADirectFixedRecord) {
  // Widths 5 and 3 pad "r100" to "r100 " and "x" to "x  ". The progress points come after records
  // 100 and 200, and the list shows those records' values even though fixed output builds them
  // directly.
  TParseView& view = Open(Lines(250), &TParseView::FixedFormatOutputButton,
                          {{"One", 1, 5, 0x2, ""}, {"Two", 2, 3, 0x2, ""}});
  std::vector<std::vector<std::string>> shown;
  fakes.events.on_pump = [&view, &shown] {
    if (view.BatchRun == 1) shown.push_back(view.OutputFieldsListBox.Items());
  };
  const std::string out = RunInto(view, Path("out.txt"));
  EXPECT_NE(out.find("r100 x  \r\n"), std::string::npos);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], (std::vector<std::string>{"r100 ", "x  "}));
  EXPECT_EQ(shown[1], (std::vector<std::string>{"r200 ", "x  "}));
}

// The conversion grid shows the results of the record at each progress point, whether or not a
// field takes them.
TEST_F(ConversionRunTest, ConversionGridFollowsTheRunAtEachProgressPoint) {
  std::string numbered;
  // Line i holds the number i as its second field. With Convert 1 doubling it, the grid should
  // show 200 at the point after record 100 and 400 after record 200.
  for (int i = 1; i <= 250; ++i) numbered += "\"r\"," + std::to_string(i) + "\r\n";
  const struct {
    const char* name;
    std::vector<FieldRow> fields;
  } rows[] = {{"a field takes Convert 1", {{"Convert 1", -kConvert1, 0, 0x2, ""}}},
              {"no field takes it", {{"One", 1, 0, 0x2, ""}}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& view = Open(numbered, &TParseView::DelimitedOutputButton, row.fields);
    GoToSheet(view, view.CombineInputFields);  // Combination 1 is field 2
    testing::Pick(view.ComboIn1, 0);
    testing::ClickInputField(view, 1);
    Click(view.ConvButton);  // Convert 1 doubles it
    testing::InReach(view.Conv);
    // Cell (2,1) shows the result for the record on screen: the first record's 1, doubled, gives
    // the asserted 2.
    view.Conv.UserSetCell(4, 1, "2");
    view.Conv.UserSelect(0, 1);
    ASSERT_EQ(view.Conv.Cell(2, 1), "2");
    std::vector<std::string> shown;
    fakes.events.on_pump = [&view, &shown] {
      if (view.BatchRun == 1) shown.push_back(view.Conv.Cell(2, 1));
    };
    RunInto(view, Path(std::string("out ") + row.name));
    // Both rows expect the same values, so the grid follows the run whether or not an output field
    // uses Convert 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"200", "400"}));
    fakes.events.on_pump = nullptr;
  }
}

// A run that passes midnight: the records after the next progress point, and the date the end
// of a dBase file writes, take the new day.
TEST_F(ConversionRunTest, ARunPastMidnightDatesTheLaterRecordsAndTheHeaderByTheNewDay) {
  constexpr std::time_t kMarch4 = 888969600;  // 1998-03-04 00:00:00
  // kMarch4 + 86399 is the last second of March 4. The hook moves the clock to one second past
  // midnight, and the run sees the change only when it next reads the clock at a progress point.
  fakes.clock.now = kMarch4 + 86399;
  TParseView& view = Open(Lines(250), &TParseView::DbaseOutputButton,
                          {{"Today's Date", -kTodaysDate, 0,
                            kFlagRemoveBlanks | kFlagDateSource | kFlagDbaseDate, ""}});
  std::vector<std::string> labels;
  fakes.events.on_pump = [this, &view, &labels] {
    if (view.BatchRun != 1) return;
    labels.push_back(view.TodayLabel.Caption());
    fakes.clock.now = kMarch4 + 86400 + 1;
  };
  const std::string f = RunInto(view, Path("out.dbf"));
  // 65 header bytes (a 32-byte header, one 32-byte field descriptor and a terminator), then 250
  // records of 9 bytes (a deletion flag plus 8 date digits), then the end byte.
  ASSERT_EQ(f.size(), 65u + 250 * 9 + 1);
  EXPECT_EQ(f.substr(1, 3), "\x62\x03\x05") << "the date the run ended on";
  // Record i starts at 65 + i × 9. Index 199, the 200th record, was written before the point at
  // 200 read the new clock; index 200 is the first record of the new day.
  EXPECT_EQ(f.substr(65 + 199 * 9, 9), " 19980304");
  EXPECT_EQ(f.substr(65 + 200 * 9, 9), " 19980305") << "the next progress point reads the clock";
  // The label at point 100 shows the old day, since the clock moves only after it is read. At
  // point 200 the label shows the new day.
  EXPECT_EQ(labels, (std::vector<std::string>{"Mar 04 1998", "Mar 05 1998"}));
}

// Exit (menu, button, close box) cancels a run first: at the start nothing is written.
TEST_F(ConversionRunTest, ExitDuringARunCancelsItFirst) {
  const std::pair<std::string, std::function<void(TParseView&)>> ways[] = {
      {"File, Exit", [](TParseView& v) { v.Exit1.UserClick(); }},
      {"Exit button", [](TParseView& v) { v.ExitButton.UserClick(); }},
      {"close box", [](TParseView& v) { tk::Fire(v.on_close); }},
  };
  for (const auto& [name, way] : ways) {
    for (const bool at_start : {true, false}) {
      SCOPED_TRACE(name + (at_start ? " at the start" : " at a progress point"));
      TParseView& view =
          Open(Lines(1000), &TParseView::DelimitedOutputButton, {{"One", 1, 0, 0, ""}});
      const std::string path = Path(name + (at_start ? " start" : " point"));
      fakes.app.exit_codes.clear();
      fakes.dialogs.requests.clear();
      fakes.dialogs.answers.clear();  // a run that ends at the start asks nothing
      fs::remove(view.LogFilePath);
      fakes.events.on_pump = [&view, &way, at_start] {
        // Locked() holds once the run has begun. The at-start case exits at the run's first pump,
        // before the save dialog; the other case waits for a progress point, where BatchRun is 1.
        if (view.Locked() && (at_start || view.BatchRun == 1)) way(view);
      };
      const std::string out = RunInto(view, path);
      fakes.events.on_pump = nullptr;
      // Closing the window ends the program without asking the application to.
      EXPECT_EQ(fakes.app.exit_codes.size(), name == "close box" ? 0u : 1u);
      // An exit at the start comes before the save dialog, so nothing is asked and no file or log
      // is made. At a point, the 100 records already read are written and logged before the
      // program ends.
      EXPECT_EQ(fakes.dialogs.requests.size(), at_start ? 0u : 1u);
      EXPECT_EQ(fs::exists(path), !at_start);
      EXPECT_EQ(fs::exists(view.LogFilePath), !at_start);
      EXPECT_EQ(CountOf(out, "\r\n"), at_start ? 0 : 100);
      EXPECT_EQ(Log(view).find(" 100 records from") != std::string::npos, !at_start);
    }
  }
}

TEST_F(ConversionRunTest, OpenCloseAndSaveDoNothingWhileARunIsGoing) {
  TParseView& view = Open(Lines(300), &TParseView::DelimitedOutputButton, {{"One", 1, 0, 0, ""}});
  int pumps_in_run = 0;
  // 300 records give points at 100, 200 and 300, so three pumps. Each pump tries Open, Close and
  // Save, and the full output, the unchanged input name and the single dialog show that every try
  // was refused.
  fakes.events.on_pump = [&] {
    if (view.BatchRun != 1) return;
    ++pumps_in_run;
    view.Open1.UserClick();
    view.CloseFile1.UserClick();
    view.SaveConvertedFile.UserClick();
  };
  const std::string out = RunInto(view, Path("out.csv"));
  EXPECT_EQ(pumps_in_run, 3);
  EXPECT_EQ(CountOf(out, "\r\n"), 300);
  EXPECT_EQ(view.InputFileName, Path("in.csv"));
  EXPECT_EQ(fakes.dialogs.requests.size(), 1u) << "the run's own save dialog only";
}

TEST_F(ConversionRunTest, DbaseHeaderDescriptorsRecordsAndEndByte) {
  TParseView& view = Open("\"Ann\",12.5\r\n\"Bob\",3\r\n", &TParseView::DbaseOutputButton,
                          {{"Name", 1, 20, 0x2, ""}, {"Amount", 2, 8, 0x3, "2"}});
  GoToSheet(view, view.DateSheet);  // which offers the Y2K header for dBase output
  Click(view.DBVer);
  const std::string f = RunInto(view, Path("out.dbf"));
  // 97 header bytes (a 32-byte header, two descriptors and a terminator), then 2 records of 1 + 20
  // + 8 = 29 bytes, then the end byte.
  ASSERT_EQ(f.size(), 97u + 2 * 29 + 1);
  auto byte = [&f](std::size_t at) { return static_cast<unsigned char>(f[at]); };
  EXPECT_EQ(byte(0), 0x03);
  EXPECT_EQ(byte(1), 98 + 100) << "two-digit year, plus 100 for the Y2K header";
  EXPECT_EQ(byte(2), 3);
  EXPECT_EQ(byte(3), 4);
  // The record count 2 sits in four little-endian bytes. It is written once the number of records
  // is known.
  EXPECT_EQ(f.substr(4, 4), std::string("\x02\0\0\0", 4)) << "count rewritten at the end";
  // Header length 97 and record length 29 are each two little-endian bytes.
  EXPECT_EQ(byte(8) | byte(9) << 8, 97);
  EXPECT_EQ(byte(10) | byte(11) << 8, 29);
  EXPECT_EQ(f.substr(12, 20), std::string(20, '\0'));
  // Each descriptor holds the name in upper case padded with zero bytes to 11, the type letter,
  // four zero bytes, the length and then the decimals.
  EXPECT_EQ(f.substr(32, 32),
            std::string("NAME\0\0\0\0\0\0\0C\0\0\0\0\x14", 17) + std::string(15, '\0'));
  EXPECT_EQ(f.substr(64, 32),
            std::string("AMOUNT\0\0\0\0\0N\0\0\0\0\x08\x02", 18) + std::string(14, '\0'));
  EXPECT_EQ(byte(96), 0x0D);
  // Each record starts with a space as its deletion flag, then Ann padded to the field's 20 bytes.
  EXPECT_EQ(f.substr(97, 1), " ");
  EXPECT_EQ(f.substr(98, 3), "Ann");
  EXPECT_EQ(byte(f.size() - 1), 0x1A);
  // An outside reader checks the file as another program would see it. The check is skipped, not
  // failed, when the tool is missing.
  if (!ToolInstalled("dbfdump")) GTEST_SKIP() << "dbfdump is not installed";
  const std::string dump = RunTool("dbfdump " + Path("out.dbf"));
  EXPECT_NE(dump.find("Ann"), std::string::npos) << dump;
  EXPECT_NE(dump.find("12.50"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Bob"), std::string::npos) << dump;
}

TEST_F(ConversionRunTest, DbaseAppendCountsTheRecordsAlreadyThere) {
  TParseView& view =
      Open("\"Ann\"\r\n\"Bob\"\r\n", &TParseView::DbaseOutputButton, {{"Name", 1, 5, 0x2, ""}});
  RunInto(view, Path("out.dbf"));
  GoToSheet(view, view.OutputConfiguration);
  // The second run appends to the first run's 2 records. The count becomes 4 and the size 65 + 4 ×
  // 6 + 1, with records of 1 + 5 bytes.
  Click(view.AppendFile);
  const std::string f = RunInto(view, Path("out.dbf"));
  ASSERT_EQ(f.size(), 65u + 4 * 6 + 1);
  EXPECT_EQ(f[4], 4);
  EXPECT_EQ(f.substr(65), " Ann   Bob   Ann   Bob  \x1A");
}

TEST_F(ConversionRunTest, DbaseInputPassesOverDeletedRecordsAndReadsLikeNext) {
  TParseView& first = Open("\"Ann\",\"1\"\r\n\"Bob\",\"2\"\r\n\"Cy\",\"3\"\r\n",
                           &TParseView::DbaseOutputButton, {{"Name", 1, 4, 0x2, ""}});
  std::string table = RunInto(first, Path("table.dbf"));
  ASSERT_EQ(table.size(), 65u + 3 * 5 + 1);
  // Offset 65 + 2 × 5 is the deletion flag of the third record, Cy.
  table[65 + 2 * 5] = '*';  // the last record is deleted
  TParseView& view = OpenInput("table.dbf", table);
  ASSERT_EQ(view.DbaseInputActive, 1);
  // Opening the table shows its first record, with the value keeping the padding of its width 4.
  ASSERT_EQ(view.InputFieldValues[1], "Ann ");
  testing::SetUpFields(view, {{"N", 1, 0, 0x2, ""}, {"No", -kRecordNumber, 0, 0, ""}});
  Click(view.TabDelimitedOutputButton);
  // Cy, marked deleted, is passed over. The record numbers 1 and 2 count only the records that
  // were read.
  EXPECT_EQ(RunInto(view, Path("out.txt")), "Ann\t1\r\nBob\t2\r\n");
  EXPECT_EQ(view.InputFieldValues[1], "Ann ") << "the first record is shown again";
}

TEST_F(ConversionRunTest, LineBreakMarkersBecomeTheTerminatorAsTheRecordIsWritten) {
  struct Row {
    const char* name;
    tk::RadioButton TParseView::*format;
    const char* expected;
  };
  const Row rows[] = {
      {"fixed", &TParseView::FixedFormatOutputButton, "a\r\nb\r\n"},
      {"merge", &TParseView::WordPerfect,
       "a\x12\x12\x05\x0A\x12"
       "b\x12\x05\x0A"},
      {"dbase keeps the length", &TParseView::DbaseOutputButton, " a b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& view =
        Open("\"a\",\"b\"\r\n", row.format,
             {{"A", 1, 1, 0, ""}, {"Br", -kLineBreak, 1, 0, ""}, {"B", 2, 1, 0, ""}});
    std::string out = RunInto(view, Path(std::string("out ") + row.name));
    // 129 bytes are the 32-byte header, three 32-byte descriptors and the terminator. The final
    // end byte is dropped too, leaving only the record.
    if (row.format == &TParseView::DbaseOutputButton) out = out.substr(129, out.size() - 130);
    // The dBase record " a b" is the flag, a, the break field and b, so the record keeps its
    // 4-byte length.
    EXPECT_EQ(out, row.expected);
  }
}

TEST_F(ConversionRunTest, XmlIsWellFormedWithLongValuesAndControlBytes) {
  const std::string long_value(1400, '&');
  // The first value is 1400 ampersands. The second mixes two control bytes with angle brackets.
  TParseView& view = Open("\"" + long_value + "\",\"a\x01\x0B<b>\"\r\n", &TParseView::XML,
                          {{"Long", 1, 0, 0, ""}, {"Ctl", 2, 0, 0, ""}});
  Click(view.OutputFieldNames);
  GoToSheet(view, view.MiscTab);
  testing::Type(view.XMLTableName, "my table");
  const std::string out = RunInto(view, Path("out.xml"));
  // The table name "my table" is written as my_table. The control bytes leave no trace in Ctl,
  // while < and > are escaped.
  EXPECT_TRUE(out.starts_with("<?xml version=\"1.0\"?>\r\n<my_table>\r\n<RECORD>\r\n"))
      << "no name record before the declaration; names made valid when written";
  EXPECT_NE(out.find("<Ctl>a&lt;b&gt;</Ctl>"), std::string::npos);
  EXPECT_EQ(CountOf(out, "&amp;"), 1299) << "a long value (cut at 1,299) is escaped too";
  EXPECT_TRUE(out.ends_with("</my_table>\r\n"));
  if (!ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  // xmllint --noout exits 0 only for a well-formed file.
  EXPECT_EQ(std::system(("xmllint --noout " + Path("out.xml")).c_str()), 0);
}

TEST_F(ConversionRunTest, FieldsCopiedUnderXmlOutputGetElementNames) {
  // The first record supplies the field names, so Ann is the only data record. "First Name"
  // becomes First_Name, and "Caf\xE9" loses its last byte to give Caf.
  TParseView& view = OpenInput("in.csv", "\"First Name\",\"Caf\xE9\"\r\n\"Ann\",\"x\"\r\n");
  Click(view.TakeFirstRecordAsFieldName);
  GoToSheet(view, view.OutputConfiguration);
  Click(view.XML);
  Click(view.CloneButton);
  const std::string out = RunInto(view, Path("out.xml"));
  EXPECT_EQ(out,
            "<?xml version=\"1.0\"?>\r\n<TABLE>\r\n<RECORD>\r\n<First_Name>Ann</First_Name>\r\n"
            "<Caf>x</Caf>\r\n\r\n</RECORD>\r\n</TABLE>\r\n");
  if (!ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  EXPECT_EQ(std::system(("xmllint --noout " + Path("out.xml")).c_str()), 0);
}

// A blank repeats what the record before wrote, however the field formats its numbers.
TEST_F(ConversionRunTest, DupIfBlankWritesThePreviousValueAsItWasWritten) {
  // Each row is one output field with its own flags, width, decimals, check boxes and style.
  // `written` is how the first line's value comes out under those settings.
  const struct {
    const char* name;
    const char* value;
    std::uint32_t flags;  // numeric, with or without "Zero blanks"
    int width;
    const char* decimals;
    std::vector<tk::CheckBox TParseView::*> boxes;
    tk::RadioButton TParseView::*style;
    const char* written;
  } rows[] = {
      {"Plain", "12.5", 0x3, 0, "", {}, nullptr, "12.5"},
      {"Times100", "0.125", 0x3, 0, "", {&TParseView::Mult100}, nullptr, "12.5"},
      {"Div100", "1234", 0x3, 0, "2", {&TParseView::Div100}, nullptr, "12.34"},
      {"Rounded", "2.5", 0x3, 0, "0", {&TParseView::Round}, nullptr, "3"},
      {"Hex", "255", 0x3, 0, "", {}, &TParseView::HexConversion, "FFH"},
      {"Sci", "1234.5", 0x3, 0, "", {}, &TParseView::ScientificConversion, "1.234500E+03"},
      {"Zeros", "-12", 0x3, 6, "", {&TParseView::NumLdgZero}, nullptr, "-00012"},
      {"Right", "12.5", 0x1, 6, "", {&TParseView::RightJustify}, nullptr, "  12.5"},
  };
  std::vector<FieldRow> fields;
  std::string first, blank, line;
  // Field n reads input column n. The first line holds the values, each blank line holds empty
  // quoted values, and the expected line joins the written values with tabs.
  for (const auto& row : rows) {
    const int n = static_cast<int>(fields.size()) + 1;
    fields.push_back({row.name, n, row.width, row.flags, row.decimals});
    first += std::string(n == 1 ? "" : ",") + '"' + row.value + '"';
    blank += n == 1 ? "\"\"" : ",\"\"";
    line += std::string(n == 1 ? "" : "\t") + row.written;
  }
  TParseView& view = Open(first + "\r\n" + blank + "\r\n" + blank + "\r\n",
                          &TParseView::TabDelimitedOutputButton, fields);
  // The options apply to the selected output field, so each row's field is selected before its
  // boxes, its style and DupIfBlank are clicked.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    testing::SelectOutputField(view, static_cast<int>(i));
    for (auto box : rows[i].boxes) Click(view.*box);
    if (rows[i].style != nullptr) Click(view.*rows[i].style);
    Click(view.DupIfBlank);
  }
  const std::string out = RunInto(view, Path("out.txt"));
  // Both blank lines repeat the first line as it was formatted: 0.125 comes out as 12.5 under
  // Times100, and 255 comes out as FFH, not as the raw value.
  EXPECT_EQ(out, line + "\r\n" + line + "\r\n" + line + "\r\n");
}

// Below the smallest double is 0 of its sign: plain, 2 decimals, x100 rounded to 2 decimals.
TEST_F(ConversionRunTest, LongDecimalsBelowTheSmallestDoubleAreZero) {
  // tiny("-", 2, "5") gives "-0.005": the sign, then "0.", then the zeros, then the digits.
  const auto tiny = [](const char* sign, std::size_t zeros, const char* digits) {
    return sign + ("0." + std::string(zeros, '0')) + digits;
  };
  // The last row is 10^-1201 × 10^1200 = 0.1 with its minus sign, so it gives -0.1, -0.10 and
  // -10.00. The others fall to a zero of their sign, and Cents shows 0.00 without a sign.
  const std::pair<std::string, const char*> rows[] = {
      {tiny("", 300, "1"), "0\t0.00\t0.00"},     {tiny("", 330, "1"), "0\t0.00\t0.00"},
      {tiny("-", 330, "1"), "-0\t-0.00\t0.00"},  {tiny("", 400, "25"), "0\t0.00\t0.00"},
      {tiny("-", 1200, "9"), "-0\t-0.00\t0.00"}, {tiny("-", 1200, "1e1200"), "-0.1\t-0.10\t-10.00"},
  };
  std::string csv, expected;
  for (const auto& [value, line] : rows) {
    csv += value + "\r\n";
    expected += line + std::string("\r\n");
  }
  TParseView& view = Open(csv, &TParseView::TabDelimitedOutputButton,
                          {{"Plain", 1, 0, kFlagNumeric, ""},
                           {"Two", 1, 0, kFlagNumeric, "2"},
                           {"Cents", 1, 0, kFlagNumeric, "2"}});
  // The expected third column shows Mult100 and Round acting on Cents only, the field selected
  // after setup.
  for (auto box : {&TParseView::Mult100, &TParseView::Round}) Click(view.*box);
  EXPECT_EQ(RunInto(view, Path("out.txt")), expected);
}

TEST_F(ConversionRunTest, CommaFieldNamesAreQuotedAndCutToTheirWidth) {
  TParseView& view =
      Open("\"Ann\"\r\n", &TParseView::DelimitedOutputButton, {{"Customer", 1, 5, 0x2, ""}});
  Click(view.OutputFieldNames);
  // Width 5 cuts Customer to Custo in the name record and pads Ann with two spaces.
  EXPECT_EQ(RunInto(view, Path("out.csv")), "\"Custo\"\r\n\"Ann  \"\r\n");
}

TEST_F(ConversionRunTest, CommaAppendAddsRecordsWithoutANameRecord) {
  TParseView& view =
      Open("\"Ann\"\r\n", &TParseView::DelimitedOutputButton, {{"N", 1, 0, 0x2, ""}});
  Click(view.OutputFieldNames);
  // The file already holds a line, so appending adds the record after it. No name record is
  // written even though OutputFieldNames is checked.
  WriteFile(Path("out.csv"), "old\r\n");
  Click(view.AppendFile);
  EXPECT_EQ(RunInto(view, Path("out.csv")), "old\r\n\"Ann\"\r\n");
}

TEST_F(ConversionRunTest, XmlAppendTakesTheNamesOfTheFileAndReplacesItsClosingTag) {
  TParseView& view = Open("\"Ann\",\"x\"\r\n", &TParseView::XML, {{"N", 1, 0, 0x2, ""}});
  WriteFile(Path("out.xml"),
            "<?xml version=\"1.0\"?>\r\n<people>\r\n<person>\r\n<N>Old</N>\r\n"
            "</person>\r\n</people>\r\n   \r\n");
  Click(view.AppendFile);
  const std::string out = RunInto(view, Path("out.xml"));
  EXPECT_EQ(view.XMLTableName.Text(), "people");
  EXPECT_EQ(view.XMLRecordName.Text(), "person");
  // find("</person>") + 11 skips the old record's closing tag and its CR LF. The old closing table
  // tag and the blank trailing line are replaced by the new record and a new closing tag.
  EXPECT_EQ(out.substr(out.find("</person>") + 11),
            "<person>\r\n<N>Ann</N>\r\n\r\n</person>\r\n</people>\r\n");
  if (!ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  EXPECT_EQ(std::system(("xmllint --noout " + Path("out.xml")).c_str()), 0);
}

TEST_F(ConversionRunTest, XmlAppendToAFileThatIsNotXmlLeavesItAlone) {
  TParseView& view = Open("\"Ann\",\"x\"\r\n", &TParseView::XML, {{"N", 1, 0, 0x2, ""}});
  // A file without an XML start is left as it was, and one box explains why.
  WriteFile(Path("out.xml"), "plain text");
  Click(view.AppendFile);
  EXPECT_EQ(RunInto(view, Path("out.xml")), "plain text");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, "The append file selected is not XML.");
  EXPECT_EQ(fakes.messages.shown[0].caption, "File Error");
}

TEST_F(ConversionRunTest, TheInputIsNeverOverwrittenUnderAnotherSpelling) {
  struct Row {
    const char* name;
    std::string path;
  };
  WriteFile(Path("in.csv"), "\"a\"\r\n");
  fs::create_symlink(Path("in.csv"), Path("link.csv"));
  // Each row names the input a different way, and each must get the same refusal, leave the input
  // unchanged and start no countdown.
  const Row rows[] = {
      {"same name", Path("in.csv")},
      {"other case", Path("IN.CSV")},
      {"dot segment", (fs::path(Path("")) / "." / "in.csv").string()},
      {"symbolic link", Path("link.csv")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& view = Open("\"a\"\r\n", &TParseView::DelimitedOutputButton, {{"N", 1, 0, 0, ""}});
    fakes.messages.shown.clear();
    RunInto(view, row.path);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "You cannot overwrite the input file.");
    EXPECT_EQ(fakes.messages.shown[0].caption, "File Save");
    EXPECT_EQ(ReadBytes(Path("in.csv")), "\"a\"\r\n");
    EXPECT_EQ(view.UnattendedExitCountdown, 0);
  }
}

// A run the user started says it in a box; a run from the command line, which nobody may be
// there to answer, says it on standard error and ends the program with a failure status.
TEST_F(ConversionRunTest, AnOutputThatCannotBeOpenedIsSaidAndNothingReachesTheClipboard) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool boxed;
  } rows[] = {{"the user's run", {}, true}, {"a command-line run", {"", "*"}, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& view = Open("\"a\"\r\n", &TParseView::ClipOut, {{"N", 1, 0, 0, ""}}, row.args);
    // The transfer file is placed in a directory that does not exist, so opening it fails.
    view.ClipOutTransferPath = Path("missing/dir/clip.txt");
    fakes.clipboard.text = "before";
    fakes.messages.shown.clear();
    fakes.app.errors.clear();
    RunInto(view, "*");
    if (row.boxed) {
      ASSERT_EQ(fakes.messages.shown.size(), 1u);
      EXPECT_EQ(fakes.messages.shown[0].text, "Cannot open that file.");
      EXPECT_EQ(fakes.messages.shown[0].caption, Path("missing/dir/clip.txt"));
      EXPECT_TRUE(fakes.app.errors.empty());
      EXPECT_EQ(view.UnattendedExitCountdown, 0);
    } else {
      EXPECT_TRUE(fakes.messages.shown.empty());
      EXPECT_EQ(fakes.app.errors, std::vector<std::string>{Path("missing/dir/clip.txt") +
                                                           ": Cannot open that file."});
      for (int tick = 0; tick < 5; ++tick) view.Timer1.Tick();
      EXPECT_EQ(fakes.app.exit_codes, std::vector<int>{1});
    }
    // In both rows the clipboard keeps "before" and no log file is made.
    EXPECT_EQ(fakes.clipboard.text, "before");
    EXPECT_FALSE(fs::exists(view.LogFilePath));
  }
}

TEST_F(ConversionRunTest, ClipboardOutputGoesToTheClipboard) {
  // Writing to "*" checks ClipOut. The text is tab-separated even though comma output was picked,
  // and the same bytes go to the transfer file.
  TParseView& view = Open("\"a\",\"b\"\r\n", &TParseView::DelimitedOutputButton,
                          {{"A", 1, 0, 0, ""}, {"B", 2, 0, 0, ""}}, {"", "*"});
  RunInto(view, "*");
  EXPECT_TRUE(view.ClipOut.Checked());
  EXPECT_EQ(fakes.clipboard.text, "a\tb\r\n");
  EXPECT_EQ(ReadBytes(view.ClipOutTransferPath), "a\tb\r\n");
}

TEST_F(ConversionRunTest, AReplacedFileIsSwappedWholeAndNoTemporaryFileStays) {
  TParseView& view = Open("\"a\"\r\n", &TParseView::DelimitedOutputButton, {{"N", 1, 0, 0, ""}});
  // The old file is 5000 bytes with owner-only permissions. After replacement it holds just the
  // new record and keeps those permissions.
  WriteFile(Path("out.csv"), std::string(5000, 'x'));
  fs::permissions(Path("out.csv"), fs::perms::owner_read | fs::perms::owner_write);
  fakes.messages.replies.push_back(tk::MessageReply::kYes);
  EXPECT_EQ(RunInto(view, Path("out.csv")), "\"a\"\r\n");
  // Only the permission bits are compared, so other bits in the file's status do not matter.
  EXPECT_EQ(fs::status(Path("out.csv")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(Path(""))) files += entry.is_regular_file();
  EXPECT_EQ(files, 2) << "in.csv and out.csv only";
}

TEST_F(ConversionRunTest, TheDialogNamesTheFileAndAnExistingFileIsOnlyReplacedOnYes) {
  TParseView& view = Open("\"a\"\r\n", &TParseView::DelimitedOutputButton, {{"N", 1, 0, 0, ""}});
  Click(view.OutputFieldNames);
  WriteFile(Path("out.csv"), "keep");
  // One dialog answer is queued for each click. On the first click no Yes is queued, so the
  // overwrite question keeps the file.
  fakes.dialogs.answers = {Path("out.csv"), Path("out.csv")};
  Click(view.SaveConvertedFile);
  ASSERT_EQ(fakes.dialogs.requests.size(), 1u);
  EXPECT_EQ(fakes.dialogs.requests[0].title,
            "Please choose a name for the converted file you are saving");
  EXPECT_EQ(fakes.dialogs.requests[0].filter, "Comma Delimited, Quoted Strings, Field Names|*");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, Path("out.csv") + " exists. Overwrite?");
  EXPECT_EQ(fakes.messages.shown[0].caption, "File exists");
  EXPECT_EQ(ReadBytes(Path("out.csv")), "keep");
  fakes.messages.replies = {tk::MessageReply::kYes};
  // This time the queued Yes lets the run replace the file, with the name record first.
  Click(view.SaveConvertedFile);
  EXPECT_EQ(ReadBytes(Path("out.csv")), "\"N\"\r\n\"a\"\r\n");
  // LastOutput keeps the folder of the saved file, not the file name.
  EXPECT_EQ(fakes.settings.Read(view.SettingsFilePath, "Setup", "LastOutput", "", 255), Path(""));
  EXPECT_EQ(view.UnattendedExitCountdown, 0);
}

TEST_F(ConversionRunTest, DbaseFieldWithoutDecimalsIsRefusedBeforeAnythingIsOpened) {
  // dBase takes the field as it stands; made numeric afterwards it lacks its decimals.
  TParseView& view = Open("\"1\"\r\n", &TParseView::DbaseOutputButton, {{"Amount", 1, 8, 0, ""}});
  ASSERT_TRUE(view.DbaseOutputButton.Checked());
  // Made numeric after the pick, the field lacks its decimals. The run then refuses with a box,
  // unchecks dBase and writes no file.
  Click(view.NumericOutputBox);
  RunInto(view, Path("out.dbf"));
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "Output Format Alert");
  EXPECT_FALSE(view.DbaseOutputButton.Checked());
  EXPECT_FALSE(fs::exists(Path("out.dbf")));
}

}  // namespace
}  // namespace vt
