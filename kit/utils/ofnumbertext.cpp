/*
 * Turns numbers into the shortest text that reads back as the same value, and parses such text
 * strictly. One set of routines wraps std::to_chars and std::from_chars, the other builds on
 * snprintf, strtof and strtod; int uses the first, while float and double get theirs at compile
 * time. The portable writer splits a value into Digits once, lays them out in fixed and scientific
 * form, and keeps the shorter.
 */
#include "kit/utils/ofnumbertext.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The significant digits (no point, no trailing zeros) and the decimal exponent of the first.
struct Digits {
  // 0.00125 is held as "125" with exponent -3, and 1500 as "15" with exponent 3.
  std::string digits;
  int exponent = 0;
};

// Adds one digit at a time until the text reads back as value, so 0.1 stops after one. The
// callers' limits, 9 digits for float and 17 for double, are enough for an exact round trip.
Digits shortestDigits(double value, int maxDigits, bool single) {
  char text[64];
  for (int precision = 1; precision <= maxDigits; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
    // A float has to be compared as a float: 0.1f widened to double is not 0.1, so a double
    // comparison would ask for more digits than needed.
    const bool same = single ? std::strtof(text, nullptr) == static_cast<float>(value)
                             : std::strtod(text, nullptr) == value;
    if (same || precision == maxDigits)
      break;
  }
  Digits result;
  const char* mark = std::strchr(text, 'e');
  // Copying digits alone also drops the decimal point, whichever character the locale prints for
  // it.
  for (const char* c = text; c < mark; ++c) {
    if (*c >= '0' && *c <= '9')
      result.digits += *c;
  }
  while (result.digits.size() > 1 && result.digits.back() == '0')
    result.digits.pop_back();
  result.exponent = std::atoi(mark + 1);
  return result;
}

std::string fixedForm(const Digits& d, double value) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  // exponent + 1 digits belong before the point; when there are no more digits than that, nothing
  // follows it, as with "15" and exponent 3.
  if (d.exponent + 1 >= count) {
    // A whole number is written exactly, its digits past the shortest ones too.
    char text[400];
    // The largest double has 309 digits before the point, so the buffer holds any finite value.
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
  }
  return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
         d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

std::string scientificForm(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1)
    text += "." + d.digits.substr(1);
  char exponent[16];
  // At least two exponent digits, as std::to_chars writes them: 5e-07, 1e+100.
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

std::string portableShortest(double value, int maxDigits, bool single) {
  if (std::isnan(value))
    return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value))
    return value < 0 ? "-inf" : "inf";
  // signbit rather than value < 0, so that negative zero becomes "-0".
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0)
    return sign + "0";
  const Digits digits = shortestDigits(std::fabs(value), maxDigits, single);
  const std::string fixed = fixedForm(digits, std::fabs(value));
  // 100000 takes six characters against five for 1e+05; 10000 ties with 1e+04 and stays plain.
  const std::string scientific = scientificForm(digits);
  // The shorter of the two, the plain one on a tie.
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

template <typename T>
std::string standardShortest(T value) {
  char text[64];
  // The shortest text of a double is at most 24 characters, so the conversion cannot run out of
  // room.
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

template <typename T>
bool standardParse(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  T read{};
  auto result = std::from_chars(text.data(), end, read);
  // Text left over after the number counts as failure, and reading into a separate variable leaves
  // value untouched then.
  if (result.ec != std::errc() || result.ptr != end)
    return false;
  value = read;
  return true;
}

}  // namespace

std::string ofPortableShortestText(double value, int maxDigits) {
  // maxDigits also selects the type: up to 9 the digits are checked as a float, above that as a
  // double.
  return portableShortest(value, maxDigits, maxDigits <= 9);
}

bool ofPortableParseNumber(const std::string& text, double& value, bool single) {
  // What std::from_chars takes: an optional '-', then digits, a point, an exponent, or
  // inf / nan; strtod would take spaces, '+' and hexadecimal too.
  const char* begin = text.c_str();
  const char* body = *begin == '-' ? begin + 1 : begin;
  const bool number = (*body >= '0' && *body <= '9') || *body == '.' ||
                      std::strncmp(body, "inf", 3) == 0 || std::strncmp(body, "INF", 3) == 0 ||
                      std::strncmp(body, "nan", 3) == 0 || std::strncmp(body, "NAN", 3) == 0;
  // Tested after the optional minus, so "-0x1p1" is turned down as well.
  if (!number || (body[0] == '0' && (body[1] == 'x' || body[1] == 'X')))
    return false;
  char* stop = nullptr;
  // strtod sets errno on a range error but never clears it, so an older ERANGE would look like a
  // failure here.
  errno = 0;
  // Float text goes straight through strtof, because rounding to double first and then to float
  // can end on a neighbouring float.
  const double read = single ? std::strtof(begin, &stop) : std::strtod(begin, &stop);
  // Measuring against the full size also rejects a null byte inside the text, where strtod stops
  // early. "1e999" is read to its end but fails through ERANGE.
  if (stop != begin + text.size() || errno == ERANGE)
    return false;
  value = read;
  return true;
}

std::string ofShortestText(int value) {
  return standardShortest(value);
}

bool ofParseNumber(const std::string& text, int& value) {
  return standardParse(text, value);
}

// This C++ library has whole numbers only in std::to_chars and std::from_chars.
#ifdef __EMSCRIPTEN__
std::string ofShortestText(double value) {
  return portableShortest(value, 17, false);
}

std::string ofShortestText(float value) {
  return portableShortest(value, 9, true);
}

bool ofParseNumber(const std::string& text, double& value) {
  return ofPortableParseNumber(text, value, false);
}

bool ofParseNumber(const std::string& text, float& value) {
  double read = 0;
  if (!ofPortableParseNumber(text, read, true))
    return false;
  // The value came from strtof, so narrowing it back loses nothing.
  value = static_cast<float>(read);
  return true;
}
#else
std::string ofShortestText(double value) {
  return standardShortest(value);
}

std::string ofShortestText(float value) {
  return standardShortest(value);
}

bool ofParseNumber(const std::string& text, double& value) {
  return standardParse(text, value);
}

bool ofParseNumber(const std::string& text, float& value) {
  return standardParse(text, value);
}
#endif
