// File names as the file system spells them: opened, saved over and remembered under a name with
// "é", through the real file dialogs and message boxes.
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "flow_fixture.h"
#include "gui/qt_services.h"

namespace vt::gui {
namespace {

using testing::FlowTest;

// In the next file dialog, goes to the file's folder and types its name, as a user would, and
// takes it with Enter.
void AnswerFileDialog(const QString& path) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    const QFileInfo file(path);
    dialog->setDirectory(file.absolutePath());
    name->selectAll();
    // Key by key; QTest's own clicks know only ASCII.
    for (const QChar c : file.fileName()) {
      QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, c, {});
    }
    QTest::keyClick(name, Qt::Key_Return);
  });
  poll->start();
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(FlowTest, NamesWithAnAccentShowAsSpelledAndNameTheirFiles) {
  const std::filesystem::path dir =
      std::filesystem::path(window->SettingsDirOverride).parent_path();
  const std::string e = "\xC3\xA9";  // "é" as a UTF-8 file name holds it
  const std::string input = (dir / ("my data " + e + ".csv")).string();
  const std::string output = (dir / ("out " + e + " 2.csv")).string();
  const std::string prefs = (dir / ("prefs " + e + ".vnq")).string();
  std::ofstream(input, std::ios::binary) << testing::kFlowInput;
  std::ofstream(output, std::ios::binary) << "old";
  QtFileDialogs dialogs;
  QtMessageBoxes boxes;
  dialogs.SetParent(view.get());
  boxes.SetParent(view.get());
  const struct Restore {
    tk::Services& services;
    tk::Services saved;
    ~Restore() { services = saved; }
  } restore{fakes.services, fakes.services};
  fakes.services.dialogs = &dialogs;
  fakes.services.messages = &boxes;
  auto shown = [](const std::string& path) { return QString::fromUtf8(path); };
  auto utf8 = [](const QString& text) { return text.toStdString(); };

  AnswerFileDialog(shown(input));
  Click(window->TextFileOpen);
  ASSERT_EQ(window->InputFileName, input) << "the file system's bytes";
  EXPECT_EQ(utf8(Widget<QLabel>(window->FileNameLabel)->text()), input);

  DefineCopiedFields();
  QString question;
  AnswerFileDialog(shown(output));
  testing::WhenMessageBox([&](QMessageBox& box) {
    question = box.text();
    box.button(QMessageBox::Yes)->click();
  });
  ChooseMenu(window->File1, window->SaveConvertedFile);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !question.isEmpty(); }));
  EXPECT_EQ(utf8(question), output + " exists. Overwrite?");
  EXPECT_EQ(Bytes(output),
            "ChristopherAPT 4 123 Toronto ON M5V2T6\r\n"
            "ann12 KING STOttawa ON K1A0B1\r\n");

  AnswerFileDialog(shown(prefs));
  ChooseMenu(window->File1, window->SaveConfiguration);
  ASSERT_TRUE(std::filesystem::exists(prefs));
  QAction* first = view->ActionOf(window->Hist1);
  ASSERT_TRUE(first->isVisible());
  EXPECT_EQ(utf8(first->text()), prefs);
  // Every file made is one of these three, under its own name.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file()) files.insert(entry.path().string());
  }
  EXPECT_EQ(files, (std::set<std::string>{input, output, prefs}));
}

}  // namespace
}  // namespace vt::gui
