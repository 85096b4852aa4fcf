// dBase III tables for the window's tests: a header with its field descriptors, and a small
// table with a deleted record, slack after the fields and a short last record.
#pragma once

#include <string>
#include <vector>

namespace vt::testing {

struct DbaseColumn {
  std::string name;
  char type;
  int length;
};

// The header of a dBase III table last updated on 4 March 2024, with its field descriptors.
inline std::string DbaseHead(const std::vector<DbaseColumn>& columns, int records,
                             int record_length) {
  std::string bytes(32, '\0');
  bytes[0] = 3;
  bytes[1] = 124;
  bytes[2] = 3;
  bytes[3] = 4;
  bytes[4] = static_cast<char>(records);
  const int header = 32 + 32 * static_cast<int>(columns.size()) + 1;
  bytes[8] = static_cast<char>(header & 0xFF);
  bytes[9] = static_cast<char>(header >> 8);
  bytes[10] = static_cast<char>(record_length & 0xFF);
  bytes[11] = static_cast<char>(record_length >> 8);
  for (const DbaseColumn& c : columns) {
    std::string d(32, '\0');
    d.replace(0, c.name.size(), c.name);
    d[11] = c.type;
    d[16] = static_cast<char>(c.length);
    bytes += d;
  }
  return bytes + '\r';
}

// A dBase III table with a character, a numeric and an integer field, the second record
// flagged deleted and two bytes of slack after the fields.
inline std::string SmallDbase() {
  std::string bytes =
      DbaseHead({{"NAME", 'C', 6}, {"QTY", 'N', 4}, {"CODE", 'I', 4}}, 3, 1 + 6 + 4 + 4 + 2);
  bytes += std::string(" Ann      7\x01\0\0\0zz", 17);
  bytes += std::string("*Bob     12\xFF\xFF\xFF\xFFzz", 17);
  bytes += std::string(" Cy       3\x02\0\0\0", 15);  // short last record
  return bytes;
}

}  // namespace vt::testing
