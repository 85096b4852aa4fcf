// What the window shows of the input is what it reads: after Close, dividers, dBase, counts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window/conversion_fixture.h"
#include "window/dbase_sample.h"
#include "window/view_fixture.h"

namespace vt {
namespace {

using testing::Click;
using Type = tk::RadioButton TParseView::*;

class InputStateTest : public testing::ViewTest {
 protected:
  template <typename Clickable>
  void ClickFor(Clickable& control, const std::string& name) {
    fakes.dialogs.answers.push_back(Path(name));
    Click(control);
  }
};

// A click on the marker line under the 1-based column.
void ClickColumn(TParseView& v, int column) {
  v.InputRecordMarkerLabel.UserMouseMove((column - 1) * v.YardStick.Geometry().width + 1, 3);
  Click(v.InputRecordMarkerLabel);
}

// The '^' columns the marker line shows are the ends of the fields listed ("Col4_6" ends at 6).
void ExpectMarksAtFieldEnds(const TParseView& v, const std::vector<int>& expected) {
  std::vector<int> marks, ends;
  const std::string& line = v.InputRecordMarkerLabel.Caption();
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '^') marks.push_back(static_cast<int>(i) + 1);
  for (const std::string& name : v.InputFieldNamesListBox.Items()) {
    int start = 0, end = 0;
    if (std::sscanf(name.c_str(), "Col%d_%d", &start, &end) == 2) ends.push_back(end);
  }
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(ends, expected);
}

void ExpectCountAgrees(const TParseView& v) {
  const int names = v.InputFieldNamesListBox.Count();
  EXPECT_EQ(v.InputFieldsListBox.Count(), names);
  EXPECT_EQ(std::atoi(v.InputCountLabel.Caption().c_str()), names);
  EXPECT_EQ(v.InputFieldTotal, names) << "the hover panel and the copy of all fields use it";
}

// After Close, no step, load (whose type handlers restart the input) or run reads the file.
TEST_F(InputStateTest, NothingOfAClosedFileIsSteppedShownOrRun) {
  const struct {
    const char* file;
    std::string bytes;
    Type type;  // chosen after the open; nullptr: the type guessed
  } rows[] = {
      {"comma.csv", "a,\"b\"\nc,d\ne,f\n", nullptr},
      {"tab.tsv", "a\tb\nc\td\ne\tf\n", nullptr},
      {"other.txt", "a b\nc d\ne f\n", &TParseView::SpecialInputButton},
      {"fixed.txt", "abc\ndef\nghi\n", nullptr},
      {"web.txt", "a=1\nb=2\nc=3\n", &TParseView::WebFormInput},
      {"page.txt", "one\n\ftwo\n\fthree\n", nullptr},
      {"binary.bin", std::string(160, 'B'), &TParseView::BinaryInput},
      {"table.dbf", testing::SmallDbase(), nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    TParseView& v = OpenInput(row.file, row.bytes);
    if (row.type != nullptr) Click(v.*row.type);
    Click(v.NextButton);
    Click(v.NextButton);
    testing::SetUpFields(v, {{"Out", 1, 0, 2, ""}});
    ClickFor(v.SaveConfiguration, row.file + std::string(".vnq"));

    Click(v.CloseFile1);
    EXPECT_FALSE(v.NextButton.Reachable() || v.PrevButton.Reachable() ||
                 v.InputRecordScrollBar.Reachable());
    v.NextButton.UserClick();
    v.PrevButton.UserClick();
    v.InputRecordScrollBar.UserSetPosition(100);
    ClickFor(v.LoadConfiguration1, row.file + std::string(".vnq"));
    EXPECT_FALSE(v.NextButton.Enabled() || v.InputTextStream.IsOpen() || v.InputDataFile.IsOpen());
    EXPECT_EQ(v.RecordNumber, 0);
    EXPECT_EQ(v.InputRecordLabel.Caption(), "");
    // The values the output is built of, listed or not.
    EXPECT_EQ(std::count(v.InputFieldValues.begin(), v.InputFieldValues.end(), ""),
              static_cast<std::ptrdiff_t>(v.InputFieldValues.size()));
    v.Timer1.Tick();  // which offers a run of the loaded fields
    ClickFor(v.OutputButton, "closed.out");
    EXPECT_EQ(testing::ReadBytes(Path("closed.out")), "");

    ClickFor(v.Open1, row.file);
    EXPECT_EQ(v.RecordNumber, 1);
    EXPECT_TRUE(v.NextButton.Enabled() && v.InputRecordScrollBar.Enabled());
  }
}

// Through type changes (binary locks the others), a load, clicks, Close and open.
TEST_F(InputStateTest, MarkerLineShowsTheDividersThatCutTheRecord) {
  std::string lines;
  for (int i = 0; i < 20; ++i) lines += "abcdefghijklmnopqrst\n";
  for (const bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "fixed");
    TParseView& v = OpenInput("rec.txt", lines);
    if (binary) {
      Click(v.BinaryInput);
      Click(v.NextButton);
    }
    ClickColumn(v, 3);
    ClickColumn(v, 6);
    ExpectMarksAtFieldEnds(v, {3, 6});
    for (const Type type :
         {&TParseView::TabInputButton, &TParseView::WebFormInput, &TParseView::SpecialInputButton,
          &TParseView::PageInputButton, &TParseView::DelimitedInputButton}) {
      if (binary) break;
      Click(v.*type);
      Click(v.FixedInputButton);
      Click(v.NextButton);
      ExpectMarksAtFieldEnds(v, {3, 6});
    }
    // Saved, then loaded with a count of 3 and dividers at 2, 4, 6 and 8.
    ClickFor(v.SaveConfiguration, "saved.vnq");
    std::string file = testing::ReadBytes(Path("saved.vnq"));
    testing::SetPrefElement(file, kBlockInputFieldCounts, 0, "\3");
    for (const char column : {2, 4, 6, 8})
      testing::SetPrefElement(file, kBlockDividerMatrix, static_cast<std::size_t>(column / 2),
                              {column});
    WriteFile(Path("below.vnq"), file);
    ClickFor(v.LoadConfiguration1, "below.vnq");
    ExpectMarksAtFieldEnds(v, {2, 4, 6, 8});
    ClickColumn(v, 9);
    ExpectMarksAtFieldEnds(v, {2, 4, 6, 8, 9});
    if (!binary) {
      Click(v.BinaryInput);
      Click(v.NextButton);
      ExpectMarksAtFieldEnds(v, {2, 4, 6, 8, 9});
    }

    Click(v.CloseFile1);
    ExpectMarksAtFieldEnds(v, {});
    ClickFor(v.Open1, "rec.txt");
    ExpectMarksAtFieldEnds(v, {});
  }
}

// A run or a width scan from the last record shows record 1, and Next steps on.
TEST_F(InputStateTest, DbaseTableStepsOnAfterARunFromItsLastRecord) {
  for (const bool scan : {false, true}) {
    SCOPED_TRACE(scan ? "width scan" : "run");
    TParseView& v = OpenInput("t.dbf", testing::SmallDbase());
    Click(v.NextButton);
    Click(v.NextButton);
    ASSERT_FALSE(v.NextButton.Enabled()) << "the header counts three records";
    testing::SetUpFields(v, {{"Name", 1, 6, 0, ""}});
    if (scan) Click(v.AutoWidth);
    if (!scan) testing::RunInto(v, fakes.dialogs, Path("out.csv"));
    Click(v.NextButton);
    EXPECT_EQ(v.InputFieldsListBox.Items()[0], "Bob   ");
  }
}

// Every pair of input types the buttons allow, over seven comma-delimited fields.
TEST_F(InputStateTest, CountSaysWhatTheListsShowAcrossTypeChanges) {
  const Type types[] = {&TParseView::DelimitedInputButton, &TParseView::TabInputButton,
                        &TParseView::SpecialInputButton,   &TParseView::FixedInputButton,
                        &TParseView::WebFormInput,         &TParseView::PageInputButton,
                        &TParseView::BinaryInput};
  for (const Type from : types) {
    for (const Type to : types) {
      if (to == from || from == &TParseView::BinaryInput) continue;
      TParseView& v =
          OpenInput("seven.csv", "a,\"b\",c,d,e,f,g\nh,\"i\",j,k,l,m,n\no,\"p\",q,r,s,t,u\n");
      SCOPED_TRACE((v.*from).Caption() + " -> " + (v.*to).Caption());
      ASSERT_EQ(v.InputFieldNamesListBox.Count(), 7);
      for (const Type type : {from, to}) {
        if (!(v.*type).Checked()) Click(v.*type);
        ExpectCountAgrees(v);
        Click(v.NextButton);
        ExpectCountAgrees(v);
      }
    }
  }
}

}  // namespace
}  // namespace vt
