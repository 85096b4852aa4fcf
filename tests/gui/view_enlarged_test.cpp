// View Enlarged on the real window: larger text and a window at least as large, then back to the
// font and size the window had.
#include <QScreen>

#include "flow_fixture.h"
#include "gui/qt_services.h"

namespace vt::gui {
namespace {

using ViewEnlargedTest = testing::FlowTest;

TEST_F(ViewEnlargedTest, GrowsThenGoesBackToTheSizeBefore) {
  QtApplication app;
  app.SetWindow(view.get());
  fakes.services.app = &app;
  const QSize frame = view->frameGeometry().size() - view->size();
  const QSize room = view->screen()->availableGeometry().size() - frame;
  const struct {
    const char* name;
    QSize start;  // empty: the size the window starts at
  } cases[] = {{"start size", {}}, {"whole 1280 x 1024 screen", room}, {"small", {800, 600}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.start.isEmpty()) view->resize(c.start);
    const QSize before = view->size();
    const QFont font = view->font();
    ChooseMenu(window->View1, window->Zoom);
    ASSERT_TRUE(window->Zoom.Checked());
    EXPECT_NEAR(view->font().pointSizeF(), font.pointSizeF() * 678 / 500, 0.01);
    // Grown by the ratio (to the pixel), as far as the screen allows, never smaller.
    const QSize grown =
        QSize(before.width() * 678 / 500, before.height() * 678 / 500).boundedTo(room);
    EXPECT_GE(view->width(), std::max(before.width(), grown.width()));
    EXPECT_GE(view->height(), std::max(before.height(), grown.height()));
    EXPECT_LE(view->width(), std::max(before.width(), grown.width() + 1));
    EXPECT_LE(view->height(), std::max(before.height(), grown.height() + 1));
    ChooseMenu(window->View1, window->Zoom);
    ASSERT_FALSE(window->Zoom.Checked());
    EXPECT_EQ(view->font(), font);
    EXPECT_EQ(view->size(), before);
  }
  ASSERT_EQ(fakes.messages.shown.size(), 6u);
  for (const auto& note : fakes.messages.shown) EXPECT_EQ(note.caption, "Form scaling");
  fakes.services.app = &fakes.app;
}

}  // namespace
}  // namespace vt::gui
