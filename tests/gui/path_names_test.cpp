// A name with "é" as the file system spells it: opened, saved over and remembered under that
// name, and shown as spelled in the file label, the real message box and the history.
#include <QLabel>
#include <QMessageBox>

#include "flow_fixture.h"
#include "gui/qt_services.h"

namespace vt::gui {
namespace {

using testing::FlowTest;

TEST_F(FlowTest, NamesWithAnAccentShowAsSpelledAndNameTheirFiles) {
  const auto dir = std::filesystem::path(window->SettingsDirOverride).parent_path();
  const std::string input = (dir / "in \xC3\xA9.csv").string();  // "é" in UTF-8
  const std::string output = (dir / "out \xC3\xA9.csv").string();
  const std::string prefs = (dir / "prefs \xC3\xA9.vnq").string();
  std::ofstream(input, std::ios::binary) << testing::kFlowInput;
  std::ofstream(output, std::ios::binary) << "old";
  fakes.dialogs.answers = {input, output, prefs};
  QtMessageBoxes boxes;
  boxes.SetParent(view.get());
  fakes.services.messages = &boxes;

  Click(window->TextFileOpen);
  ASSERT_EQ(window->InputFileName, input);
  EXPECT_EQ(Widget<QLabel>(window->FileNameLabel)->text().toStdString(), input);
  DefineCopiedFields();
  QString question;
  testing::WhenMessageBox([&](QMessageBox& box) {
    question = box.text();
    box.button(QMessageBox::Yes)->click();
  });
  ChooseMenu(window->File1, window->SaveConvertedFile);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !question.isEmpty(); }));
  EXPECT_EQ(question.toStdString(), output + " exists. Overwrite?");
  EXPECT_EQ(ReadFile(output),
            "ChristopherAPT 4 123 Toronto ON M5V2T6\r\nann12 KING STOttawa ON K1A0B1\r\n");
  ChooseMenu(window->File1, window->SaveConfiguration);
  QAction* first = view->ActionOf(window->Hist1);
  EXPECT_TRUE(first->isVisible() && first->text().toStdString() == prefs)
      << first->text().toStdString();
}

}  // namespace
}  // namespace vt::gui
