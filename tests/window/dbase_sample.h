// dBase III tables for the window's tests.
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

// A character, a numeric and an integer field; record 2 deleted, two bytes of slack.
inline std::string SmallDbase() {
  std::string bytes =
      DbaseHead({{"NAME", 'C', 6}, {"QTY", 'N', 4}, {"CODE", 'I', 4}}, 3, 1 + 6 + 4 + 4 + 2);
  bytes += std::string(" Ann      7\x01\0\0\0zz", 17);
  bytes += std::string("*Bob     12\xFF\xFF\xFF\xFFzz", 17);
  bytes += std::string(" Cy       3\x02\0\0\0", 15);  // short last record
  return bytes;
}

}  // namespace vt::testing
