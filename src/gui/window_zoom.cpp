// Enlarging the window and going back.
#include "gui/window_zoom.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vt::gui {
namespace {

int Scaled(int length, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(length) * numerator / denominator));
}

// Where the window may lie, less its frame.
QRect Room(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return QRect(QPoint(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const QRect free = screen->availableGeometry();
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  return QRect(free.topLeft(), free.size() - frame);
}

// The controls take their new sizes at once, even where the window keeps its size.
void SetFont(QWidget& window, const QFont& font) {
  window.setFont(font);
  if (QLayout* layout = window.layout()) layout->activate();
}

// `size` grown by numerator/denominator within `room`, never smaller than it was.
QSize GrownSize(QSize size, int numerator, int denominator, QSize room) {
  const QSize grown(Scaled(size.width(), numerator, denominator),
                    Scaled(size.height(), numerator, denominator));
  return grown.boundedTo(room).expandedTo(size);
}

// `font` with its size scaled by numerator/denominator.
QFont ScaledFont(const QFont& font, int numerator, int denominator) {
  QFont scaled = font;
  if (font.pointSizeF() > 0) {
    scaled.setPointSizeF(font.pointSizeF() * numerator / denominator);
  } else {
    scaled.setPixelSize(std::max(1, Scaled(font.pixelSize(), numerator, denominator)));
  }
  return scaled;
}

}  // namespace

void WindowZoom::Scale(QWidget& window, int numerator, int denominator, QPoint place) {
  if (numerator <= 0 || denominator <= 0 || numerator == denominator) return;
  // A maximised or full-screen window keeps its size; only its font changes.
  const bool resizable = !window.isMaximized() && !window.isFullScreen();
  QRect room = Room(window);
  if (place.x() >= 0 && place.y() >= 0 && resizable) {
    room.adjust(place.x(), place.y(), 0, 0);
    window.move(room.topLeft());
  }
  if (numerator > denominator) {
    if (!before_) before_ = Before{window.font(), window.size()};
    SetFont(window, ScaledFont(window.font(), numerator, denominator));
    if (resizable) window.resize(GrownSize(window.size(), numerator, denominator, room.size()));
    return;
  }
  if (before_) {
    SetFont(window, before_->font);
    if (resizable) window.resize(before_->size);
    before_.reset();
    return;
  }
  // Nothing to go back to: smaller by the ratio.
  SetFont(window, ScaledFont(window.font(), numerator, denominator));
  if (resizable) {
    window.resize(Scaled(window.width(), numerator, denominator),
                  Scaled(window.height(), numerator, denominator));
  }
}

}  // namespace vt::gui
