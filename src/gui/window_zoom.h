// View Enlarged in the Qt window: a larger font makes every control larger (the view sizes the
// controls from its font), and the window grows by the same ratio as far as its screen allows.
// Going back gives the window the font and size it had before it was enlarged.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace vt::gui {

class WindowZoom {
 public:
  // Scales `window` by numerator/denominator; a `place` of 0 or more moves it that far from the
  // top left corner of its screen's free area first.
  void Scale(QWidget& window, int numerator, int denominator, QPoint place);

 private:
  struct Before {
    QFont font;
    QSize size;
  };
  std::optional<Before> before_;  // while enlarged
};

}  // namespace vt::gui
