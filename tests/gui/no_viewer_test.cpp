// Help and the log with no program to show them: every way in names the file in a message.
#include <QMessageBox>
#include <functional>

#include "flow_fixture.h"
#include "gui/qt_services.h"
#include "toolkit/services/shell_help.h"

namespace vt::gui {
namespace {

using testing::FlowTest;

TEST_F(FlowTest, HelpAndTheLogSayWhichFileNoViewerCouldShow) {
  // The files are there; the desktop has nothing to show them with.
  std::ofstream(window->HelpFilePath) << "<html></html>";
  std::ofstream(window->LogFilePath) << "log";
  fakes.shell.viewer = false;
  tk::ShellHelp help(fakes.shell);
  QtMessageBoxes boxes;
  boxes.SetParent(view.get());
  // The window's services are the fakes again before these two go, however the test ends.
  const struct Restore {
    tk::Services& services;
    tk::Services saved;
    ~Restore() { services = saved; }
  } restore{fakes.services, fakes.services};
  fakes.services.help = &help;
  fakes.services.messages = &boxes;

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
    const std::size_t asked = fakes.shell.opened.size();
    QString text;
    bool shown = false;
    testing::WhenMessageBox([&](QMessageBox& box) {
      shown = box.isVisible();
      text = box.text();
      box.accept();
    });
    way.act();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; })) << "no message";
    EXPECT_TRUE(text.contains(QString::fromStdString(way.file))) << text.toStdString();
    EXPECT_EQ(fakes.shell.opened.size(), asked + 1) << "the viewer was asked for once";
  }
}

}  // namespace
}  // namespace vt::gui
