// The word-list editors' paired lists as a user scrolls them: they draw the rows they hold, keep
// one top row, and a click and Delete take the row under the mouse.
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "flow_fixture.h"

namespace vt::gui {
namespace {

using testing::FlowTest;
using V = TParseView;

struct PairedEditor {
  const char* name;
  tk::TabSheet V::*sheet;
  tk::ListBox V::*entries;
  tk::ListBox V::*partner;
  tk::Edit V::*entry;
  tk::Button V::*add;
  tk::Button V::*remove;
};

const PairedEditor kEditors[] = {
    {"titles", &V::ParseNameSheet, &V::TitlesIn, &V::TitleSubstsIn, &V::TitleIn, &V::AddTitle,
     &V::DeleteTitle},
    {"suffixes", &V::ParseNameSheet, &V::SufficesIn, &V::SuffixSubstsIn, &V::SuffixIn,
     &V::AddSuffices, &V::DeleteSuffices},
    {"street types", &V::Mailing, &V::StreetTypes, &V::StreetTypeSubsts, &V::StreetTypeIn,
     &V::StreetTypeAdd, &V::StreetTypeDelete},
    {"non-civic words", &V::Mailing, &V::NonCivicsIn, &V::NonCivicSubstsIn, &V::NonCivicIn,
     &V::NonCivicAdd, &V::NonCivicDelete},
    {"suite designators", &V::Mailing, &V::SuiteDesignatorsIn, &V::SuiteDesignatorSubstsIn,
     &V::SuiteDesignatorIn, &V::SuiteDesignatorAdd, &V::SuiteDesignatorDelete},
    {"states", &V::CityPage, &V::States, &V::StateSubsts, &V::StateIn, &V::AddState,
     &V::DeleteState},
    {"added first names", &V::GenderSheet, &V::AddedNames, &V::AddedGenders, &V::AddedNameIn,
     &V::AddedGenderAdd, &V::AddedGenderDelete},
};

int TopRow(const QListWidget& list) {
  return list.indexAt(QPoint(1, 1)).row();
}

// What the window shows of the list is what the list paints from its rows now.
void ExpectDrawnAsHeld(QListWidget& list, const char* what) {
  QApplication::processEvents();
  QWidget* window = list.window();
  const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
  // Only the part the sheet's scrolling leaves in view.
  const QRect seen = list.viewport()->visibleRegion().boundingRect();
  const QRect area(list.viewport()->mapTo(window, seen.topLeft()), seen.size());
  const QImage held = list.viewport()->grab(seen).toImage().convertToFormat(screen.format());
  EXPECT_TRUE(screen.copy(area) == held) << what << ": the rows drawn are not the list's rows";
}

void ClickScrollArrowDown(QScrollBar& bar) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  const QRect arrow =
      bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, arrow.center());
}

// Notch by notch: up for steps above 0, down below.
void TurnWheel(QListWidget& list, int steps) {
  const QPoint at(10, 10);
  for (int i = 0; i < std::abs(steps); ++i) {
    QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(),
                      QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);
  }
  QApplication::processEvents();  // as the event loop does before the next user action
}

TEST_F(FlowTest, WordListsScrollTogetherAndTakeTheRowUnderTheMouse) {
  Open(testing::kFlowInput);
  for (const PairedEditor& e : kEditors) {
    SCOPED_TRACE(e.name);
    ClickTab(*window.*e.sheet);
    auto* entries = Widget<QListWidget>(*window.*e.entries);
    auto* partner = Widget<QListWidget>(*window.*e.partner);
    ASSERT_TRUE(entries != nullptr && partner != nullptr);
    // Enough rows to scroll: short lists get entries typed in.
    for (char c = 'a'; entries->count() < 16; ++c) {
      Click(*window.*e.add);
      Type((std::string("Zed") + c).c_str());
      Press(Qt::Key_Return);
    }
    // Scrolled one way in one list, the row is clicked in the other.
    enum class Way { kScrollBarArrow, kWheel, kArrowKey };
    const struct {
      const char* name;
      Way way;
      QListWidget* scrolled;
      QListWidget* clicked;
    } cases[] = {{"scroll bar arrow", Way::kScrollBarArrow, entries, partner},
                 {"wheel", Way::kWheel, partner, entries},
                 {"arrow key past the last row shown", Way::kArrowKey, partner, entries}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Reach(*window.*e.entries);
      TurnWheel(*entries, 10);  // back to the first rows
      const int before = TopRow(*entries);
      switch (c.way) {
        case Way::kScrollBarArrow:
          ClickScrollArrowDown(*c.scrolled->verticalScrollBar());
          ClickScrollArrowDown(*c.scrolled->verticalScrollBar());
          break;
        case Way::kWheel:
          TurnWheel(*c.scrolled, -1);
          break;
        case Way::kArrowKey: {
          // The row half shown at the bottom, clicked where it shows, is scrolled into view in
          // both lists; then the keys move on.
          const QPoint bottom(10, c.scrolled->viewport()->height() - 2);
          QTest::mouseClick(c.scrolled->viewport(), Qt::LeftButton, {}, bottom);
          QApplication::processEvents();
          EXPECT_EQ(TopRow(*partner), TopRow(*entries)) << "after the click";
          QTest::keyClick(c.scrolled, Qt::Key_Down);
          QTest::keyClick(c.scrolled, Qt::Key_Down);
          break;
        }
      }
      view->TickTimers();
      const int top = TopRow(*entries);
      EXPECT_GT(top, before);
      EXPECT_EQ(TopRow(*partner), top);
      ExpectDrawnAsHeld(*entries, "entries");
      ExpectDrawnAsHeld(*partner, "partner");

      const int row = top + 3;
      const QString chosen = entries->item(row)->text();
      const QString next = entries->item(row + 1)->text();
      QTest::mouseClick(c.clicked->viewport(), Qt::LeftButton, {},
                        c.clicked->visualItemRect(c.clicked->item(row)).center());
      EXPECT_EQ((*window.*e.entries).ItemIndex(), row);
      EXPECT_EQ((*window.*e.partner).ItemIndex(), row);
      EXPECT_EQ(Widget<QLineEdit>(*window.*e.entry)->text(), chosen);
      const int count = entries->count();
      Click(*window.*e.remove);
      ASSERT_EQ(entries->count(), count - 1);
      EXPECT_EQ(entries->item(row)->text(), next) << chosen.toStdString() << " deleted";
      EXPECT_EQ(TopRow(*partner), TopRow(*entries));
      ExpectDrawnAsHeld(*entries, "entries after Delete");
      ExpectDrawnAsHeld(*partner, "partner after Delete");
    }
  }
}

}  // namespace
}  // namespace vt::gui
