// The paired word-list editors as a user scrolls them: both lists keep one top row and draw the
// rows they hold, and a click and Delete take the row under the mouse.
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

using testing::FlowTest;
using V = TParseView;

const struct {
  const char* name;
  tk::TabSheet V::*sheet;
  tk::ListBox V::*entries;
  tk::ListBox V::*partner;
  tk::Button V::*add;
  tk::Button V::*remove;
} kEditors[] = {
    {"titles", &V::ParseNameSheet, &V::TitlesIn, &V::TitleSubstsIn, &V::AddTitle, &V::DeleteTitle},
    {"suffixes", &V::ParseNameSheet, &V::SufficesIn, &V::SuffixSubstsIn, &V::AddSuffices,
     &V::DeleteSuffices},
    {"street types", &V::Mailing, &V::StreetTypes, &V::StreetTypeSubsts, &V::StreetTypeAdd,
     &V::StreetTypeDelete},
    {"non-civic words", &V::Mailing, &V::NonCivicsIn, &V::NonCivicSubstsIn, &V::NonCivicAdd,
     &V::NonCivicDelete},
    {"suite designators", &V::Mailing, &V::SuiteDesignatorsIn, &V::SuiteDesignatorSubstsIn,
     &V::SuiteDesignatorAdd, &V::SuiteDesignatorDelete},
    {"states", &V::CityPage, &V::States, &V::StateSubsts, &V::AddState, &V::DeleteState},
    {"added first names", &V::GenderSheet, &V::AddedNames, &V::AddedGenders, &V::AddedGenderAdd,
     &V::AddedGenderDelete},
};

int TopRow(const QListWidget& list) {
  return list.indexAt(QPoint(1, 1)).row();
}

// Both lists start at one row, and the window shows the rows each holds now.
void ExpectInStep(QListWidget& entries, QListWidget& partner) {
  QApplication::processEvents();
  EXPECT_EQ(TopRow(partner), TopRow(entries));
  QWidget* window = entries.window();
  const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
  for (QListWidget* list : {&entries, &partner}) {
    const QRect seen = list->viewport()->visibleRegion().boundingRect();  // the sheet may hide some
    const QImage held = list->viewport()->grab(seen).toImage().convertToFormat(screen.format());
    const QRect shown(list->viewport()->mapTo(window, seen.topLeft()), seen.size());
    EXPECT_TRUE(screen.copy(shown) == held) << (list == &entries ? "entries" : "partner");
  }
}

// Notches of the wheel over the list: up for above 0, down below.
void TurnWheel(QListWidget& list, int notches) {
  const QPointF at(10, 10);
  QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), {}, {0, notches * 120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list.viewport(), &wheel);
}

TEST_F(FlowTest, WordListsScrollTogetherAndTakeTheRowUnderTheMouse) {
  Open(testing::kFlowInput);
  for (const auto& e : kEditors) {
    SCOPED_TRACE(e.name);
    ClickTab(*window.*e.sheet);
    auto* entries = Widget<QListWidget>(*window.*e.entries);
    auto* partner = Widget<QListWidget>(*window.*e.partner);
    ASSERT_TRUE(entries != nullptr && partner != nullptr);
    for (char c = 'a'; entries->count() < 24; ++c) {  // enough rows to scroll
      Click(*window.*e.add);
      Type((std::string("Zed") + c).c_str());
      Press(Qt::Key_Return);
    }
    Reach(*window.*e.entries);
    // Scrolled past `top` in one list, the row is clicked in the other, then deleted.
    auto take_row = [&](QListWidget& clicked, int top) {
      view->TickTimers();
      ExpectInStep(*entries, *partner);
      const int row = TopRow(*entries) + 3;
      EXPECT_GT(row - 3, top);
      const QString next = entries->item(row + 1)->text();
      QTest::mouseClick(clicked.viewport(), Qt::LeftButton, {},
                        clicked.visualItemRect(clicked.item(row)).center());
      EXPECT_EQ((*window.*e.entries).ItemIndex(), row);
      EXPECT_EQ((*window.*e.partner).ItemIndex(), row);
      Click(*window.*e.remove);
      EXPECT_EQ(entries->item(row)->text(), next) << "the row clicked is deleted";
      ExpectInStep(*entries, *partner);
      return TopRow(*entries);
    };
    TurnWheel(*entries, 10);  // from the first row
    QScrollBar* bar = entries->verticalScrollBar();
    const QPoint arrow(bar->width() / 2, bar->height() - bar->width() / 2);
    for (int i = 0; i < 2; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
    const int top = take_row(*partner, 0);
    // A notch down the wheel; then the half-shown last row, clicked, comes into view in both
    // lists, and the keys move on past it.
    TurnWheel(*partner, -1);
    ExpectInStep(*entries, *partner);
    EXPECT_GT(TopRow(*entries), top) << "the wheel";
    QTest::mouseClick(partner->viewport(), Qt::LeftButton, {},
                      QPoint(10, partner->viewport()->height() - 2));
    ExpectInStep(*entries, *partner);
    const int shown = TopRow(*entries);
    QTest::keyClick(partner, Qt::Key_Down);
    QTest::keyClick(partner, Qt::Key_Down);
    take_row(*entries, shown);
  }
}

}  // namespace
}  // namespace vt::gui
