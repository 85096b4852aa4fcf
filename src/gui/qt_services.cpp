// Qt implementations of the platform services.
#include "gui/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "gui/cp1252.h"
#include "gui/path_text.h"

namespace vt::gui {
namespace {

// "*.a;*.b" -> "*.a *.b"; "*.*" -> "*" (Qt's "*.*" would skip names without a dot).
QString QtPatterns(const QString& patterns) {
  QStringList out;
  for (const QString& raw : patterns.split(';', Qt::SkipEmptyParts)) {
    const QString pattern = raw.trimmed();
    if (pattern.isEmpty()) continue;
    out << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
  }
  // Example: "*.txt; *.log;" splits to "*.txt" and " *.log", trims to "*.txt *.log"; a list of
  // only blanks yields "*".
  return out.isEmpty() ? QStringLiteral("*") : out.join(' ');
}

// Drops a trailing "(*.x)" from a description; Qt reads the patterns from the last brackets.
QString DescriptionWithoutPatterns(QString description) {
  description = description.trimmed();
  if (!description.endsWith(')')) return description;
  const qsizetype open = description.lastIndexOf('(');
  // "Text files (*.txt)" becomes "Text files"; "Notes (draft)" stays, having no '*', and so does a
  // description that is nothing but the brackets.
  if (open <= 0 || !description.mid(open).contains('*')) return description;
  return description.left(open).trimmed();
}

}  // namespace

tk::MessageReply QtMessageBoxes::Show(const std::string& text, const std::string& caption,
                                      tk::MessageStyle style, tk::MessagePath path) {
  QMessageBox box(parent_);
  // The path setting decodes at most one of caption and text as a file path; the other stays
  // Windows-1252.
  box.setWindowTitle(path == tk::MessagePath::kCaption ? PathText(caption) : FromCp1252(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(path == tk::MessagePath::kText ? PathText(text) : FromCp1252(text));
  switch (style) {
    case tk::MessageStyle::kStop:
      box.setIcon(QMessageBox::Critical);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case tk::MessageStyle::kNote:
      box.setIcon(QMessageBox::NoIcon);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case tk::MessageStyle::kQuestion:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      // Escape answers No, so any close but Yes maps to kNo below; styles other than kQuestion
      // always report kOk however the box was closed.
      box.setEscapeButton(QMessageBox::No);
      break;
  }
  const int answer = box.exec();
  if (style != tk::MessageStyle::kQuestion) return tk::MessageReply::kOk;
  return answer == QMessageBox::Yes ? tk::MessageReply::kYes : tk::MessageReply::kNo;
}

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = FromCp1252(filter).split('|');
  QStringList filters;
  // Parts pair up as description, patterns: "Text (*.txt)|*.txt|All|*.*" gives "Text (*.txt)" and
  // "All (*)"; a lone trailing part is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = DescriptionWithoutPatterns(parts[i]);
    const QString patterns = QtPatterns(parts[i + 1]);
    if (description.isEmpty()) description = patterns;
    filters << QStringLiteral("%1 (%2)").arg(description, patterns);
  }
  return filters;
}

bool QtFileDialogs::Run(const tk::FileDialogRequest& request, std::string& chosen) {
  QFileDialog dialog(parent_, FromCp1252(request.title));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.default_ext.empty()) dialog.setDefaultSuffix(FromCp1252(request.default_ext));
  if (!request.initial_dir.empty()) dialog.setDirectory(PathText(request.initial_dir));
  if (!request.file_name.empty()) dialog.selectFile(PathText(request.file_name));
  // The option is the inverse of the request: a prompt is wanted unless DontConfirmOverwrite is
  // set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwrite_prompt);
  // On cancel or an empty selection `chosen` is left untouched and false is returned; otherwise it
  // gets the first file in the file system's bytes.
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return false;
  chosen = PathBytes(files.first());
  return true;
}

std::string QtClipboard::GetText() {
  return ToCp1252(QGuiApplication::clipboard()->text());
}

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(FromCp1252(text));
}

void QtEventPump::ProcessPendingEvents() {
  // Handles the events already pending and returns without waiting for more.
  QCoreApplication::processEvents();
}

bool QtShell::OpenDocument(const std::string& path) {
  QString file = PathText(path);
  QString anchor;
  // "file#anchor" names a place in a file when only "file" exists (a help topic).
  const qsizetype hash = file.lastIndexOf('#');
  // Example: for "help.html#intro", if that name does not exist but "help.html" does, "help.html"
  // opens with fragment "intro"; hash > 0 never splits a leading '#'.
  if (!QFileInfo::exists(file) && hash > 0 && QFileInfo::exists(file.left(hash))) {
    anchor = file.mid(hash + 1);
    file = file.left(hash);
  }
  // absoluteFilePath resolves a relative name against the current directory before it becomes a
  // file URL.
  QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
  if (!anchor.isEmpty()) url.setFragment(anchor);
  return QDesktopServices::openUrl(url);
}

void QtApplication::Terminate(int exit_code) {
  terminated_ = true;
  exit_code_ = exit_code;
  // The request is recorded in terminated_ and exit_code_ before the event loop is asked to return
  // with the code.
  QCoreApplication::exit(exit_code);
}

void QtApplication::WriteError(const std::string& line) {
  // The bytes as the program has them, like every other line on the standard streams.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void QtApplication::Minimise() {
  // Without a window this does nothing.
  if (window_) window_->showMinimized();
}

// Width and height are ignored; only left and top reach the zoom, as its anchor point.
void QtApplication::ScaleWindow(int numerator, int denominator, int left, int top, int /*width*/,
                                int /*height*/) {
  // The window is laid out from its font, not to the program's own sizes: it keeps its
  // proportions and grows or shrinks by the ratio.
  if (window_) zoom_.Scale(*window_, numerator, denominator, QPoint(left, top));
}

}  // namespace vt::gui
