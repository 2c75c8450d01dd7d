#pragma once

#include <string>
#include <vector>

// How many lines each paragraph of a text has, its paragraphs parted by empty lines.
//
//   EXPECT_EQ(ParagraphLengths(lines), (std::vector<int>{3, 2, 1, 1}));
inline std::vector<int> ParagraphLengths(const std::vector<std::string>& lines) {
  std::vector<int> paragraphs(1, 0);
  for (const std::string& line : lines) {
    if (line.empty()) {
      paragraphs.push_back(0);
    } else {
      ++paragraphs.back();
    }
  }
  return paragraphs;
}
