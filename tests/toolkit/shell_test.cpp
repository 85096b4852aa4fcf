// Opening documents and help topics: the opener's argument, no waiting, no child left behind.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_services.h"
#include "toolkit/scratch_dir.h"
#include "toolkit/services/shell_help.h"
#include "toolkit/services/xdg_shell.h"

namespace tk {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
using testing::WriteScript;

// Waits for a file that another process writes; the opener runs on its own.
bool AppearsWithin(const std::string& path, std::chrono::seconds limit) {
  // Polls every 10 ms against the steady clock, so a change to the wall clock can neither cut the
  // wait short nor stretch it; it returns true as soon as the file exists and false once the limit
  // has passed.
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The opener is a shell script that writes its first argument and the target of its file
// descriptor 1 into a report, so the test can see exactly what the shell passed to it and where
// its output went.
TEST(XdgShell, StartsTheOpenerAndLeavesNoChild) {
  ScratchDir scratch;
  std::string opener = scratch.Path("opener");
  // Reports its argument and where its standard output goes, then renames so the test never
  // reads half a file.
  WriteScript(opener,
              "dir=$(dirname \"$0\")\n"
              "printf '%s\\n%s' \"$1\" \"$(readlink /proc/$$/fd/1)\" > \"$dir/report.tmp\"\n"
              "mv \"$dir/report.tmp\" \"$dir/report\"");
  // The space in the name checks that the path reaches the opener as one argument and is not
  // split.
  std::string document = scratch.Path("log file.txt");
  WriteBytes(document, "log");

  XdgShell shell(opener);
  // OpenDocument reports only that the opener started and does not wait for it, which is why the
  // report is polled for below.
  EXPECT_TRUE(shell.OpenDocument(document));

  ASSERT_TRUE(AppearsWithin(scratch.Path("report"), std::chrono::seconds(20)));
  // The second line of the report shows that the opener's standard output was pointed at
  // /dev/null.
  EXPECT_EQ(ReadBytes(scratch.Path("report")), document + "\n/dev/null");
  int status = 0;
  // errno is cleared first, so the ECHILD checked below can only have come from this waitpid.
  errno = 0;
  // With WNOHANG, waitpid(-1) fails with ECHILD only when the process has no children at all; an
  // opener that had exited but was never reaped would be returned here instead.
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1) << "a child of ours is still there";
  EXPECT_EQ(errno, ECHILD);
}

// An opener that is missing, or that is no program, starts nothing and says so.
TEST(XdgShell, AnOpenerThatCannotStartSaysSo) {
  ScratchDir scratch;
  const std::string junk = scratch.Path("junk");
  // The file is marked executable, so only its content, and not its permission bits, can keep it
  // from starting.
  WriteBytes(junk, "not a program\n");
  ::chmod(junk.c_str(), 0755);
  // The three openers are a missing absolute path, a bare name that the search path cannot
  // resolve, and a file that is no program.
  for (const std::string& opener :
       {scratch.Path("no-such-opener"), std::string("vontrask-no-such-opener"), junk}) {
    SCOPED_TRACE(opener);
    EXPECT_FALSE(XdgShell(opener).OpenDocument("/etc/hostname"));
  }
  int status = 0;
  // Even a failed start must leave no child waiting to be reaped.
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
}

TEST(XdgShell, TargetCarriesAnAnchorAsAFileUrl) {
  ScratchDir scratch;
  std::string help = scratch.Path("help file.html");
  std::string hashed = scratch.Path("a#b.html");
  WriteBytes(help, "<html></html>");
  WriteBytes(hashed, "");
  struct Row {
    const char* name;
    std::string path;
    std::string expected;
  };
  const Row rows[] = {
      {"plain file", help, help},
      {"file with an anchor", help + "#context-6",
       "file://" + scratch.Root() + "/help%20file.html#context-6"},
      {"missing file with an anchor", scratch.Path("none.html#context-6"),
       scratch.Path("none.html#context-6")},
      {"file whose name holds a hash", hashed, hashed},
      {"no anchor, missing file", scratch.Path("none.html"), scratch.Path("none.html")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(XdgShell::Target(row.path), row.expected);
  }
}

TEST(ShellHelp, OpensTheHelpFileOrItsTopic) {
  ScratchDir scratch;
  std::string file = scratch.Path("vontrask.html");
  WriteBytes(file, "<html></html>");
  std::string missing = scratch.Path("missing.html");
  struct Row {
    const char* name;
    std::function<bool(Help&)> call;
    std::vector<std::string> opened;
  };
  // Topic n appends "#context-n", so 403 becomes "#context-403". Missing files, a directory and an
  // empty name open nothing. Quit's result is not checked, so the comma operator makes its row
  // yield true.
  const Row rows[] = {
      {"contents", [&](Help& h) { return h.Contents(file); }, {file}},
      {"search", [&](Help& h) { return h.Search(file, ""); }, {file}},
      {"topic", [&](Help& h) { return h.Topic(file, 6); }, {file + "#context-6"}},
      {"topic 403", [&](Help& h) { return h.Topic(file, 403); }, {file + "#context-403"}},
      {"quit", [&](Help& h) { return h.Quit(file), true; }, {}},
      {"contents of a missing file", [&](Help& h) { return h.Contents(missing); }, {}},
      {"search of a missing file", [&](Help& h) { return h.Search(missing, "x"); }, {}},
      {"topic of a missing file", [&](Help& h) { return h.Topic(missing, 6); }, {}},
      {"a directory", [&](Help& h) { return h.Contents(scratch.Root()); }, {}},
      {"no file name", [&](Help& h) { return h.Topic("", 1); }, {}},
  };
  for (const Row& row : rows) {
    for (const bool viewer : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (viewer ? "" : ", no viewer"));
      testing::FakeShell shell;
      // With viewer false, the fake shell plays one that cannot start a viewer.
      shell.viewer = viewer;
      ShellHelp help(shell);
      // Only a viewer that was asked for and did not start is a failure.
      EXPECT_EQ(row.call(help), viewer || row.opened.empty());
      // The same list of opened targets is expected with and without a viewer, so the help asks
      // the shell in the same way whatever the shell answers.
      EXPECT_EQ(shell.opened, row.opened);
    }
  }
}

}  // namespace
}  // namespace tk
