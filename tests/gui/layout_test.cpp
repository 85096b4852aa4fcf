// The window's layout: every control in one fixed cell, nothing moved by a choice, headings over
// their columns and whole when enlarged too, the page marks over their lines, a window that fits
// a small screen.
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <map>

#include "flow_fixture.h"
#include "gui/layout_table.h"
#include "gui/qt_services.h"
#include "gui/widgets.h"

namespace vt::gui {
namespace {

using testing::kFlowInput;
using K = tk::ControlKind;

// A list drawn over another list's rows (the page marks): it moves with them by design.
bool OverRows(const tk::Control& control) {
  return control.Kind() == K::kListBox &&
         static_cast<const tk::ListBox&>(control).Over().base != nullptr;
}

// Nested grids settle over more than one pass of the event loop.
void Settle() {
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}

class LayoutTest : public testing::FlowTest {
 protected:
  // Where each shown control stands in its parent, on every sheet, laid out whether in front or
  // not: a control moved with its container shows as the container moved.
  std::map<std::string, QRect> Places() {
    for (tk::TabSheet* sheet : window->PageControl.Sheets()) {
      for (QLayout* grid : view->WidgetOf(*sheet)->findChildren<QLayout*>()) grid->activate();
    }
    Settle();
    std::map<std::string, QRect> places;
    for (const tk::Control* control : window->Controls()) {
      QWidget* widget = view->WidgetOf(*control);
      if (widget != nullptr && !widget->isHidden() && !OverRows(*control)) {
        places[control->Name()] = widget->geometry();
      }
    }
    return places;
  }

  // On every sheet: each heading part whole inside its label, over the middle of each of its
  // columns and clear of the other headings; each grid's columns and their headings whole.
  void CheckHeadings(const char* size) {
    for (tk::TabSheet* sheet : window->PageControl.Sheets()) {
      if (!sheet->TabVisible()) continue;
      SCOPED_TRACE(sheet->Name() + size);
      ClickTab(*sheet);
      Settle();
      std::vector<QRect> drawn;
      for (const Heading& heading : WindowHeadings()) {
        auto* label =
            dynamic_cast<TextLabel*>(view->WidgetOf(*window->Find(std::string(heading.label))));
        if (label == nullptr || !label->isVisible() || heading.ruler) continue;
        SCOPED_TRACE(std::string(heading.label));
        const std::vector<QRect> parts = label->PartRects();
        const QStringList texts = HeadingParts(label->text());
        ASSERT_EQ(parts.size(), static_cast<std::size_t>(heading.parts));
        ASSERT_EQ(texts.size(), heading.parts);
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << "cut";
        for (std::size_t i = 0; i < parts.size(); ++i) {
          EXPECT_GE(parts[i].width(), label->fontMetrics().horizontalAdvance(texts[i]));
          EXPECT_TRUE(label->contentsRect().contains(parts[i])) << "cut";
          const QRect on_screen(label->mapTo(view.get(), parts[i].topLeft()), parts[i].size());
          for (const QRect& other : drawn) EXPECT_FALSE(other.intersects(on_screen));
          drawn.push_back(on_screen);
          for (std::size_t j = i; j < heading.columns.size(); j += parts.size()) {
            QWidget* column = view->WidgetOf(*window->Find(std::string(heading.columns[j])));
            const int middle = column->mapTo(view.get(), QPoint(column->width() / 2, 0)).x();
            EXPECT_TRUE(on_screen.left() <= middle && middle <= on_screen.right())
                << heading.columns[j];
          }
        }
      }
      for (QTableWidget* grid : view->WidgetOf(*sheet)->findChildren<QTableWidget*>()) {
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
          const QString text = grid->item(0, c)->text();
          EXPECT_GT(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(text))
              << text.toStdString();
          columns += grid->columnWidth(c);
        }
        EXPECT_GE(grid->viewport()->width(), columns) << "the grid cuts its last columns";
      }
    }
  }
};

// Every control a sheet, group box or panel holds, or that stands above the sheets, has one
// place in the table, in its own container; the table names no other control.
TEST_F(LayoutTest, TheLayoutTablePlacesEveryControlOnceInItsContainer) {
  std::map<std::string_view, std::vector<std::string_view>> places;
  std::size_t listed = 0;
  for (const GridLayout& table : WindowLayout()) {
    for (const Place& place : table.places) places[place.control].push_back(table.container);
    listed += table.places.size();
  }
  std::size_t placed = 0;
  for (const tk::Control* control : window->Controls()) {
    const tk::Control* parent = control->Parent();
    const bool held = parent != nullptr
                          ? parent->Kind() != K::kMenuItem && parent->Kind() != K::kPageControl
                          : control->Alignment() == tk::Align::kFlow &&
                                view->WidgetOf(*control) != nullptr &&
                                control->Kind() != K::kButton && control->Kind() != K::kStatusBar;
    if (!held || OverRows(*control)) continue;
    const std::string_view container = parent == nullptr ? "" : std::string_view(parent->Name());
    EXPECT_EQ(places[control->Name()], std::vector({container})) << control->Name();
    ++placed;
  }
  EXPECT_EQ(listed, placed) << "the table places controls the window does not have";
  for (const Heading& heading : WindowHeadings()) {
    EXPECT_NE(window->Find(std::string(heading.label)), nullptr) << heading.label;
    for (std::string_view column : heading.columns)
      EXPECT_NE(window->Find(std::string(column)), nullptr) << column;
  }
}

// Each choice that shows or hides controls, made as a user makes it: every other control shown
// before and after stands where it stood.
TEST_F(LayoutTest, ChoicesThatShowOrHideControlsMoveNoOtherControl) {
  Open(kFlowInput);
  ClickTab(window->OutputConfiguration);
  // clang-format off
  const struct {
    const tk::Control& choice;  // a sheet's tab, or a control clicked
    int clicks = 1;
    const char* typed = nullptr;
  } choices[] = {
      // A second field, a tenth, a width; Numeric Field and its options; every output format.
      {window->AddFieldButton}, {window->AddFieldButton, 8}, {window->FieldWidthButton, 1, "10\r"},
      {window->NumericOutputBox}, {window->HexConversion}, {window->Mult100},
      {window->NumericOutputBox}, {window->SkipIfNull}, {window->TabDelimitedOutputButton},
      {window->SpecialDelimitedOutputButton}, {window->FixedFormatOutputButton},
      {window->DbaseOutputButton}, {window->WordPerfect}, {window->XML}, {window->ClipOut},
      {window->DelimitedOutputButton},
      // Each input type, the binary view, the page modes.
      {window->InputConfiguration}, {window->SpecialInputButton}, {window->FixedInputButton},
      {window->WebFormInput}, {window->TabInputButton}, {window->ViewBinary},
      {window->HideBinary}, {window->PageInputButton}, {window->TagTextButton},
      {window->FormFeedButton}, {window->TaggedData}, {window->PageInputTab},
      {window->IgnoreLineEnds}, {window->InputConfiguration}, {window->FixedData},
      {window->DelimitedInputButton},
      // The plug-in, the record filter, the unit conversion panel, binary input.
      {window->CombineInputFields}, {window->UsePlugIn}, {window->MiscTab}, {window->Filter},
      {window->ConversionPanelShow}, {window->ConversionPanelXButton},
      {window->InputConfiguration}, {window->BinaryInput}, {window->LocateFieldsButton},
      {window->LocateRecordsButton}};
  // clang-format on
  for (const auto& c : choices) {
    SCOPED_TRACE(std::to_string(&c - choices) + " " + c.choice.Name());
    const std::map<std::string, QRect> before = Places();
    if (c.choice.Kind() == K::kTabSheet) ClickTab(static_cast<const tk::TabSheet&>(c.choice));
    for (int i = 0; i < c.clicks && c.choice.Kind() != K::kTabSheet; ++i) Click(c.choice);
    if (c.typed != nullptr) Type(c.typed);
    view->TickTimers();
    view->TickTimers();
    const std::map<std::string, QRect> after = Places();
    EXPECT_GT(after.size(), 30u);
    for (const auto& [name, place] : after) {
      EXPECT_EQ(before.count(name) != 0 ? before.at(name) : place, place) << name << " moved";
    }
  }
}

// View Enlarged, from the start size, a window filling the 1280 x 1024 screen and a small one: text
// larger by 678/500, the window too as far as the screen allows, every heading whole over its
// columns at both sizes; going back restores the font and the size before.
TEST_F(LayoutTest, ViewEnlargedKeepsHeadingsWholeOverTheirColumnsThenGoesBack) {
  Open(kFlowInput);
  ClickTab(window->MiscTab);
  Click(window->ConversionPanelShow);
  QtApplication app;
  app.SetWindow(view.get());
  fakes.services.app = &app;
  const QSize room =
      view->screen()->availableGeometry().size() - (view->frameGeometry().size() - view->size());
  for (const QSize size : {view->size(), room, QSize(800, 600)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " wide");
    view->resize(size);
    const QSize start = view->size();
    const QFont font = view->font();
    CheckHeadings("");
    ChooseMenu(window->View1, window->Zoom);
    EXPECT_NEAR(view->font().pointSizeF(), font.pointSizeF() * 678 / 500, 0.01);
    EXPECT_EQ(view->size(), (QSizeF(start) * 678 / 500).toSize().boundedTo(room).expandedTo(start));
    CheckHeadings(" enlarged");
    ChooseMenu(window->View1, window->Zoom);
    EXPECT_EQ(view->font(), font);
    EXPECT_EQ(view->size(), start);
  }
  ASSERT_EQ(fakes.messages.shown.size(), 6u);
  for (const auto& note : fakes.messages.shown) EXPECT_EQ(note.caption, "Form scaling");
  fakes.services.app = &fakes.app;
}

// The page marks lie over the lines they mark, and stay on them as the page image scrolls.
TEST_F(LayoutTest, PageMarksLieOverTheirLinesAsThePageScrolls) {
  // Four header lines, seven data lines, three footer lines: more than the page image shows.
  std::string report = "\f";
  for (int line = 1; line <= 14; ++line) report += "  LINE " + std::to_string(line) + "\n";
  Open(report);
  MarkPageBands(3, 10, 5);
  auto* page = Widget<QListWidget>(window->InputPageListBox);
  for (const int scrolled : {0, 2}) {
    for (int i = 0; i < scrolled; ++i)
      page->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
    for (const tk::ListBox* mark :
         {&window->HeaderListBox, &window->BlockListBox, &window->FooterListBox}) {
      SCOPED_TRACE(mark->Name() + " scrolled " + std::to_string(scrolled));
      auto* list = Widget<QListWidget>(*mark);
      ASSERT_TRUE(list->isVisibleTo(page) && list->count() > 0);
      for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* marked = page->item(mark->Over().row + row);
        ASSERT_NE(marked, nullptr);
        const QRect item = list->visualItemRect(list->item(row));
        const QRect line = page->visualItemRect(marked);
        EXPECT_EQ(list->mapTo(page->viewport(), item.topLeft()).y(), line.top()) << row;
        EXPECT_EQ(item.height(), line.height());
        EXPECT_TRUE(marked->text().startsWith(list->item(row)->text()));
      }
    }
  }
  EXPECT_GT(page->verticalScrollBar()->value(), 0) << "the page image did not scroll";
}

// On a 1920 x 1080 screen (less a 40-pixel panel) the window, frame included, can be made small
// enough to fit at a device scale of 1 and of 2; the sheets then scroll.
TEST_F(LayoutTest, TheLeastWindowFitsAFullHdScreenAtScaleOneAndTwo) {
  Open(kFlowInput);
  const QSize least = view->minimumSizeHint().expandedTo(view->minimumSize());
  for (const int scale : {1, 2}) {
    const QSize room = QSize(1920, 1080 - 40) / scale - QSize(8, 32);
    EXPECT_TRUE(least.width() <= room.width() && least.height() <= room.height()) << scale;
  }
  view->resize(least);
  ClickTab(window->OutputConfiguration);
  EXPECT_GT(Widget<QScrollArea>(window->OutputConfiguration)->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(view->size(), least);
}

}  // namespace
}  // namespace vt::gui
