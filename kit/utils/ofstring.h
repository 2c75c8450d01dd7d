#pragma once
// Numbers and values to text and back.
//
//   ofToString(0.5f)        // "0.5"
//   ofToString(3.14159, 2)  // "3.14"
//   ofToInt("42")           // 42; text that is not a number gives 0

#include <iomanip>
#include <sstream>
#include <string>

template <class T>
std::string ofToString(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Fixed-point with precision digits after the point.
template <class T>
std::string ofToString(const T& value, int precision) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(precision) << value;
  return out.str();
}

int ofToInt(const std::string& text);
float ofToFloat(const std::string& text);
double ofToDouble(const std::string& text);
