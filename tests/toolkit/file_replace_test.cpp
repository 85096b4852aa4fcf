// A file replaced through symbolic links: each link stays, the file they lead to takes the bytes.
#include "toolkit/services/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/scratch_dir.h"

namespace tk {
namespace {

namespace fs = std::filesystem;

TEST(FileReplace, ALinkStaysALinkAndTheFileItLeadsToTakesTheBytes) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name, target ("/x": absolute)
    const char* file;  // what "out", the name written, leads to; "" when the links go round
    int files;         // regular files afterwards: no temporary file stays
  } rows[] = {
      {"a chain, relative then absolute", {{"mid", "/file"}, {"out", "mid"}}, "file", 1},
      {"a dangling link makes its file", {{"out", "made"}}, "made", 2},
      {"a loop leads nowhere", {{"out", "loop"}, {"loop", "out"}}, "", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testing::ScratchDir dir;
    testing::WriteBytes(dir.Path("file"), "old");
    for (const auto& [name, to] : row.links)
      fs::create_symlink(*to == '/' ? dir.Path(to + 1) : std::string(to), dir.Path(name));
    const std::string file = *row.file == '\0' ? "" : dir.Path(row.file);
    EXPECT_EQ(FileBehindLinks(dir.Path("out")), file);
    EXPECT_EQ(ReplaceFileWith(dir.Path("out"), "new"), !file.empty());
    for (const auto& link : row.links) EXPECT_TRUE(fs::is_symlink(dir.Path(link.first)));
    EXPECT_TRUE(file.empty() || testing::ReadBytes(file) == "new");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.Root()))
      files += fs::is_regular_file(entry.symlink_status());
    EXPECT_EQ(files, row.files);
  }
}

}  // namespace
}  // namespace tk
