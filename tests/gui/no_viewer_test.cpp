// Help and the log with no program to show them: every way in names the file in a message.
#include <functional>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

using testing::FlowTest;

TEST_F(FlowTest, HelpAndTheLogSayWhichFileNoViewerCouldShow) {
  fakes.help.viewer = fakes.shell.viewer = false;
  const struct {
    const char* way;
    std::function<void()> act;
    const std::string& file;
  } ways[] = {
      {"F1", [&] { Press(Qt::Key_F1); }, window->HelpFilePath},
      {"Help Contents", [&] { ChooseMenu(window->Help1, window->Contents1); },
       window->HelpFilePath},
      {"Search for Help On", [&] { ChooseMenu(window->Help1, window->SearchforHelpOn1); },
       window->HelpFilePath},
      {"Help button", [&] { Click(window->HelpButton); }, window->HelpFilePath},
      {"View Log File", [&] { ChooseMenu(window->File1, window->ViewLogFile1); },
       window->LogFilePath},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    fakes.messages.shown.clear();
    way.act();
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    for (const auto& shown : fakes.messages.shown)
      EXPECT_NE(shown.text.find(way.file), std::string::npos) << shown.text;
  }
}

}  // namespace
}  // namespace vt::gui
