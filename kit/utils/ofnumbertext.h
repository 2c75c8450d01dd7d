#pragma once
// Floating-point numbers to their shortest text and back, the same bytes on every build: the
// settings file and the sliders write and read them. The standard library's std::to_chars and
// std::from_chars where it has them for floating point; a portable equivalent (through
// printf and strtod, which every C library has) where it does not, as in the browser build.
//
//   ofShortestText(0.1)                  // "0.1"; 1e+05 for 100000, as std::to_chars
//   float value;
//   ofParseNumber("2.5", value)          // true; "+2", " 2", "0x1p1" or "2x" give false

#include <string>

std::string ofShortestText(double value);
std::string ofShortestText(float value);
std::string ofShortestText(int value);
// The whole text must be the number, in the form std::from_chars reads (no sign '+', no
// spaces, no hexadecimal); false, value unchanged, otherwise or when it does not fit.
bool ofParseNumber(const std::string& text, double& value);
bool ofParseNumber(const std::string& text, float& value);
bool ofParseNumber(const std::string& text, int& value);

// The portable equivalents themselves, so that they are checked against the standard
// library's wherever it has both.
std::string ofPortableShortestText(double value, int maxDigits);
bool ofPortableParseNumber(const std::string& text, double& value, bool single);
