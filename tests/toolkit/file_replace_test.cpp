// File replacement through symbolic links: the link stays, the file it leads to takes the bytes.
#include "toolkit/services/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/scratch_dir.h"

namespace tk {
namespace {

namespace fs = std::filesystem;

TEST(FileReplace, ALinkStaysALinkAndTheFileItLeadsToTakesTheBytes) {
  struct Link {
    const char* name;
    const char* to;  // relative to the folder, or "/" + a name for an absolute link
  };
  const struct {
    const char* name;
    std::vector<Link> links;  // made in order; "out" is the name written
    const char* file;         // what "out" leads to; "" when the links go round
    int files;                // regular files afterwards: no temporary file stays
  } rows[] = {
      {"a plain file", {}, "out", 2},
      {"a link", {{"out", "file"}}, "file", 1},
      {"a chain, relative then absolute", {{"mid", "/file"}, {"out", "mid"}}, "file", 1},
      {"a dangling link makes its file", {{"out", "made"}}, "made", 2},
      {"a loop leads nowhere", {{"out", "loop"}, {"loop", "out"}}, "", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testing::ScratchDir dir;
    testing::WriteBytes(dir.Path("file"), "old");
    if (row.links.empty()) testing::WriteBytes(dir.Path("out"), "old");
    for (const Link& link : row.links) {
      const std::string to = link.to[0] == '/' ? dir.Path(link.to + 1) : link.to;
      fs::create_symlink(to, dir.Path(link.name));
    }
    const std::string file = *row.file == '\0' ? "" : dir.Path(row.file);
    EXPECT_EQ(FileBehindLinks(dir.Path("out")), file);
    EXPECT_EQ(ReplaceFileWith(dir.Path("out"), "new"), !file.empty());
    for (const Link& link : row.links) EXPECT_TRUE(fs::is_symlink(dir.Path(link.name)));
    EXPECT_EQ(file.empty() ? "" : testing::ReadBytes(file), file.empty() ? "" : "new");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.Root()))
      files += fs::is_regular_file(entry.symlink_status());
    EXPECT_EQ(files, row.files);
  }
}

}  // namespace
}  // namespace tk
