// Text at the Qt edge by what it holds: a file path in the file system's own spelling, anything
// else as the program's Windows-1252 text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "toolkit/control.h"

namespace vt::gui {

// A path's bytes as the file system spells them (QFile::decodeName), and back (encodeName).
QString PathText(std::string_view bytes);
std::string PathBytes(const QString& text);

// A control's caption or text, and what a user typed into it, by whether it shows a path.
QString ShownText(const tk::Control& control, std::string_view bytes);
std::string ModelText(const tk::Control& control, const QString& text);

}  // namespace vt::gui
