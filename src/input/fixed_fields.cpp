// Fixed-format fields: divider rows from the marker line and the column-named cutter.
#include "input/fixed_fields.h"

#include <algorithm>

#include "strings/edit.h"

namespace vt {

namespace {
// At most 99 dividers, so a row of 100 entries holds entry 0, the first field's start, plus
// dividers 1 to 99.
constexpr int kMaxDividers = 99;
constexpr std::size_t kListTextLimit = 250;
}  // namespace

// Counts dividers from entry 1 up to the first 0; for example {0, 10, 20, 0, ...} gives 2
// dividers, so 3 fields, and a row with no dividers gives 1.
int FieldCountOfRow(const DividerRow& row) {
  int dividers = 0;
  while (dividers < kMaxDividers && row[static_cast<std::size_t>(dividers) + 1] != 0) ++dividers;
  return dividers + 1;
}

int CutFixedRecord(std::string_view line, const DividerRow& row, std::vector<std::string>& names,
                   std::vector<std::string>& values) {
  // A loaded row may hold negative columns; they count as the start of the line.
  auto column = [&row](std::size_t k) {
    return static_cast<std::size_t>(std::max<int>(row[k], 0));
  };
  const int count = FieldCountOfRow(row);
  for (int i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::size_t start = column(k - 1);
    const bool last = i == count;
    const std::size_t end = last ? line.size() : column(k);
    // A '^' at marker index 9 is stored as 10, so field 1 is [0,10) "Col1_10" and field 2 starts
    // as "Col11_...".
    names[k] = "Col" + std::to_string(start + 1) + "_" + (last ? "End" : std::to_string(end));
    std::string& value = values[k];
    // Past the line's end, or with dividers out of order, the value is empty but the name is still
    // set.
    if (start >= line.size() || end <= start) {
      value.clear();
      continue;
    }
    const std::size_t length = end - start < kFixedValueLimit ? end - start : kFixedValueLimit;
    value.assign(line.substr(start, length));
  }
  return count;
}

int RebuildDividerRow(std::string_view marker, DividerRow& row, std::string& list_text) {
  row.fill(0);
  list_text.clear();
  int count = 1;
  // count starts at 1 for the first field and stops at 100, so row indexes stay within the array.
  for (std::size_t i = 0; i < marker.size() && count <= kMaxDividers; ++i) {
    if (marker[i] != '^') continue;
    // The limit is checked before each entry is added, so the text may pass 250 characters by one
    // entry.
    if (list_text.size() < kListTextLimit) list_text += std::to_string(i + 1) + ",";
    row[static_cast<std::size_t>(count)] = static_cast<std::int16_t>(i + 1);
    ++count;
  }
  if (!list_text.empty()) list_text.pop_back();
  return count;
}

void FillMarkerLine(const DividerRow& row, std::string& marker) {
  marker.assign(marker.size(), ':');
  const int count = FieldCountOfRow(row);
  for (int k = 1; k < count; ++k) {
    // A loaded column below 1 cuts at the start of the line, where no mark can stand.
    const int column = row[static_cast<std::size_t>(k)];
    // Columns past the marker's end get no mark.
    if (column >= 1 && static_cast<std::size_t>(column) <= marker.size())
      marker[static_cast<std::size_t>(column) - 1] = '^';
  }
}

DividerToggle ToggleDivider(std::string& marker, int column, int field_total) {
  if (column < 0 || static_cast<std::size_t>(column) >= marker.size())
    return DividerToggle::kIgnored;
  char& mark = marker[static_cast<std::size_t>(column)];
  if (mark == '^') {
    mark = ':';
    return DividerToggle::kRemoved;
  }
  // A divider can always be removed; a new one is refused once there are 99 fields.
  if (field_total >= 99) return DividerToggle::kRefused;
  mark = '^';
  return field_total >= 98 ? DividerToggle::kAddedAtLimit : DividerToggle::kAdded;
}

std::string RecordView(std::string_view line, int offset, bool mark_tabs) {
  const std::size_t from = offset < 0 ? 0 : static_cast<std::size_t>(offset);
  std::string view(from < line.size() ? line.substr(from, kRecordViewWidth) : std::string_view());
  if (mark_tabs) MarkTabs(view);
  return view;
}

int ScrollOffset(std::size_t line_length, int position, int max) {
  if (max <= 0) return 0;
  // The offset is proportional to the scroll position: length 500, position 50, max 100 gives 250;
  // long long keeps the product from overflowing.
  const long long offset = static_cast<long long>(line_length) * position / max;
  return offset < 0 ? 0 : static_cast<int>(offset);
}

}  // namespace vt
