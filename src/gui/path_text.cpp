// Paths through the file system's decoding, the program's text through Windows-1252.
#include "gui/path_text.h"

#include <QByteArray>
#include <QFile>

#include "gui/cp1252.h"

namespace vt::gui {

// QByteArray is built from the view's pointer and size, so it copies exactly those bytes, embedded
// zeros included, and no terminator is needed.
QString PathText(std::string_view bytes) {
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string PathBytes(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

// ModelText makes the same ShowsPath choice, so text read back from a widget is converted the way
// it was shown.
QString ShownText(const tk::Control& control, std::string_view bytes) {
  return control.ShowsPath() ? PathText(bytes) : FromCp1252(bytes);
}

std::string ModelText(const tk::Control& control, const QString& text) {
  return control.ShowsPath() ? PathBytes(text) : ToCp1252(text);
}

}  // namespace vt::gui
