/*
 * Holds the portable number writer and reader to the results of std::to_chars and std::from_chars.
 * Writing is compared on a table of edge values and on a seeded sweep, both as double and as
 * float. Reading is compared on whether a text is accepted and, if so, on the value it gives.
 */
#include "kit/utils/ofnumbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// Without a format argument, to_chars gives the shortest text that reads back as the same value.
// It writes no terminator, so the string is built from the start and the returned end.
std::string standardText(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A separate float overload is needed because widening changes the shortest text: 0.1f is "0.1" as
// a float but "0.10000000149011612" as a double.
std::string standardText(float value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The browser build writes settings through the portable path: a file saved there must hold
// the bytes the desktop writes.
struct TextCase {
  const char* name;
  double value;
};

class PortableShortestText : public testing::TestWithParam<TextCase> {};

TEST_P(PortableShortestText, MatchesTheStandardLibrary) {
  const double value = GetParam().value;
  // 17 significant digits are enough to restore any finite double, and 9 any finite float.
  EXPECT_EQ(ofPortableShortestText(value, 17), standardText(value));
  const float single = static_cast<float>(value);
  EXPECT_EQ(ofPortableShortestText(single, 9), standardText(single));
}

INSTANTIATE_TEST_SUITE_P(
    Values, PortableShortestText,
    testing::Values(TextCase{"Zero", 0.0}, TextCase{"NegativeZero", -0.0}, TextCase{"Tenth", 0.1},
                    TextCase{"Third", 1.0 / 3}, TextCase{"Whole", 42},
                    TextCase{"HundredThousand", 1e5}, TextCase{"TenThousand", 1e4},
                    TextCase{"Tie", 1234500000}, TextCase{"Small", 0.00015},
                    TextCase{"Tiny", 1.5e-7}, TextCase{"Large", 1.2345678901234568e20},
                    TextCase{"Negative", -2.75}, TextCase{"Denormal", 4.9e-324},
                    TextCase{"Largest", std::numeric_limits<double>::max()},
                    TextCase{"Infinite", std::numeric_limits<double>::infinity()},
                    TextCase{"NegativeInfinite", -std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Values over every magnitude the sliders and settings could hold, and many beyond.
TEST(PortableShortestText, SeededSweepMatchesTheStandardLibrary) {
  // The constant seed repeats the same values on each run, so a mismatch can be reproduced.
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
    // ASSERT ends the sweep at the first mismatch instead of reporting thousands.
    ASSERT_EQ(ofPortableShortestText(value, 17), standardText(value)) << value;
    const float single = static_cast<float>(value);
    ASSERT_EQ(ofPortableShortestText(single, 9), standardText(single)) << single;
  }
}

struct ParseCase {
  const char* name;
  const char* text;
};

class PortableParseNumber : public testing::TestWithParam<ParseCase> {};

// The portable reader takes the text exactly when std::from_chars does, as the same value.
template <typename T>
void expectAsStandard(const std::string& text) {
  const char* end = text.data() + text.size();
  T standard = -1;
  auto result = std::from_chars(text.data(), end, standard);
  // from_chars succeeds on a leading number, so the end pointer must be checked too: "2x" stops at
  // the x and "0x1p1" after the 0, and both count as rejected.
  const bool accepted = result.ec == std::errc() && result.ptr == end;
  double portable = -1;
  // The last argument asks for float limits when T is float. "1e39" is then out of range, although
  // it is accepted as a double.
  ASSERT_EQ(ofPortableParseNumber(text, portable, sizeof(T) == sizeof(float)), accepted) << text;
  // NaN never equals itself, so for "nan" acceptance is the whole check.
  if (accepted && !std::isnan(standard)) {
    EXPECT_EQ(static_cast<T>(portable), standard) << text;
  }
}

TEST_P(PortableParseNumber, AcceptsWhatTheStandardLibraryAccepts) {
  expectAsStandard<double>(GetParam().text);
  expectAsStandard<float>(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PortableParseNumber,
    testing::Values(ParseCase{"Decimal", "2.5"}, ParseCase{"Negative", "-0.125"},
                    ParseCase{"Exponent", "1e+05"}, ParseCase{"LeadingPoint", ".5"},
                    ParseCase{"Infinite", "inf"}, ParseCase{"NotANumber", "nan"},
                    ParseCase{"Plus", "+2"}, ParseCase{"LeadingSpace", " 2"},
                    ParseCase{"TrailingText", "2x"}, ParseCase{"Hexadecimal", "0x1p1"},
                    ParseCase{"Empty", ""}, ParseCase{"Word", "abc"},
                    ParseCase{"TooLargeForFloat", "1e39"}, ParseCase{"TooLarge", "1e999"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

}  // namespace
