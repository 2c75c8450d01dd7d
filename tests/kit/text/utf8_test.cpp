/*
 * Checks decodeUtf8 against a table of complete, cut and stray byte sequences.
 */
#include "kit/text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesSequencesAndKeepsStrayBytes) {
  struct Case {
    std::string text;
    std::u32string expected;
  } cases[] = {
      {"", U""},
      {"Ace 15", U"Ace 15"},
      {"caf\xc3\xa9", U"caf\u00e9"},
      {"\xe2\x82\xac!", U"\u20ac!"},
      {"\xf0\x9f\x8e\xbe", U"\U0001F3BE"},
      // Latin-1 bytes that are not UTF-8 stand for themselves.
      {"caf\xe9", U"caf\u00e9"},
      {"\xc3", U"\u00c3"},
      {"\xe2\x82", U"\u00e2\u0082"},
      {"\xc3(", U"\u00c3("},
  };
  // The cut sequence E2 82 gives two characters, so a failed sequence must consume one byte, not
  // all it has.
  for (const Case& c : cases) {
    EXPECT_EQ(decodeUtf8(c.text), c.expected) << c.text;
  }
}

}  // namespace
