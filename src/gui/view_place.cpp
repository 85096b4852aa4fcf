// MainView: putting each widget in its cell of its container's grid (from the layout table), in
// the window's bands, or over the rows of another list; headings over their columns.
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <map>

#include "gui/control_bands.h"
#include "gui/cp1252.h"
#include "gui/main_view.h"
#include "gui/widgets.h"

namespace vt::gui {
namespace {

// Room between cells, and around the cells of a sheet and of a group box or panel.
constexpr int kSpacing = 4;
constexpr int kSheetMargin = 6;
constexpr int kBoxMargin = 4;
// A grid column's least room for a number: as wide as this.
constexpr char kNumberRoom[] = "-00000.000";

Qt::Alignment AlignmentOf(Fit fit) {
  switch (fit) {
    case Fit::kLeft:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case Fit::kTop:
      return Qt::AlignLeft | Qt::AlignTop;
    case Fit::kCentre:
      return Qt::AlignHCenter | Qt::AlignTop;
    case Fit::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Fit::kFill:
      return Qt::AlignVCenter;
  }
  return {};
}

void KeepRoomWhenHidden(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

// The columns that each band's rows use (a span to the edge counts one column), by the band's
// first row.
std::map<int, int> ColumnsUsed(const GridLayout& table) {
  std::map<int, int> used{{0, 0}};
  for (const int band : table.bands) used[band] = 0;
  for (const Place& place : table.places) {
    int& columns = std::prev(used.upper_bound(place.row))->second;
    columns = std::max(columns, place.column + std::max(place.columns, 1));
  }
  return used;
}

int RowsUsed(const GridLayout& table) {
  int rows = 0;
  for (const Place& place : table.places) rows = std::max(rows, place.row + place.rows);
  return rows;
}

}  // namespace

std::vector<std::pair<int, QGridLayout*>> MainView::MakeBands(QBoxLayout& box,
                                                              std::string_view container) {
  static const GridLayout kNone;
  const auto found = std::find_if(layout_.begin(), layout_.end(),
                                  [&](const GridLayout& g) { return g.container == container; });
  const GridLayout& table = found == layout_.end() ? kNone : *found;
  std::vector<std::pair<int, QGridLayout*>> bands;
  for (const auto& [first, columns] : ColumnsUsed(table)) {
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    // The column after the last takes what room is left, so that a span to the edge never
    // spreads the columns it crosses.
    grid->setColumnStretch(columns, 1);
    box.addLayout(grid);
    bands.emplace_back(first, grid);
  }
  // Controls the table does not place go under the rest, in the last band.
  next_cells_[bands.back().second] = QPoint(0, std::max(RowsUsed(table) - bands.back().first, 0));
  return bands;
}

QWidget* MainView::MakeContainer(Entry& entry, QWidget* frame) {
  const tk::Control& control = *entry.control;
  auto* box = new QVBoxLayout(frame);
  box->setSpacing(kSpacing);
  // A panel's caption stands above its cells.
  if (entry.caption) box->addWidget(entry.caption);
  entry.bands = MakeBands(*box, control.Name());
  if (entry.kind == tk::ControlKind::kTabSheet) {
    box->setContentsMargins(kSheetMargin, kSheetMargin, kSheetMargin, kSheetMargin);
    // The cells keep their sizes at the top left, whatever room the sheet has: a sheet larger
    // than its room scrolls rather than squeezing its controls.
    box->setSizeConstraint(QLayout::SetFixedSize);
  } else if (TopLevel(control).Alignment() == tk::Align::kTop) {
    box->setContentsMargins(kBoxMargin, 2, kBoxMargin, 2);
  } else {
    box->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
  }
  entry.container = frame;
  containers_.insert(frame);
  return frame;
}

void MainView::AddToParent(Entry& entry) {
  const tk::Control& control = *entry.control;
  if (entry.kind == tk::ControlKind::kListBox) {
    const tk::ListBox::Overlay& over = static_cast<const tk::ListBox&>(control).Over();
    auto* base = over.base == nullptr ? nullptr : qobject_cast<QListWidget*>(WidgetOf(*over.base));
    if (base != nullptr) {
      // It lies on the base's rows, in its viewport, which clips it; it moves as they scroll.
      auto* list = static_cast<QListWidget*>(entry.widget.data());
      list->setParent(base->viewport());
      list->setFrameShape(QFrame::NoFrame);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      const tk::Control* rows = over.base;
      for (QScrollBar* bar : {base->verticalScrollBar(), base->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, list, [this, rows] { PlaceOverlaysOn(rows); });
      }
      overlays_.push_back(&control);
      return;
    }
  }
  const auto it = control.Parent() == nullptr ? entries_.end() : entries_.find(control.Parent());
  if (it == entries_.end() || it->second->bands.empty()) {
    AddToBand(entry);
    return;
  }
  Entry& container = *it->second;
  entry.widget->setParent(container.container);
  if (container.kind == tk::ControlKind::kPanel) {
    static_cast<QFrame*>(container.container.data())
        ->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  }
  AddToGrid(entry, container.name, container.bands);
}

void MainView::AddToGrid(Entry& entry, std::string_view container,
                         const std::vector<std::pair<int, QGridLayout*>>& bands) {
  const tk::Control& control = *entry.control;
  QWidget& widget = *entry.widget;
  const auto found = places_.find(control.Name());
  // Only in the container the table places it in.
  const Place* place =
      found != places_.end() && found->second.first == container ? found->second.second : nullptr;
  if (place != nullptr) {
    auto band = bands.begin();
    while (std::next(band) != bands.end() && std::next(band)->first <= place->row) ++band;
    entry.grid = band->second;
    entry.column = place->column;
    band->second->addWidget(&widget, place->row - band->first, place->column, place->rows,
                            place->columns, AlignmentOf(place->fit));
    if (auto* label = qobject_cast<QLabel*>(&widget);
        label != nullptr && place->fit == Fit::kRight) {
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    KeepRoomWhenHidden(widget);
    return;
  }
  // Not in the table: the next cell of the row, or the first of a new row.
  QGridLayout& grid = *bands.back().second;
  QPoint& next = next_cells_[&grid];
  if (control.NewRow() && next.x() > 0) next = QPoint(0, next.y() + 1);
  grid.addWidget(&widget, next.y(), next.x(), AlignmentOf(Fit::kLeft));
  entry.grid = &grid;
  entry.column = next.x();
  next.rx() += 1;
  // A hidden button without a parent is one of the program's steps and takes no room.
  if (control.Parent() != nullptr || entry.kind == tk::ControlKind::kLabel ||
      entry.kind == tk::ControlKind::kPanel) {
    KeepRoomWhenHidden(widget);
  }
}

void MainView::AddToBand(Entry& entry) {
  QWidget& widget = *entry.widget;
  const tk::Control& control = *entry.control;
  switch (control.Alignment()) {
    case tk::Align::kTop:
      main_layout_->insertWidget(main_layout_->indexOf(top_area_), &widget);
      // A bar keeps its height whatever it shows.
      KeepRoomWhenHidden(widget);
      return;
    case tk::Align::kRight: {
      // The column keeps its width and its rows when a hint comes and goes.
      const bool memo = entry.kind == tk::ControlKind::kMemo && entry.model_size.height <= 0;
      KeepRoomWhenHidden(widget);
      right_layout_->addWidget(&widget, memo ? 1 : 0);
      FixRightColumnWidth();
      return;
    }
    case tk::Align::kClient:
      body_->insertWidget(0, &widget, 1);
      return;
    case tk::Align::kFloat:
      widget.setParent(central_);
      // It lies over other controls, which must not show through it.
      widget.setAutoFillBackground(true);
      entry.floating = true;
      return;
    case tk::Align::kFlow:
      break;
  }
  widget.setParent(top_area_);
  AddToGrid(entry, "", top_bands_);
}

void MainView::FixRightColumnWidth() {
  int width = 0;
  for (int i = 0; i < right_layout_->count(); ++i) {
    QWidget* widget = right_layout_->itemAt(i)->widget();
    if (widget == nullptr) continue;
    // A memo without a size of its own takes the column's width.
    const bool memo = qobject_cast<QPlainTextEdit*>(widget) != nullptr;
    if (!memo) width = std::max(width, widget->sizeHint().width());
  }
  if (width > 0) right_column_->setFixedWidth(width);
}

void MainView::ApplyHeadings() {
  // The least width of each grid column that a heading part stands over.
  std::map<std::pair<QGridLayout*, int>, int> least;
  for (const Heading& heading : WindowHeadings()) {
    const tk::Control* label = window_.Find(std::string(heading.label));
    auto* text = label == nullptr ? nullptr : dynamic_cast<TextLabel*>(WidgetOf(*label));
    if (text == nullptr || heading.columns.empty()) continue;
    std::vector<QPointer<QWidget>> columns;
    std::vector<const tk::Control*> controls;
    for (std::string_view name : heading.columns) {
      const tk::Control* column = window_.Find(std::string(name));
      controls.push_back(column);
      columns.emplace_back(column == nullptr ? nullptr : WidgetOf(*column));
    }
    if (heading.ruler) {
      auto* list = qobject_cast<QListWidget*>(columns.front().data());
      if (list == nullptr) continue;
      text->SetRuler(list);
      connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, text,
              [text] { text->update(); });
      continue;
    }
    const auto parts = static_cast<std::size_t>(std::max(heading.parts, 1));
    text->SetHeading(
        std::vector(columns.begin(), columns.begin() + std::min(parts, columns.size())));
    const QStringList words = HeadingParts(FromCp1252(label->Caption()));
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const auto column = controls[i] == nullptr ? entries_.end() : entries_.find(controls[i]);
      if (column == entries_.end() || column->second->grid == nullptr) continue;
      const QString part = static_cast<std::size_t>(words.size()) == parts
                               ? words[static_cast<qsizetype>(i % parts)]
                               : FromCp1252(label->Caption());
      int& width = least[{column->second->grid, column->second->column}];
      width = std::max(width, text->fontMetrics().horizontalAdvance(part) + 2 * kSpacing);
    }
  }
  for (const auto& [cell, width] : least) cell.first->setColumnMinimumWidth(cell.second, width);
}

void MainView::SizeGrid(Entry& entry) {
  auto& table = static_cast<QTableWidget&>(*entry.widget);
  table.resizeColumnsToContents();
  table.resizeRowsToContents();
  // Every column whole, headings included, with room for a number; every row shown.
  const int number = table.fontMetrics().horizontalAdvance(QString::fromLatin1(kNumberRoom));
  int width = 2 * table.frameWidth();
  for (int column = 0; column < table.columnCount(); ++column) {
    table.setColumnWidth(column, std::max(table.columnWidth(column), number));
    width += table.columnWidth(column);
  }
  int height = 2 * table.frameWidth();
  for (int row = 0; row < table.rowCount(); ++row) height += table.rowHeight(row);
  table.setFixedSize(width, height);
  table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  entry.grid_sized = true;
}

void MainView::PlaceOverlaysOn(const tk::Control* base) {
  for (const tk::Control* overlay : overlays_) {
    if (static_cast<const tk::ListBox*>(overlay)->Over().base != base) continue;
    const auto it = entries_.find(overlay);
    if (it != entries_.end()) PlaceOverlay(*it->second);
  }
}

void MainView::PlaceOverlay(Entry& entry) {
  const tk::ListBox::Overlay& over = static_cast<const tk::ListBox&>(*entry.control).Over();
  auto* list = qobject_cast<QListWidget*>(entry.widget.data());
  auto* base = over.base == nullptr ? nullptr : qobject_cast<QListWidget*>(WidgetOf(*over.base));
  if (list == nullptr || base == nullptr || list->parentWidget() != base->viewport()) return;
  // The row it starts on, also past the base's last row.
  QRect row;
  const int rows = base->count();
  if (rows > 0) {
    const int known = std::clamp(over.row, 0, rows - 1);
    row = base->visualItemRect(base->item(known));
    row.translate(0, (over.row - known) * row.height());
  } else {
    row = QRect(0, 0, base->viewport()->width(), base->fontMetrics().height());
  }
  const double cell = kCellUnits * Scale();
  const int left = row.x() + static_cast<int>(over.column * cell);
  // The text's margins inside a row, on both sides of the columns it shows.
  const int margins =
      2 * (base->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, base) + 1);
  const int width = over.columns > 0 ? static_cast<int>(over.columns * cell) + margins
                                     : base->viewport()->width() - left;
  const QRect place(left, row.y(), std::max(width, 1), std::max(list->count(), 1) * row.height());
  if (list->geometry() != place) list->setGeometry(place);
}

}  // namespace vt::gui
