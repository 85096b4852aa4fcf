// The window's layout: every control in one fixed cell, nothing moved by a choice, headings over
// their columns and whole, the page marks over their lines, a window that fits a small screen.
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <functional>
#include <map>

#include "flow_fixture.h"
#include "gui/layout_table.h"
#include "gui/qt_services.h"
#include "gui/widgets.h"

namespace vt::gui {
namespace {

using testing::FlowTest;
using testing::kFlowInput;

// Every control that a sheet, group box or panel holds (or that stands above the sheets) has one
// place, in the container that holds it, and the table names no other.
TEST_F(FlowTest, TheLayoutTablePlacesEveryControlOnceInItsContainer) {
  std::map<std::string_view, std::vector<std::string_view>> places;
  for (const GridLayout& table : WindowLayout()) {
    for (const Place& place : table.places) places[place.control].push_back(table.container);
  }
  std::size_t placed = 0;
  for (const tk::Control* control : window->Controls()) {
    const tk::Control* parent = control->Parent();
    const bool steps = parent == nullptr && control->Kind() == tk::ControlKind::kButton;
    const bool over_rows = control->Kind() == tk::ControlKind::kListBox &&
                           static_cast<const tk::ListBox*>(control)->Over().base != nullptr;
    const bool in_grid = parent != nullptr ? parent->Kind() != tk::ControlKind::kMenuItem &&
                                                 parent->Kind() != tk::ControlKind::kPageControl
                                           : control->Alignment() == tk::Align::kFlow &&
                                                 control->Kind() != tk::ControlKind::kMenuItem;
    if (!in_grid || steps || over_rows || control->Kind() == tk::ControlKind::kStatusBar ||
        control->Kind() == tk::ControlKind::kTimer ||
        control->Kind() == tk::ControlKind::kOpenDialog ||
        control->Kind() == tk::ControlKind::kSaveDialog) {
      continue;
    }
    const std::string_view container =
        parent == nullptr ? std::string_view() : std::string_view(parent->Name());
    EXPECT_EQ(places[control->Name()], std::vector<std::string_view>({container}))
        << control->Name();
    ++placed;
  }
  std::size_t listed = 0;
  for (const auto& [name, containers] : places) listed += containers.size();
  EXPECT_EQ(listed, placed) << "the table places controls the window does not have";
  for (const Heading& heading : WindowHeadings()) {
    EXPECT_NE(window->Find(std::string(heading.label)), nullptr) << heading.label;
    for (std::string_view column : heading.columns)
      EXPECT_NE(window->Find(std::string(column)), nullptr) << column;
  }
}

class LayoutTest : public FlowTest {
 protected:
  // Where each shown control is: a control of a sheet within its sheet (whether or not the sheet
  // is in front), any other within the window. Floating panels and the page marks move by design.
  std::map<std::string, QRect> Places() {
    std::map<std::string, QRect> places;
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    // The sheets not in front are laid out too.
    for (tk::TabSheet* sheet : window->PageControl.Sheets()) {
      QWidget* inner = qobject_cast<QScrollArea*>(view->WidgetOf(*sheet))->widget();
      inner->layout()->activate();
      for (QWidget* box : inner->findChildren<QWidget*>())
        if (box->layout() != nullptr) box->layout()->activate();
    }
    for (const tk::Control* control : window->Controls()) {
      QWidget* widget = view->WidgetOf(*control);
      if (widget == nullptr || widget->isWindow() || qobject_cast<QStatusBar*>(widget)) continue;
      const tk::Control* top = control;
      const tk::TabSheet* sheet = nullptr;
      while (top->Parent() != nullptr) {
        if (top->Parent()->Kind() == tk::ControlKind::kTabSheet)
          sheet = static_cast<const tk::TabSheet*>(top->Parent());
        top = top->Parent();
      }
      const bool over_rows = control->Kind() == tk::ControlKind::kListBox &&
                             static_cast<const tk::ListBox*>(control)->Over().base != nullptr;
      if (top->Alignment() == tk::Align::kFloat || over_rows) continue;
      QWidget* frame = view->centralWidget();
      if (sheet != nullptr) frame = qobject_cast<QScrollArea*>(view->WidgetOf(*sheet))->widget();
      if (!widget->isVisibleTo(frame)) continue;
      places[control->Name()] = QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size());
    }
    return places;
  }
};

// Every choice that shows or hides controls, made as a user makes it: every other control that
// was shown and still is stands where it stood.
TEST_F(LayoutTest, ChoicesThatShowOrHideControlsMoveNoOtherControl) {
  Open(kFlowInput);
  ClickTab(window->OutputConfiguration);
  const auto tick = [this] {
    view->TickTimers();
    view->TickTimers();
  };
  const auto click = [this, tick](const tk::Control& control) {
    return [this, &control, tick] {
      Click(control);
      tick();
    };
  };
  const auto tab = [this](const tk::TabSheet& sheet) {
    return [this, &sheet] { ClickTab(sheet); };
  };
  const auto field_width = [this, tick] {
    Click(window->FieldWidthButton);
    Type("10");
    Press(Qt::Key_Return);
    tick();
  };
  const auto add_fields = [this, tick](int count) {
    return [this, tick, count] {
      for (int i = 0; i < count; ++i) Click(window->AddFieldButton);
      tick();
    };
  };
  const struct {
    const char* choice;
    std::function<void()> act;
  } choices[] = {
      {"a second field", add_fields(1)},
      {"a tenth field", add_fields(8)},
      {"a field width", field_width},
      {"Numeric Field", click(window->NumericOutputBox)},
      {"Hex", click(window->HexConversion)},
      {"x100", click(window->Mult100)},
      {"not numeric", click(window->NumericOutputBox)},
      {"Skip if Empty", click(window->SkipIfNull)},
      {"tab delimited", click(window->TabDelimitedOutputButton)},
      {"special delimited", click(window->SpecialDelimitedOutputButton)},
      {"no delimiters", click(window->FixedFormatOutputButton)},
      {"dBase", click(window->DbaseOutputButton)},
      {"merge file", click(window->WordPerfect)},
      {"XML", click(window->XML)},
      {"clipboard", click(window->ClipOut)},
      {"comma delimited", click(window->DelimitedOutputButton)},
      {"the Input sheet", tab(window->InputConfiguration)},
      {"other delimited input", click(window->SpecialInputButton)},
      {"fixed input", click(window->FixedInputButton)},
      {"web form input", click(window->WebFormInput)},
      {"tab delimited input", click(window->TabInputButton)},
      {"the binary view", click(window->ViewBinary)},
      {"the input options", click(window->HideBinary)},
      {"page input", click(window->PageInputButton)},
      {"tag text pages", click(window->TagTextButton)},
      {"form feed pages", click(window->FormFeedButton)},
      {"tagged data", click(window->TaggedData)},
      {"the Page sheet", tab(window->PageInputTab)},
      {"Ignore Line Ends", click(window->IgnoreLineEnds)},
      {"the Input sheet again", tab(window->InputConfiguration)},
      {"fixed data", click(window->FixedData)},
      {"comma delimited input", click(window->DelimitedInputButton)},
      {"the Combo sheet", tab(window->CombineInputFields)},
      {"the plug-in", click(window->UsePlugIn)},
      {"the Misc sheet", tab(window->MiscTab)},
      {"the record filter", click(window->Filter)},
      {"the unit conversion panel", click(window->ConversionPanelShow)},
      {"no unit conversion panel", click(window->ConversionPanelXButton)},
      {"the Input sheet for binary input", tab(window->InputConfiguration)},
      {"binary input", click(window->BinaryInput)},
      {"the binary fields", click(window->LocateFieldsButton)},
      {"the binary records", click(window->LocateRecordsButton)},
  };
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.choice);
    const std::map<std::string, QRect> before = Places();
    choice.act();
    const std::map<std::string, QRect> after = Places();
    int shown_both = 0;
    for (const auto& [name, place] : before) {
      const auto still = after.find(name);
      if (still == after.end()) continue;
      EXPECT_EQ(still->second, place) << name << " moved";
      ++shown_both;
    }
    EXPECT_GT(shown_both, 30);
  }
}

// On every sheet, at the start size and enlarged: each heading part is drawn whole inside its
// label, over the middle of each of its columns, clear of the other headings; each grid shows
// its columns and their headings whole.
TEST_F(LayoutTest, HeadingsStandWholeOverTheirColumns) {
  Open(kFlowInput);
  ClickTab(window->MiscTab);
  Click(window->ConversionPanelShow);
  QtApplication app;
  app.SetWindow(view.get());
  for (const bool enlarged : {false, true}) {
    SCOPED_TRACE(enlarged ? "enlarged" : "start size");
    if (enlarged) app.ScaleWindow(678, 500, 0, 0, 860, 640);
    for (tk::TabSheet* sheet : window->PageControl.Sheets()) {
      if (!sheet->TabVisible()) continue;
      window->PageControl.SetActivePage(sheet);
      view->Sync();
      for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
      std::vector<QRect> drawn;
      for (const Heading& heading : WindowHeadings()) {
        auto* label =
            dynamic_cast<TextLabel*>(view->WidgetOf(*window->Find(std::string(heading.label))));
        if (label == nullptr || !label->isVisible() || heading.ruler) continue;
        SCOPED_TRACE(std::string(heading.label));
        const std::vector<QRect> parts = label->PartRects();
        const QStringList texts = HeadingParts(label->text());
        ASSERT_EQ(parts.size(), static_cast<std::size_t>(heading.parts));
        ASSERT_EQ(static_cast<int>(texts.size()), heading.parts);
        for (std::size_t i = 0; i < parts.size(); ++i) {
          const QRect part = parts[i];
          EXPECT_GE(part.width(), label->fontMetrics().horizontalAdvance(texts[i]));
          EXPECT_TRUE(label->contentsRect().contains(part)) << "cut";
          EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << "cut";
          const QRect on_screen(label->mapTo(view.get(), part.topLeft()), part.size());
          for (const QRect& other : drawn) EXPECT_FALSE(other.intersects(on_screen));
          drawn.push_back(on_screen);
          for (std::size_t j = i; j < heading.columns.size(); j += parts.size()) {
            QWidget* column = view->WidgetOf(*window->Find(std::string(heading.columns[j])));
            const int left = column->mapTo(view.get(), QPoint(0, 0)).x();
            const int middle = left + column->width() / 2;
            EXPECT_LE(on_screen.left(), middle) << heading.columns[j];
            EXPECT_GE(on_screen.right(), middle) << heading.columns[j];
          }
        }
      }
      for (QTableWidget* grid : view->WidgetOf(*sheet)->findChildren<QTableWidget*>()) {
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
          const int text = grid->fontMetrics().horizontalAdvance(grid->item(0, c)->text());
          EXPECT_GT(grid->columnWidth(c), text) << grid->item(0, c)->text().toStdString();
          columns += grid->columnWidth(c);
        }
        EXPECT_GE(grid->viewport()->width(), columns) << "the grid cuts its last columns";
      }
    }
  }
}

// The page marks lie over the lines they mark, and stay on them as the page image scrolls.
TEST_F(LayoutTest, PageMarksLieOverTheirLinesAsThePageScrolls) {
  // Three header lines, eight data lines, three footer lines: more than the page image shows.
  std::string report = "\fACME SUPPLY CO.     INVOICE REGISTER\n\nINVOICE  CUSTOMER  AMOUNT\n";
  for (int row = 1; row <= 8; ++row) report += "  " + std::to_string(1000 + row) + "   C\n";
  report += "\n           PAGE TOTAL   4200.00\n           END OF PAGE\n";
  Open(report);
  ClickTab(window->PageInputTab);
  ClickRow(window->InputPageListBox, 3);
  Click(window->SetPageHeaderButton);
  ClickRow(window->InputPageListBox, 3);
  Click(window->PageDataButton);
  ClickRow(window->InputPageListBox, 10);
  Click(window->SetPageFooterButton);
  ClickRow(window->InputPageListBox, 5);
  auto* page = Widget<QListWidget>(window->InputPageListBox);
  for (const int scrolled : {0, 2}) {
    SCOPED_TRACE(scrolled);
    for (int i = 0; i < scrolled; ++i)
      page->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
    for (const tk::ListBox* mark :
         {&window->HeaderListBox, &window->BlockListBox, &window->FooterListBox}) {
      SCOPED_TRACE(mark->Name());
      auto* list = Widget<QListWidget>(*mark);
      ASSERT_TRUE(list->isVisibleTo(page));
      ASSERT_GT(list->count(), 0);
      // Each row of the mark lies on the page line it shows.
      for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        const QRect drawn(list->mapTo(page->viewport(), item.topLeft()), item.size());
        const int line = mark->Over().row + row;
        ASSERT_LT(line, page->count());
        EXPECT_EQ(drawn.top(), page->visualItemRect(page->item(line)).top()) << "row " << row;
        EXPECT_EQ(drawn.height(), page->visualItemRect(page->item(line)).height());
        EXPECT_TRUE(page->item(line)->text().startsWith(list->item(row)->text()));
      }
    }
  }
  EXPECT_GT(page->verticalScrollBar()->value(), 0) << "the page image did not scroll";
}

// On a 1920 x 1080 screen (less a 40-pixel panel) the window, frame included, can be made small
// enough to fit at a device scale of 1 and of 2; the sheets then scroll.
TEST_F(LayoutTest, TheLeastWindowFitsAFullHdScreenAtScaleOneAndTwo) {
  Open(kFlowInput);
  const QSize frame(8, 32);
  const QSize least = view->minimumSizeHint().expandedTo(view->minimumSize());
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const QSize available = QSize(1920, 1080 - 40) / scale - frame;
    EXPECT_LE(least.width(), available.width());
    EXPECT_LE(least.height(), available.height());
  }
  view->resize(least);
  ClickTab(window->OutputConfiguration);
  auto* sheet = Widget<QScrollArea>(window->OutputConfiguration);
  EXPECT_GT(sheet->verticalScrollBar()->maximum(), 0) << "the sheet does not scroll";
  EXPECT_EQ(view->size(), least);
}

}  // namespace
}  // namespace vt::gui
