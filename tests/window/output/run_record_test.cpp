// What a run shows and writes of each record: the record of a progress point on every sheet, and
// the time Calendar Time NOW reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "output/generated_sources.h"
#include "window/conversion_fixture.h"
#include "window/view_fixture.h"

namespace vt {
namespace {

using testing::Click;
using testing::ClickInputField;
using testing::GoToSheet;
using testing::Pick;

class RunRecordTest : public testing::ViewTest {
 protected:
  std::string RunInto(TParseView& view, const std::string& name) {
    return testing::RunInto(view, fakes.dialogs, Path(name));
  }
};

// Record i is "r<i>", i, and 1 to 28 March 2026: record 200 is r200, 200 and Thursday 5 March.
// No field takes a generated source, so the run's builds make none: the progress point does.
TEST_F(RunRecordTest, TheSecondProgressPointShowsRecord200OnEverySheet) {
  std::string csv;
  for (int i = 1; i <= 250; ++i)
    csv += "\"r" + std::to_string(i) + "\"," + std::to_string(i) + ",\"Mar " +
           std::to_string(i % 28 + 1) + " 2026\"\r\n";
  const struct {
    const char* name;
    tk::TabSheet TParseView::*sheet;  // brought forward at the first progress point
    std::function<std::vector<std::string>(const TParseView&)> read;
    std::vector<std::string> expected;
  } rows[] = {
      {"Misc result and source",
       &TParseView::MiscTab,
       [](const TParseView& v) {
         return std::vector<std::string>{v.ConvResultLabel.Caption(), v.ConvSourceEdit.Text()};
       },
       {"400", " 200 "}},
      {"Parser Generated Fields and the field's contents",
       &TParseView::OutputConfiguration,
       [](const TParseView& v) {
         const auto& values = v.ParsedItemValues.Items();
         return std::vector<std::string>{
             values[kRecordNumber - kEmptyField], values[kCombination1 - kEmptyField],
             values[kDate1 - kEmptyField], v.OutputFieldContents.Text()};
       },
       {"200", " 200 ", "Mar 05 2026", "r200"}},
      {"Date sheet",
       &TParseView::DateSheet,
       [](const TParseView& v) {
         return std::vector<std::string>{v.DateValues.Item(0), v.WeekdayValues.Item(0)};
       },
       {"Mar 05 2026", "Thu"}},
      {"Combination value",
       &TParseView::CombineInputFields,
       [](const TParseView& v) { return std::vector<std::string>{v.CombinationValue.Item(0)}; },
       {" 200 "}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& view = OpenInput("in.csv", csv);
    testing::SetUpFields(view, {{"One", 1, 0, 0x2, ""}});
    GoToSheet(view, view.DateSheet);
    Pick(view.DateChoiceBox, 0);
    ClickInputField(view, 2);
    GoToSheet(view, view.CombineInputFields);
    Pick(view.ComboIn1, 0);
    ClickInputField(view, 1);
    Click(view.ConvButton);  // Convert 1 doubles Combination 1
    testing::InReach(view.Conv);
    view.Conv.UserSetCell(4, 1, "2");
    view.Conv.UserSelect(0, 1);
    int point = 0;
    std::vector<std::string> shown;
    fakes.events.on_pump = [&] {
      if (view.BatchRun != 1) return;
      if (++point == 1) GoToSheet(view, view.*row.sheet);
      if (point == 2) shown = row.read(view);
    };
    RunInto(view, std::string("out ") + row.name);
    fakes.events.on_pump = nullptr;
    EXPECT_EQ(shown, row.expected);
  }
}

// Every record after the first adds one to n. Where the run evaluates the total, each progress
// point shows the record's own; where it does not, the points evaluate it on a copy and count
// nothing.
TEST_F(RunRecordTest, AnEvaluatedTotalCountsEachRecordOnceWithTheProgressPoints) {
  std::string csv = "\"n=0\"\r\n";
  for (int i = 2; i <= 250; ++i) csv += "\"n=n+1\"\r\n";
  const struct {
    const char* name;
    int source;  // of the output field
  } rows[] = {{"a field takes the total", -kCombination1}, {"no field takes it", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& view = OpenInput("in.csv", csv);
    Click(view.DelimitedInputButton);  // one-field lines are not guessed as comma
    testing::SetUpFields(view, {{"Total", row.source, 0, 0x2, ""}});
    Click(view.TabDelimitedOutputButton);
    GoToSheet(view, view.CombineInputFields);
    Click(view.EvalCheckBox);
    Pick(view.ComboIn1, 0);
    ClickInputField(view, 0);
    std::vector<double> shown;  // Combination 1, which the Misc sheet's source box shows
    fakes.events.on_pump = [&] {
      if (view.BatchRun == 1) shown.push_back(std::stod(view.ConvSourceEdit.Text()));
    };
    std::istringstream written(RunInto(view, std::string("out ") + row.name));
    fakes.events.on_pump = nullptr;
    ASSERT_EQ(shown.size(), 2u);
    if (row.source != -kCombination1) {
      EXPECT_EQ(shown[0], shown[1]);
      continue;
    }
    std::vector<double> totals;
    for (std::string line; std::getline(written, line);) totals.push_back(std::stod(line));
    ASSERT_EQ(totals.size(), 250u);
    for (std::size_t i = 1; i < totals.size(); ++i) ASSERT_EQ(totals[i], totals[i - 1] + 1) << i;
    EXPECT_EQ(shown, (std::vector<double>{totals[99], totals[199]}));
  }
}

// A plug-in that takes 7 seconds: NOW is read when it has ended, in the preview and in the run.
TEST_F(RunRecordTest, CalendarTimeNowIsReadAfterThePlugIn) {
  TParseView& view = OpenInput("in.csv", "\"a\"\r\n\"b\"\r\n\"c\"\r\n");
  testing::SetUpFields(view, {{"Now", -kCalendarNow, 0, 0x2, ""}});
  Click(view.TabDelimitedOutputButton);
  const std::string program = ProgramDir() + "/sleeps";
  WriteFile(program, "");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  std::vector<std::string> ended;  // the clock as each run of the plug-in ends
  fakes.processes.behaviour = [this, &ended](const std::string&, const std::string&) {
    fakes.clock.now += 7;
    ended.push_back(std::to_string(fakes.clock.now));
    return 0;
  };
  GoToSheet(view, view.CombineInputFields);
  Click(view.UsePlugIn);
  testing::Type(view.PlugInProg, "sleeps");
  GoToSheet(view, view.OutputConfiguration);  // a refresh: the preview's build
  ASSERT_FALSE(ended.empty());
  EXPECT_EQ(view.OutputFieldsListBox.Item(0), ended.back()) << "the preview";
  ended.clear();
  std::istringstream written(RunInto(view, "out.csv"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(written, line);) lines.push_back(line.substr(0, 9));
  ASSERT_GE(ended.size(), 3u);
  EXPECT_EQ(lines, std::vector<std::string>(ended.begin(), ended.begin() + 3)) << "the run";
}

}  // namespace
}  // namespace vt
