// The files a run reads and writes: the input as it stands when each run starts, and an output
// name that is a symbolic link.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "window/conversion_fixture.h"
#include "window/view_fixture.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using testing::Click;
using testing::ReadBytes;

// A dBase III table of one character field NAME, 4 wide.
std::string DbaseTable(const std::vector<std::string>& names) {
  std::string table = std::string("\x03\x62\x03\x04", 4) + std::string(28, '\0');
  table[4] = static_cast<char>(names.size());
  table[8] = 65;  // header length
  table[10] = 5;  // record length: the deletion flag and the field
  std::string field = std::string("NAME") + std::string(7, '\0') + "C" + std::string(20, '\0');
  field[16] = 4;
  table += field + "\x0D";
  for (const std::string& name : names) table += " " + name + std::string(4 - name.size(), ' ');
  return table + "\x1A";
}

class RunFilesTest : public testing::ViewTest {
 protected:
  std::string RunInto(TParseView& view, const std::string& path) {
    return testing::RunInto(view, fakes.dialogs, path);
  }
};

// Another program saves a new file over the input by renaming it, as editors do: the next run
// reads the new file, and the record shown after it is the new file's first.
TEST_F(RunFilesTest, EachRunReadsTheInputAsItStandsWhenTheRunStarts) {
  const struct {
    const char* name;
    const char* file;
    std::string before, after;
    std::function<void(TParseView&)> set_up;
    const char* written;  // by the second run
    const char* shown;    // input field 1 after it
  } rows[] = {
      {"text", "in.csv", "\"a\"\r\n\"b\"\r\n", "\"c\"\r\n\"d\"\r\n\"e\"\r\n",
       [](TParseView& v) { Click(v.DelimitedInputButton); }, "c\r\nd\r\ne\r\n", "c"},
      {"binary", "in.bin", "AAABBB", "CCCDDDEEE",
       [](TParseView& v) {
         Click(v.BinaryInput);
         testing::Type(v.BinaryRecordSize, "3");
         testing::Pick(v.InputFieldNamesListBox, -1);
       },
       "CCC\r\nDDD\r\nEEE\r\n", "CCC"},
      {"dBase", "in.dbf", DbaseTable({"Ann", "Bob"}), DbaseTable({"Cy", "Dee", "Eve"}),
       [](TParseView&) {}, "Cy\r\nDee\r\nEve\r\n", "Cy  "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TParseView& view = OpenInput(row.file, row.before);
    row.set_up(view);
    testing::SetUpFields(view, {{"One", 1, 0, 0x2, ""}});
    Click(view.TabDelimitedOutputButton);
    RunInto(view, Path(std::string("first ") + row.name));
    WriteFile(Path("saved"), row.after);
    fs::rename(Path("saved"), Path(row.file));
    EXPECT_EQ(RunInto(view, Path(std::string("second ") + row.name)), row.written);
    EXPECT_TRUE(view.StatusBar1.PanelText(2).starts_with("3 records converted"))
        << view.StatusBar1.PanelText(2);
    EXPECT_EQ(view.InputFieldValues[1], row.shown);
  }
}

// The run writes a new file beside the file the links lead to and renames it onto that file,
// interleaved or not; an append writes into that file.
TEST_F(RunFilesTest, AnOutputNameThatIsALinkWritesTheFileItLeadsTo) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name, what it leads to
    const char* file;
    tk::CheckBox TParseView::*append;  // checked when not null
    int streams;
    const char* written;
  } rows[] = {
      {"a link", {{"out", "file"}}, "file", nullptr, 1, "a\r\nb\r\nc\r\nd\r\n"},
      {"a chain of links",
       {{"mid", "file"}, {"out", "mid"}},
       "file",
       nullptr,
       1,
       "a\r\nb\r\nc\r\nd\r\n"},
      {"a dangling link", {{"out", "made"}}, "made", nullptr, 1, "a\r\nb\r\nc\r\nd\r\n"},
      {"interleaved", {{"out", "file"}}, "file", nullptr, 2, "a\r\nc\r\nb\r\nd\r\n"},
      {"appended",
       {{"out", "file"}},
       "file",
       &TParseView::AppendFile,
       1,
       "old\r\na\r\nb\r\nc\r\nd\r\n"},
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
    if (row.append != nullptr) Click(view.*row.append);
    if (row.streams > 1) {
      testing::GoToSheet(view, view.Mailing);
      testing::Pick(view.InterLeaf, row.streams - 1);
    }
    fakes.messages.replies = {tk::MessageReply::kYes};  // replace the file
    RunInto(view, Path("dir/out"));
    for (const auto& [name, to] : row.links) EXPECT_TRUE(fs::is_symlink(Path("dir/") + name));
    EXPECT_EQ(ReadBytes(Path("dir/") + row.file), row.written);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Path("dir")))
      files += fs::is_regular_file(entry.symlink_status());
    EXPECT_EQ(files, std::string(row.file) == "made" ? 2 : 1) << "no temporary file stays";
  }
}

}  // namespace
}  // namespace vt
