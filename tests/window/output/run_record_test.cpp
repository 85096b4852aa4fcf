// What a run shows and writes of each record: progress points, totals, Calendar Time NOW.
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
using Lines = std::vector<std::string>;

class RunRecordTest : public testing::ViewTest {
 protected:
  // Combination 1 is input field `row` of the list, evaluated when `eval`.
  static void Combine(TParseView& view, int row, bool eval = false) {
    testing::GoToSheet(view, view.CombineInputFields);
    if (eval) Click(view.EvalCheckBox);
    testing::Pick(view.ComboIn1, 0);
    testing::ClickInputField(view, row);
  }
  // A run with `at_point` at each of its progress points; the lines written, without CR LF.
  Lines Run(TParseView& view, const std::string& name, const std::function<void()>& at_point) {
    fakes.events.on_pump = [&view, &at_point] {
      if (view.BatchRun == 1) at_point();
    };
    std::istringstream written(testing::RunInto(view, fakes.dialogs, Path(name)));
    fakes.events.on_pump = nullptr;
    Lines lines;
    for (std::string line; std::getline(written, line);)
      lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }
};

// Record 200 is r200, 200, Thursday 5 March; no field takes a generated source.
TEST_F(RunRecordTest, TheSecondProgressPointShowsRecord200OnEverySheet) {
  std::string csv;
  for (int i = 1; i <= 250; ++i)
    csv += "\"r" + std::to_string(i) + "\"," + std::to_string(i) + ",\"Mar " +
           std::to_string(i % 28 + 1) + " 2026\"\r\n";
  const struct {
    tk::TabSheet TParseView::*sheet;  // brought forward at the first progress point
    std::function<Lines(const TParseView&)> read;
    Lines expected;
  } rows[] = {
      {&TParseView::OutputConfiguration,
       [](const TParseView& v) {
         const Lines& parsed = v.ParsedItemValues.Items();
         return Lines{parsed[kRecordNumber - kEmptyField], parsed[kCombination1 - kEmptyField],
                      parsed[kDate1 - kEmptyField], v.OutputFieldContents.Text()};
       },
       {"200", " 200 ", "Mar 05 2026", "r200"}},
      {&TParseView::CombineInputFields,
       [](const TParseView& v) {
         return Lines{v.CombinationValue.Item(0), v.ConvResultLabel.Caption(),
                      v.ConvSourceEdit.Text(), v.DateValues.Item(0), v.WeekdayValues.Item(0)};
       },
       {" 200 ", "400", " 200 ", "Mar 05 2026", "Thu"}},
  };
  for (const auto& row : rows) {
    TParseView& view = OpenInput("in.csv", csv);
    SCOPED_TRACE((view.*row.sheet).Name());
    testing::SetUpFields(view, {{"One", 1, 0, 0x2, ""}});
    testing::GoToSheet(view, view.DateSheet);
    testing::Pick(view.DateChoiceBox, 0);
    testing::ClickInputField(view, 2);
    Combine(view, 1);
    Click(view.ConvButton);  // Convert 1 doubles Combination 1
    testing::InReach(view.Conv);
    view.Conv.UserSetCell(4, 1, "2");
    view.Conv.UserSelect(0, 1);
    int point = 0;
    Lines shown;
    Run(view, (view.*row.sheet).Name(), [&] {
      if (++point == 1) testing::GoToSheet(view, view.*row.sheet);
      if (point == 2) shown = row.read(view);
    });
    EXPECT_EQ(shown, row.expected);
  }
}

// n counts the records; a progress point evaluates it on a copy when no field takes it.
TEST_F(RunRecordTest, AnEvaluatedTotalCountsEachRecordOnceWithTheProgressPoints) {
  std::string csv = "\"n=0\"\r\n";
  for (int i = 2; i <= 250; ++i) csv += "\"n=n+1\"\r\n";
  for (const bool taken : {true, false}) {
    SCOPED_TRACE(taken ? "a field takes the total" : "no field takes it");
    TParseView& view = OpenInput("in.csv", csv);
    Click(view.DelimitedInputButton);  // one-field lines are not guessed as comma
    testing::SetUpFields(view, {{"Total", taken ? -kCombination1 : 1, 0, 0x2, ""}});
    Click(view.TabDelimitedOutputButton);
    Combine(view, 0, true);
    Lines shown;  // Combination 1, which the Misc sheet's source box shows
    const Lines totals = Run(view, taken ? "taken" : "not taken",
                             [&view, &shown] { shown.push_back(view.ConvSourceEdit.Text()); });
    ASSERT_EQ(shown.size(), 2u);
    if (!taken) {
      EXPECT_EQ(shown[0], shown[1]);
      continue;
    }
    ASSERT_EQ(totals.size(), 250u);
    for (std::size_t i = 1; i < totals.size(); ++i)
      ASSERT_EQ(std::stod(totals[i]), std::stod(totals[i - 1]) + 1) << i;
    EXPECT_EQ(std::stod(shown[0]), std::stod(totals[99]));
    EXPECT_EQ(std::stod(shown[1]), std::stod(totals[199]));
  }
}

// NOW is read after a plug-in that takes 7 seconds, in the preview and in the run.
TEST_F(RunRecordTest, CalendarTimeNowIsReadAfterThePlugIn) {
  TParseView& view = OpenInput("in.csv", "\"a\"\r\n\"b\"\r\n\"c\"\r\n");
  testing::SetUpFields(view, {{"Now", -kCalendarNow, 0, 0x2, ""}});
  Click(view.TabDelimitedOutputButton);
  WriteFile(ProgramDir() + "/sleeps", "");
  std::filesystem::permissions(ProgramDir() + "/sleeps", std::filesystem::perms::owner_all);
  Lines ended;  // the clock as each run of the plug-in ends
  fakes.processes.behaviour = [this, &ended](const std::string&, const std::string&) {
    ended.push_back(std::to_string(fakes.clock.now += 7));
    return 0;
  };
  testing::GoToSheet(view, view.CombineInputFields);
  Click(view.UsePlugIn);
  testing::Type(view.PlugInProg, "sleeps");
  testing::GoToSheet(view, view.OutputConfiguration);  // a refresh: the preview's build
  ASSERT_FALSE(ended.empty());
  EXPECT_EQ(view.OutputFieldsListBox.Item(0), ended.back()) << "the preview";
  ended.clear();
  const Lines written = Run(view, "out.csv", [] {});
  ASSERT_GE(ended.size(), 3u);
  EXPECT_EQ(written, Lines(ended.begin(), ended.begin() + 3)) << "the run";
}

}  // namespace
}  // namespace vt
