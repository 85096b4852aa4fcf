// Printed reports through the window: pages chosen on the Input sheet, bands marked and lines
// cut on the Page sheet, records stepped through, and the bytes a conversion writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "window/conversion_fixture.h"
#include "window/view_fixture.h"

namespace vt {
namespace {

using testing::Click;
using testing::FieldRow;
using testing::GoToSheet;
using testing::Type;
using testing::TypeAndEnter;

// ChooseLine multiplies a column by this to get the pointer x, and MarkDivider adds 3 more.
// Divider column 9 is therefore pointed at x 66, inside the cell rather than on its left edge.
constexpr int kCell = 7;  // model units of one record column
// Every FieldRow in these tests carries this flag. That is why the output shows "Ann" where the
// input field value is "Ann       ".
constexpr std::uint32_t kTrim = kFlagRemoveBlanks;

// A user's click on page line `line` (1-based) at `column` of the page image.
void ChooseLine(TParseView& v, int line, int column = 0) {
  tk::ListBox& page = v.InputPageListBox;
  testing::InReach(page);
  const int y = (line - 1 - page.TopIndex()) * page.ItemHeight() + 6;
  page.UserMouseMove(column * kCell, y);
  // The move, the press on the 0-based item and the select come in the order a real click gives
  // them, so the page line is both under the pointer and chosen.
  page.UserMouseDown(false, line - 1);
  page.UserSelect(line - 1);
}

// A divider after `column` (0-based) of the record shown, set under the input record.
void MarkDivider(TParseView& v, int column) {
  testing::InReach(v.InputRecordMarkerLabel);
  // Column 23 gives x 164, which cuts a line after its 24th character.
  v.InputRecordMarkerLabel.UserMouseMove(column * kCell + 3, 3);
  v.InputRecordMarkerLabel.UserClick();
}

// The page line is chosen first so that the band button acts on that line.
void Band(TParseView& v, tk::Button& button, int line) {
  ChooseLine(v, line);
  Click(button);
}

std::vector<std::string> Values(const TParseView& v) {
  std::vector<std::string> values;
  // Field arrays are read from 1 to InputFieldTotal, so slot 0 never enters the result.
  for (int f = 1; f <= v.InputFieldTotal; ++f) values.push_back(v.InputFieldValues[f]);
  return values;
}

// Each test opens its input through OpenInput. File dialogs are answered by pushing paths on
// fakes.dialogs.answers before the click that shows the dialog.
class PageScenarioTest : public testing::ViewTest {
 protected:
  // The tagged report as tagged page input, on the Page sheet.
  TParseView& OpenTaggedPages();
  // Tab-delimited output of these fields, into a file of its own.
  std::string Convert(TParseView& v, const std::vector<FieldRow>& fields) {
    testing::SetUpFields(v, fields);
    Click(v.TabDelimitedOutputButton);
    // runs_ is bumped before use, so the first call writes out1.txt and a second call in the same
    // test writes out2.txt rather than reusing a file an earlier run filled.
    return testing::RunInto(v, fakes.dialogs, Path("out" + std::to_string(++runs_) + ".txt"));
  }

 private:
  // Count of Convert calls so far in this test, used only to name the output files.
  int runs_ = 0;
};

std::string Header(int page) {
  // "ACME INVOICES" and the blanks after it fill 16 characters, and "PAGE" plus four blanks fill 8
  // more. A divider after 0-based column 23 therefore splits the line into Line1C1_24 and the
  // number.
  return "ACME INVOICES   PAGE    " + std::to_string(page);  // the number from column 25
}

// Three pages: form feeds at the start of the file, inside a line and at the start of a line.
std::string FormFeedReport() {
  return "\f" + Header(1) + "\nNAME      AMOUNT\nAnn       10.00\nBob       20.50\n" +
         "TOTAL     30.50\f" + Header(2) + "\nNAME      AMOUNT\nCy        7.25\nDee       1.00\n" +
         "TOTAL     8.25\n\f" + Header(3) + "\nNAME      AMOUNT\nEve       3.00\nFay       4.00\n";
}

// The Page sheet set-up of the form-feed report: data lines 3 and 4 in bands of one line, the
// page number and the two columns of a data line as fields.
void SetUpInvoicePages(TParseView& v) {
  GoToSheet(v, v.PageInputTab);
  Band(v, v.SetPageHeaderButton, 3);
  Band(v, v.PageDataButton, 3);
  Band(v, v.SetPageFooterButton, 4);
  ChooseLine(v, 1);
  MarkDivider(v, 23);
  ChooseLine(v, 3);
  MarkDivider(v, 9);
}

// Sources 3 and 4 are the name and amount cut from the data line, and 2 is the number cut from the
// header. The negative source reads the page counter, so Page and PageNo agree on every record.
const std::vector<FieldRow> kInvoiceFields = {
    {"Name", 3, 0, kTrim, ""},
    {"Amount", 4, 0, kTrim, ""},
    {"Page", 2, 0, kTrim, ""},
    {"PageNo", -kInputPageNumber, 0, kTrim, ""},
};
// Two records a page, a tab between fields and CR LF after each record, with no header or TOTAL
// line among them.
constexpr char kInvoiceOutput[] =
    "Ann\t10.00\t1\t1\r\nBob\t20.50\t1\t1\r\nCy\t7.25\t2\t2\r\nDee\t1.00\t2\t2\r\n"
    "Eve\t3.00\t3\t3\r\nFay\t4.00\t3\t3\r\n";

TEST_F(PageScenarioTest, FormFeedPagesWithBandsConvertAndReplayUnattended) {
  TParseView& v = OpenInput("report.txt", FormFeedReport());
  // Opening the file picks form-feed pages without any click.
  ASSERT_TRUE(v.FormFeedButton.Checked());
  SetUpInvoicePages(v);
  EXPECT_EQ(v.InputPageListBox.Items(),
            (std::vector<std::string>{Header(1), "NAME      AMOUNT", "Ann       10.00",
                                      "Bob       20.50", "TOTAL     30.50"}));
  std::vector<std::string> names;
  // The two dividers give these names, with End for the part that runs to the end of its line.
  for (int f = 1; f <= v.InputFieldTotal; ++f) names.push_back(v.InputFieldNames[f]);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Line1C1_24", "Line1C25_End", "Row1C1_10", "Row1C11_End"}));
  // Page 1 ended inside a line; the run starts again from the top of the file.
  EXPECT_EQ(Convert(v, kInvoiceFields), kInvoiceOutput);

  // The path is queued before the click because the save dialog takes its answer during the click.
  fakes.dialogs.answers.push_back(Path("invoices.vnq"));
  Click(v.SaveConfiguration);
  // The extra paths make the reopened window load invoices.vnq and convert into replay.txt by
  // itself, so its bytes must match the run done by hand.
  TParseView& again =
      OpenInput("report.txt", FormFeedReport(), {Path("invoices.vnq"), Path("replay.txt")});
  EXPECT_EQ(again.UnattendedExitCountdown, 1) << "the chain ran to its end";
  EXPECT_EQ(testing::ReadBytes(Path("replay.txt")), kInvoiceOutput);
}

TEST_F(PageScenarioTest, NextAndPreviousStepBandByBandAndPageByPage) {
  TParseView& v = OpenInput("report.txt", FormFeedReport());
  SetUpInvoicePages(v);
  GoToSheet(v, v.InputConfiguration);
  // Record 1 is read before any click. The loop then records name, page text and record number, so
  // "Bob       1#2" is Bob from page 1 as record 2.
  std::vector<std::string> seen = {v.InputFieldValues[3]};
  // Eight clicks are more than the six records need. The loop stops at the end-of-file caption, so
  // that caption is never recorded.
  for (int i = 0; i < 8; ++i) {
    Click(v.NextButton);
    if (v.InputRecordLabel.Caption() == "*** End of File Reached ***") break;
    seen.push_back(v.InputFieldValues[3] + v.InputFieldValues[2] + "#" +
                   v.RecordNumberLabel.Caption());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Ann       ", "Bob       1#2", "Cy        2#3",
                                            "Dee       2#4", "Eve       3#5", "Fay       3#6"}));
  EXPECT_EQ(v.RecordNumber, 6) << "the end of the input leaves the last record";
  // Two steps back from record 6 cross from page 3 into page 2, landing on record 4 with two pages
  // read.
  Click(v.PrevButton);
  Click(v.PrevButton);
  EXPECT_EQ(v.InputFieldValues[3], "Dee       ") << "back over the page break";
  EXPECT_EQ(v.PagesRead, 2);

  GoToSheet(v, v.PageInputTab);
  // On the Page sheet, Prev and Next move a whole page, and each button turns off at the first or
  // last page.
  Click(v.PrevPage);
  EXPECT_EQ(v.PagesRead, 1);
  EXPECT_EQ(v.InputPageListBox.Item(0), Header(1));
  EXPECT_FALSE(v.PrevPage.Enabled());
  Click(v.NextPage);
  Click(v.NextPage);
  EXPECT_EQ(v.InputPageListBox.Item(0), Header(3));
  EXPECT_FALSE(v.NextPage.Enabled());
}

TEST_F(PageScenarioTest, FixedLengthPagesWithBlocksSideBySide) {
  // Three-line pages make page 1 LIST A with two lines and page 2 LIST B with two lines, the last
  // of which holds only one block.
  TParseView& v = OpenInput("lists.txt",
                            "LIST A\n  Ann   10  Bob   20\n  Cy    30  Dee   40\n"
                            "LIST B\n  Eve   50  Fay   60\n  Gus   70\n");
  Click(v.PageInputButton);
  TypeAndEnter(v.FormLengthInputBox, "3");
  ASSERT_EQ(v.PageControl.ActivePage(), &v.PageInputTab) << "Enter shows the page";
  EXPECT_EQ(v.InputPageListBox.Count(), 3);
  // A gutter of 2 and two blocks of 10 split "  Ann   10  Bob   20" into "Ann   10  " and "Bob
  // 20".
  Type(v.PageLeftGutter, "2");
  Type(v.PageBlockWidth, "10");
  Type(v.PageBlockNumber, "2");
  Band(v, v.SetPageHeaderButton, 2);
  Band(v, v.PageDataButton, 2);
  EXPECT_EQ(v.FormLength, 3);
  EXPECT_EQ(v.PageBlockCount, 2);
  // Column 14 falls in 12 to 21, inside the second block after the 2-column gutter and the 10
  // columns of the first.
  ChooseLine(v, 2, 14);  // a column of the second block
  EXPECT_EQ(v.InputLine, "Bob   20");
  EXPECT_EQ(v.RowTypeLabel.Caption(), "Horiz. Band 1 Row 1 Vert. Band 2");
  // Cuts the block after its sixth character, so "Bob   " is the name and "20" the amount.
  MarkDivider(v, 5);
  // An option changed on the way focuses the length box; passing through it keeps the bands.
  GoToSheet(v, v.InputConfiguration);
  Click(v.SkipBlankLines);
  GoToSheet(v, v.PageInputTab);
  // Line 1, chosen when the page was first shown, keeps its one field as a header row.
  EXPECT_EQ(Convert(v, {{"List", 1, 0, kTrim, ""},
                        {"Name", 2, 0, kTrim, ""},
                        {"Amount", 3, 0, kTrim, ""},
                        {"Page", -kInputPageNumber, 0, kTrim, ""}}),
            "LIST A\tAnn\t10\t1\r\nLIST A\tBob\t20\t1\r\nLIST A\tCy\t30\t1\r\n"
            "LIST A\tDee\t40\t1\r\nLIST B\tEve\t50\t2\r\nLIST B\tFay\t60\t2\r\n"
            "LIST B\tGus\t70\t2\r\nLIST B\t\t\t2\r\n");
}

// The 1,000-record test stops at the end of the page in which the 1,000th record falls.
TEST_F(PageScenarioTest, TheRecordTestFinishesItsPage) {
  std::string lines;
  // 1500 lines are enough that the limit, not the end of the file, ends the run.
  for (int n = 1; n <= 1500; ++n) lines += "r" + std::to_string(n) + "\n";
  TParseView& v = OpenInput("lines.txt", lines);
  Click(v.PageInputButton);
  TypeAndEnter(v.FormLengthInputBox, "3");
  Band(v, v.PageDataButton, 1);  // three bands of one line a page
  ChooseLine(v, 1);
  GoToSheet(v, v.OutputConfiguration);
  Click(v.Limit1000);
  const std::string out = Convert(v, {{"Line", 1, 0, kTrim, ""}});
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1002);
  EXPECT_TRUE(out.ends_with("\r\nr1002\r\n"));
}

std::string NumberedLines(int count) {
  std::string lines;
  for (int n = 1; n <= count; ++n) lines += "line " + std::to_string(n) + "\n";
  return lines;
}

TEST_F(PageScenarioTest, FixedLengthPagesStartAtSixtySixLinesAndALoadSetsTheBox) {
  TParseView& v = OpenInput("report.txt", NumberedLines(150));
  Click(v.PageInputButton);
  ASSERT_TRUE(v.FixedLengthButton.Checked());
  EXPECT_EQ(v.FormLengthInputBox.Text(), "66");
  GoToSheet(v, v.PageInputTab);
  EXPECT_EQ(v.InputPageListBox.Count(), 66);
  EXPECT_EQ(v.InputPageListBox.Items().back(), "line 66");
  EXPECT_EQ(v.PageFooterLabel.Caption(), "66");
  Click(v.NextPage);
  EXPECT_EQ(v.InputPageListBox.Item(0), "line 67");

  GoToSheet(v, v.InputConfiguration);
  // The length is saved as 40, then the box is changed to 50 before loading. Reading 40 afterwards
  // shows the box takes its length from the file loaded.
  TypeAndEnter(v.FormLengthInputBox, "40");
  fakes.dialogs.answers.push_back(Path("forty.vnq"));
  Click(v.SaveConfiguration);
  GoToSheet(v, v.InputConfiguration);
  TypeAndEnter(v.FormLengthInputBox, "50");
  fakes.dialogs.answers.push_back(Path("forty.vnq"));
  Click(v.LoadConfiguration1);
  EXPECT_EQ(v.FormLengthInputBox.Text(), "40");
}

// The page image shows 13 of the page's 60 lines; the footer view holds only footer rows in view.
TEST_F(PageScenarioTest, TheFooterViewHoldsOnlyTheFooterRowsInView) {
  TParseView& v = OpenInput("report.txt", NumberedLines(60));
  Click(v.PageInputButton);
  GoToSheet(v, v.PageInputTab);
  // The file's 60 lines are fewer than the 66 of a page, so they all form page 1 and the image
  // starts at its top.
  ASSERT_EQ(v.InputPageListBox.Count(), 60);
  ASSERT_EQ(v.InputPageListBox.TopIndex(), 0);
  const struct {
    int footer;
    std::vector<std::string> shown;
  } rows[] = {
      {50, {}},
      {10, {"line 11", "line 12", "line 13"}},
      {13, {}},
      {12, {"line 13"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.footer);
    testing::InReach(v.InputPageScrollBar);
    // The scroll bar position is the line the footer button takes, as the PageFooterLine check
    // shows.
    v.InputPageScrollBar.UserSetPosition(row.footer);
    Click(v.SetPageFooterButton);
    EXPECT_EQ(v.PageFooterLine, row.footer);
    EXPECT_EQ(v.FooterListBox.Items(), row.shown);
    EXPECT_EQ(v.FooterListBox.Visible(), !row.shown.empty());
  }
}

TEST_F(PageScenarioTest, BlankLinePagesAsMultiLineRecords) {
  // The two leading blank lines give no page. Lines holding only a blank or only a tab cut pages
  // as empty lines do, so three two-line pages result.
  TParseView& v = OpenInput(
      "people.txt", "\n\nAnn Lee\n12 Main St\n\n \nBob Day\n7 Oak Ave\n\t\nCy Roe\n1 Elm Rd\n");
  Click(v.PageInputButton);
  Click(v.BlankLinesPage);
  GoToSheet(v, v.PageInputTab);
  ChooseLine(v, 1);
  ChooseLine(v, 2);
  EXPECT_EQ(Convert(v, {{"Name", 1, 0, kTrim, ""}, {"Street", 2, 0, kTrim, ""}}),
            "Ann Lee\t12 Main St\r\nBob Day\t7 Oak Ave\r\nCy Roe\t1 Elm Rd\r\n");
}

// Pages that start at a "Page" line; tags give the values and the page's first addresses.
constexpr char kTaggedReport[] =
    "REPORT\n"
    "Page 1\nInvoice: 17\nName: Ann Lee\n  Page total: 5\n"
    "Page 2\nInvoice: 18\nName: Bob Day\nContact bob@mail.example.com http://example.com/bob?x=1\n";

TParseView& PageScenarioTest::OpenTaggedPages() {
  // Page input, then tag-text paging, then tagged data, then the Page sheet. The tests below start
  // from here with no tags defined.
  TParseView& v = OpenInput("tagged.txt", kTaggedReport);
  Click(v.PageInputButton);
  Click(v.TagTextButton);
  Click(v.TaggedData);
  GoToSheet(v, v.PageInputTab);
  return v;
}

void AddTagThroughTheEditor(TParseView& v, const char* text) {
  // Add starts a tag and Enter commits the text typed. The tag then becomes an input field named
  // after it.
  Click(v.AddTag);
  TypeAndEnter(v.TagIn, text);
}

TEST_F(PageScenarioTest, TagPagesAnywhereOrAtLeftWithTaggedValues) {
  // Email and Url read the first address of each kind found on the page, and Page reads the page
  // counter. Ann's page has no address, so those fields are empty.
  const std::vector<FieldRow> fields = {{"Invoice", 1, 0, kTrim, ""},
                                        {"Name", 2, 0, kTrim, ""},
                                        {"Email", -kTaggedEmail1, 0, kTrim, ""},
                                        {"Url", -kTaggedUrl1, 0, kTrim, ""},
                                        {"Page", -kInputPageNumber, 0, kTrim, ""}};
  const struct {
    const char* name;
    bool at_left;
    const char* expected;
  } rows[] = {
      {"anywhere", false,
       "17\tAnn Lee\t\t\t1\r\n\t\t\t\t2\r\n18\tBob "
       "Day\tbob@mail.example.com\thttp://example.com/bob\t3\r\n"},
      {"at left only", true,
       "17\tAnn Lee\t\t\t1\r\n18\tBob Day\tbob@mail.example.com\thttp://example.com/bob\t2\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& v = OpenInput("tagged.txt", kTaggedReport);
    Click(v.PageInputButton);
    Click(v.TagTextButton);
    // Tag-text paging starts with "Page" as the tag that begins a page.
    EXPECT_EQ(v.TagTextIn.Text(), "Page");
    if (row.at_left) {
      // Choosing item 1 of VFC is what turns on the at-left case here.
      testing::InReach(v.VFC);
      v.VFC.UserSelect(1);
    }
    Click(v.TaggedData);
    GoToSheet(v, v.PageInputTab);
    AddTagThroughTheEditor(v, "Invoice: ");
    AddTagThroughTheEditor(v, "Name: ");
    EXPECT_EQ(v.TagList.Items(), (std::vector<std::string>{"Invoice: ", "Name: "}));
    // Field 1 is named after its tag, and field 2 holds the text after "Name: " on page 1.
    EXPECT_EQ(v.InputFieldNames[1], "Invoice: ");
    EXPECT_EQ(v.InputFieldValues[2], "Ann Lee");
    EXPECT_EQ(Convert(v, fields), row.expected);
  }
}

TEST_F(PageScenarioTest, TagEditorChangesAndDeletesKeepSourcesByName) {
  TParseView& v = OpenTaggedPages();
  AddTagThroughTheEditor(v, "Invoice: ");
  AddTagThroughTheEditor(v, "Page ");
  AddTagThroughTheEditor(v, "Name: ");
  // Adding an existing tag again selects it, item 0, and leaves three tags.
  AddTagThroughTheEditor(v, "Invoice: ");  // the same tag again selects it
  EXPECT_EQ(v.TagCount, 3);
  EXPECT_EQ(v.TagList.ItemIndex(), 0);
  // Source 3 is the "Name: " tag, third in the list.
  testing::SetUpFields(v, {{"Name", 3, 0, kTrim, ""}});
  GoToSheet(v, v.PageInputTab);
  testing::Pick(v.TagList, 1);
  // Deleting "Page " moves "Name: " from third to second place, and the output field's source
  // follows it from 3 to 2.
  Click(v.DeleteTag);
  EXPECT_EQ(v.TagList.Items(), (std::vector<std::string>{"Invoice: ", "Name: "}));
  EXPECT_EQ(v.OutputFieldSource[1], 2) << "the output field follows its tag by name";

  testing::Pick(v.TagList, 1);
  // The occurrence and the Below option are set before the new text is entered, so both show in
  // the renamed field's name.
  Type(v.TagOccurIn, "2");
  Click(v.TagBelow);
  TypeAndEnter(v.TagIn, "Invoice: ");
  EXPECT_EQ(v.InputFieldNames[2], "Invoice: [-2][B]");
  EXPECT_EQ(v.InputFieldValues[2], "") << "page 1 holds one invoice line";
  Click(v.NextPage);
  Click(v.NextPage);
  EXPECT_EQ(v.InputFieldValues[2], "") << "and so do the others";
}

TEST_F(PageScenarioTest, AClickOnATagFieldSelectsThatTagForDelete) {
  TParseView& v = OpenTaggedPages();
  for (const char* tag : {"A:", "B:", "C:"}) AddTagThroughTheEditor(v, tag);
  testing::Pick(v.TagList, 1);
  // The field clicked is tag 2, C:. It replaces the picked B: as the selection, so Delete removes
  // C:.
  testing::ClickInputField(v, 2);
  EXPECT_EQ(v.TagList.ItemIndex(), 2);
  EXPECT_EQ(v.TagIn.Text(), "C:");
  Click(v.DeleteTag);
  EXPECT_EQ(v.TagList.Items(), (std::vector<std::string>{"A:", "B:"}));
}

TEST_F(PageScenarioTest, IgnoreLineEndsAndPreviousPageInTagMode) {
  TParseView& v = OpenTaggedPages();
  AddTagThroughTheEditor(v, "Name: ");
  // Line by line, the value stops at the end of the "Name: " line.
  EXPECT_EQ(v.InputFieldValues[1], "Ann Lee");
  Click(v.IgnoreLineEnds);
  EXPECT_EQ(v.InputFieldValues[1], "Ann Lee ") << "the page as one text, lines joined by blanks";
  Click(v.NextPage);
  Click(v.NextPage);
  // The value runs from Bob's name to the end of page 3, across the contact line.
  EXPECT_EQ(v.InputFieldValues[1],
            "Bob Day Contact bob@mail.example.com http://example.com/bob?x=1 ");
  // One page back is the "  Page total: 5" page, the second, since searching anywhere makes that
  // line start a page.
  Click(v.PrevPage);
  EXPECT_EQ(v.PagesRead, 2);
  EXPECT_EQ(v.InputPageListBox.Items(), (std::vector<std::string>{"  Page total: 5"}));
  Click(v.PrevPage);
  EXPECT_EQ(v.InputPageListBox.Item(0), "Page 1") << "the lines before the first tag are no page";
}

// The addresses found on a page belong to that page: input without pages has none.
TEST_F(PageScenarioTest, FixedFormatAfterTaggedPagesHasNoAddresses) {
  TParseView& v = OpenTaggedPages();
  AddTagThroughTheEditor(v, "Name: ");
  Click(v.NextPage);
  Click(v.NextPage);
  ASSERT_EQ(v.InputFieldValues[1], "Bob Day");
  GoToSheet(v, v.InputConfiguration);
  Click(v.FixedInputButton);
  // Fixed input then reads the file line by line from its start, "REPORT" included. Trimming drops
  // the indent of the total line.
  Click(v.NextButton);
  std::string expected;
  for (const char* line : {"REPORT", "Page 1", "Invoice: 17", "Name: Ann Lee", "Page total: 5",
                           "Page 2", "Invoice: 18", "Name: Bob Day",
                           "Contact bob@mail.example.com http://example.com/bob?x=1"}) {
    // Each line is a record whose two address fields stay empty.
    expected += std::string(line) + "\t\t\r\n";
  }
  EXPECT_EQ(Convert(v, {{"Line", 1, 0, kTrim, ""},
                        {"Email", -kTaggedEmail1, 0, kTrim, ""},
                        {"Url", -kTaggedUrl1, 0, kTrim, ""}}),
            expected);
}

// Once pages are no longer searched, no page shows an address found earlier, stepped or run.
TEST_F(PageScenarioTest, FixedDataAfterTaggedPagesFindsNoAddresses) {
  TParseView& v = OpenTaggedPages();
  AddTagThroughTheEditor(v, "Name: ");
  // The page number, then the first email and the first URL found on the page.
  testing::SetUpFields(v, {{"Page", -kInputPageNumber, 0, kTrim, ""},
                           {"Email", -kTaggedEmail1, 0, kTrim, ""},
                           {"Url", -kTaggedUrl1, 0, kTrim, ""}});
  Click(v.TabDelimitedOutputButton);
  GoToSheet(v, v.PageInputTab);
  Click(v.NextPage);
  Click(v.NextPage);
  // Item 1 of the output list is the Email field, which on page 3 holds Bob's address.
  ASSERT_EQ(v.OutputFieldsListBox.Item(1), "bob@mail.example.com");
  GoToSheet(v, v.InputConfiguration);
  Click(v.FixedData);
  EXPECT_EQ(v.OutputFieldsListBox.Item(1), "") << "the page shown is no longer searched";
  // Each step shows the next page number with both address fields empty, and the run writes the
  // same three records.
  for (const char* page : {"1", "2", "3"}) {
    Click(v.NextButton);
    EXPECT_EQ(v.OutputFieldsListBox.Items(), (std::vector<std::string>{page, "", ""}));
  }
  EXPECT_EQ(testing::RunInto(v, fakes.dialogs, Path("out.txt")), "1\t\t\r\n2\t\t\r\n3\t\t\r\n");
}

// Three pages in two streams: records 1, 3, 2 and a padding record, which finds no address.
TEST_F(PageScenarioTest, InterleavePaddingOfTaggedPagesIsEmpty) {
  // The Name tag reads one line or, with line ends ignored, the rest of Bob's page. The address
  // fields come out the same either way.
  const struct {
    const char* name;
    bool whole_page;
    const char* bob;  // the third page's Name value
  } rows[] = {{"line by line", false, "Bob Day"},
              {"ignore line ends", true,
               "Bob Day Contact bob@mail.example.com http://example.com/bob?x=1"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& v = OpenTaggedPages();
    AddTagThroughTheEditor(v, "Name: ");
    if (row.whole_page) Click(v.IgnoreLineEnds);
    GoToSheet(v, v.Mailing);
    // Item 1 of InterLeaf gives the two-stream order named above. The second page's record and the
    // padding record both come out empty.
    testing::Pick(v.InterLeaf, 1);
    EXPECT_EQ(Convert(v, {{"Name", 1, 0, kTrim, ""},
                          {"Email", -kTaggedEmail1, 0, kTrim, ""},
                          {"Url", -kTaggedUrl1, 0, kTrim, ""}}),
              "Ann Lee\t\t\r\n" + std::string(row.bob) +
                  "\tbob@mail.example.com\thttp://example.com/bob\r\n\t\t\r\n\t\t\r\n");
  }
}

TEST_F(PageScenarioTest, HtmlTableRowsBecomeRecords) {
  TParseView& v =
      OpenInput("t.htm",
                "<html><body><table>\n"
                "<tr><td>Ann</td><td><a href=\"http://a.example.com/x\">site</a></td></tr>\n"
                "<tr><td>Bob &amp; Co</td></tr>\n</table></body></html>\n");
  // Opening alone takes "<tr" as the row tag.
  EXPECT_EQ(v.TagTextIn.Text(), "<tr") << "the row tag as the file writes it";
  v.Timer1.Tick();  // the timer keeps an HTML table's page settings
  ASSERT_TRUE(v.PageInputButton.Checked());
  ASSERT_TRUE(v.TaggedData.Checked());
  GoToSheet(v, v.PageInputTab);
  // Tags come from the table's cells, so the tag editor stays off.
  EXPECT_FALSE(v.DefineTagsGroupBox.Enabled());
  // Each cell gives two fields, its text and its link. Ann's first cell has no link, and the
  // second cell's link is field 4.
  EXPECT_EQ(Values(v), (std::vector<std::string>{"Ann", "", "site", "http://a.example.com/x"}));
  EXPECT_EQ(
      Convert(v,
              {{"Text1", 1, 0, kTrim, ""}, {"Text2", 3, 0, kTrim, ""}, {"Url2", 4, 0, kTrim, ""}}),
      "Ann\tsite\thttp://a.example.com/x\r\nBob & Co\t\t\r\n");
}

// Close Input File leaves nothing of a table's set-up to the next file.
TEST_F(PageScenarioTest, AFileOpenedAfterAClosedTableKeepsNoneOfItsSettings) {
  TParseView& v = OpenInput("a.htm",
                            "<TABLE>\n<TR><TD>Ann</TD><TD>x</TD></TR>\n"
                            "<TR><TD>Bob</TD><TD>y</TD></TR>\n</TABLE>\n");
  v.Timer1.Tick();
  GoToSheet(v, v.PageInputTab);
  // Widths 2 and 1 cut Ann to "An" and the second cell to "x". These are the settings the next
  // file must not keep.
  EXPECT_EQ(Convert(v, {{"Text", 1, 2, kTrim, ""}, {"Cell", 3, 1, kTrim, "2"}}),
            "An\tx\r\nBo\ty\r\n");
  Click(v.CloseFile1);
  // Close clears the HTML table option.
  EXPECT_FALSE(v.HTMLTableCheckBox.Checked());

  WriteFile(Path("b.csv"), "\"longvalue\",\"second\"\n");
  fakes.dialogs.answers.push_back(Path("b.csv"));
  Click(v.Open1);
  v.Timer1.Tick();
  EXPECT_TRUE(v.DelimitedInputButton.Checked());
  EXPECT_FALSE(v.PageInputButton.Checked());
  EXPECT_EQ(v.InputFieldNamesListBox.Items(), (std::vector<std::string>{"Field1", "Field2"}));
  GoToSheet(v, v.OutputConfiguration);
  // The first output field is there without Add. After its input field is clicked, each field
  // shows the VAR width and blank decimals, not 2 or 1 from the table.
  for (int f = 0; f < 2; ++f) {
    if (f != 0) Click(v.AddFieldButton);
    testing::ClickInputField(v, f);
    EXPECT_EQ(v.OutputWidthEditBox.Text(), "VAR") << "field " << f + 1;
    EXPECT_EQ(v.DecimalPlaces.Text(), " ") << "field " << f + 1;
  }
  Click(v.TabDelimitedOutputButton);
  // "longvalue" comes out whole, so no width from the table applies.
  EXPECT_EQ(testing::RunInto(v, fakes.dialogs, Path("b.txt")), "longvalue\tsecond\r\n");

  // A table of lower-case tags after one of upper-case tags: its own row tag cuts the pages.
  Click(v.CloseFile1);
  WriteFile(Path("c.htm"), "<table>\n<tr><td>Cy</td></tr>\n<tr><td>Dee</td></tr>\n</table>\n");
  fakes.dialogs.answers.push_back(Path("c.htm"));
  Click(v.Open1);
  v.Timer1.Tick();
  // The row tag comes from the new file, not from the closed table.
  EXPECT_EQ(v.TagTextIn.Text(), "<tr");
  GoToSheet(v, v.PageInputTab);
  EXPECT_EQ(Convert(v, {{"Text", 1, 0, kTrim, ""}}), "Cy\r\nDee\r\n");
}

TEST_F(PageScenarioTest, XmlRecordsByTheirTags) {
  TParseView& v = OpenInput("list.xml",
                            "<?xml version=\"1.0\"?>\n<list>\n"
                            "<item><name>Ann &amp; Bo</name><city>Oslo</city></item>\n"
                            "<item><name>Cy</name>\n<city>Rome</city></item>\n</list>\n");
  GoToSheet(v, v.PageInputTab);
  // The record tag comes first and the element tags last, so name and city are fields 5 and 6.
  EXPECT_EQ(v.TagList.Items(),
            (std::vector<std::string>{"<item>", "\" ", "\">", "</", "<name>", "<city>"}));
  // "&amp;" is decoded, and Cy's city on the next line still belongs to his item.
  EXPECT_EQ(Convert(v, {{"Name", 5, 0, kTrim, ""}, {"City", 6, 0, kTrim, ""}}),
            "Ann & Bo\tOslo\r\nCy\tRome\r\n");
}

TEST_F(PageScenarioTest, WebFormNamesFromThePreviewValuesDecoded) {
  TParseView& v = OpenInput("form.txt",
                            "first=John+Smith&city=New%20York\nfirst=Ann&CITY=Boise&zip=1\n"
                            "a=1&b=2!\nc=3\n");
  Click(v.WebFormInput);
  // Names come from the first record and values are decoded: "+" and "%20" both become blanks.
  EXPECT_EQ(Values(v), (std::vector<std::string>{"John Smith", "New York"}));
  Click(v.NextButton);  // the input starts again at its first record
  Click(v.NextButton);
  // "CITY" fills the city field, so only zip adds a name, making three.
  EXPECT_EQ(v.TagCount, 3) << "zip is a new name";
  EXPECT_EQ(Values(v), (std::vector<std::string>{"Ann", "Boise", "1"}));
  EXPECT_EQ(
      Convert(v, {{"First", 1, 0, kTrim, ""}, {"City", 2, 0, kTrim, ""}, {"Zip", 3, 0, kTrim, ""}}),
      "John Smith\tNew York\t\r\nAnn\tBoise\t1\r\n\t\t\r\n")
      << "a run adds no names: a and b have no field";
}

TEST_F(PageScenarioTest, WidthScanOfAnHtmlTableReachesTheEnd) {
  std::string html = "<table>\n";
  // Widths run through 1 to 7 as i % 7 + 1, so 7 is first reached at row 6, well inside the first
  // 1000 rows.
  for (int i = 1; i <= 1005; ++i) html += "<tr><td>" + std::string(i % 7 + 1, 'x') + "</td></tr>\n";
  TParseView& v = OpenInput("big.htm", html + "</table>\n");
  v.Timer1.Tick();
  Click(v.NextButton);
  testing::SetUpFields(v, {{"Text", 1, 0, kTrim, ""}});
  // The reply is queued for the message the scan shows; its caption is checked below.
  fakes.messages.replies.push_back(tk::MessageReply::kYes);
  Click(v.AutoWidth);
  ASSERT_FALSE(fakes.messages.shown.empty());
  EXPECT_EQ(fakes.messages.shown.back().caption, "Scanned first 1000 records");
  // Widths are 1-based like the other field arrays, and 7 is the widest cell.
  EXPECT_EQ(v.OutputFieldWidths[1], 7);
  EXPECT_EQ(v.RecordNumber, 1) << "the first record shows again";
}

}  // namespace
}  // namespace vt
