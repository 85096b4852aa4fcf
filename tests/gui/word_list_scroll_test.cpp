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
  const QRect area(list.viewport()->mapTo(window, QPoint(0, 0)), list.viewport()->size());
  const QImage held = list.viewport()->grab().toImage().convertToFormat(screen.format());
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

// One notch a step: down for steps below 0.
void TurnWheel(QListWidget& list, int steps) {
  const QPoint at(10, 10);
  QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list.viewport(), &wheel);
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
    TurnWheel(*entries, 10);  // back to the first rows
    // Scrolled one way in one list, the row is clicked in the other.
    const struct {
      const char* way;
      QListWidget* scrolled;
      QListWidget* clicked;
    } cases[] = {{"scroll bar arrow", entries, partner}, {"wheel", partner, entries}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.way);
      Reach(*window.*e.entries);
      const int before = TopRow(*entries);
      if (c.scrolled == entries) {
        ClickScrollArrowDown(*entries->verticalScrollBar());
        ClickScrollArrowDown(*entries->verticalScrollBar());
      } else {
        TurnWheel(*partner, -1);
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
