// The files a run reads and writes: the input as it now stands, an output through links.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "window/conversion_fixture.h"
#include "window/dbase_sample.h"
#include "window/view_fixture.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using testing::Click;

using RunFilesTest = testing::ViewTest;

// A dBase table of one character field, 4 wide.
std::string Table(const std::vector<std::string>& names) {
  std::string table = testing::DbaseHead({{"NAME", 'C', 4}}, static_cast<int>(names.size()), 5);
  for (const std::string& name : names) table += " " + name + std::string(4 - name.size(), ' ');
  return table + "\x1A";
}

// An editor saves over the input by renaming: the next run and the record shown are new.
TEST_F(RunFilesTest, EachRunReadsTheInputAsItStandsWhenTheRunStarts) {
  const struct {
    const char* file;
    std::string before, after;
    std::function<void(TParseView&)> set_up;
  } rows[] = {
      {"in.csv", "\"a\"\r\n\"b\"\r\n", "\"c\"\r\n\"d\"\r\n\"e\"\r\n",
       [](TParseView& v) { Click(v.DelimitedInputButton); }},
      {"in.bin", "ab", "cde",
       [](TParseView& v) {
         Click(v.BinaryInput);
         testing::Type(v.BinaryRecordSize, "1");
         testing::Pick(v.InputFieldNamesListBox, -1);  // which ends the entry
       }},
      {"in.dbf", Table({"a", "b"}), Table({"c", "d", "e"}), nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    TParseView& view = OpenInput(row.file, row.before);
    if (row.set_up) row.set_up(view);
    testing::SetUpFields(view, {{"One", 1, 0, 0x2, ""}});
    Click(view.TabDelimitedOutputButton);
    testing::RunInto(view, fakes.dialogs, Path(row.file + std::string(".1")));
    WriteFile(Path("saved"), row.after);
    fs::rename(Path("saved"), Path(row.file));
    EXPECT_EQ(testing::RunInto(view, fakes.dialogs, Path(row.file + std::string(".2"))),
              "c\r\nd\r\ne\r\n");
    EXPECT_TRUE(view.StatusBar1.PanelText(2).starts_with("3 records converted"));
    EXPECT_EQ(view.OutputFieldsListBox.Item(0), "c") << "the record shown after the run";
  }
}

// The links stay links; the file they lead to takes the records, interleaved or not.
TEST_F(RunFilesTest, AnOutputNameThatIsALinkWritesTheFileItLeadsTo) {
  const std::string records = "a\r\nb\r\nc\r\nd\r\n";
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name, what it leads to
    const char* file;
    std::string written;
  } rows[] = {
      {"a link", {{"out", "file"}}, "file", records},
      {"a chain of links", {{"mid", "file"}, {"out", "mid"}}, "file", records},
      {"a dangling link", {{"out", "made"}}, "made", records},
      {"interleaved", {{"out", "file"}}, "file", "a\r\nc\r\nb\r\nd\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(Path("dir"));
    fs::create_directories(Path("dir"));
    WriteFile(Path("dir/file"), "old\r\n");
    for (const auto& [name, to] : row.links) fs::create_symlink(to, Path("dir/") + name);
    TParseView& view = OpenInput("in.csv", "\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n");
    Click(view.DelimitedInputButton);
    testing::SetUpFields(view, {{"One", 1, 0, 0x2, ""}});
    Click(view.TabDelimitedOutputButton);
    if (std::string(row.name) == "interleaved") {
      testing::GoToSheet(view, view.Mailing);
      testing::Pick(view.InterLeaf, 1);  // two streams
    }
    fakes.messages.replies = {tk::MessageReply::kYes};  // replace the file
    testing::RunInto(view, fakes.dialogs, Path("dir/out"));
    for (const auto& [name, to] : row.links) EXPECT_TRUE(fs::is_symlink(Path("dir/") + name));
    EXPECT_EQ(testing::ReadBytes(Path("dir/") + row.file), row.written);
  }
}

}  // namespace
}  // namespace vt
