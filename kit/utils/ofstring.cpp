/*
 * Reads numbers out of text through a string stream, giving 0 when no number can be extracted.
 */
#include "kit/utils/ofstring.h"

namespace {

template <class T>
T parse(const std::string& text) {
  std::istringstream in(text);
  T value = 0;
  in >> value;
  // Trailing text is ignored: ofToInt("12px") gives 12. An overflowing number fails, so it gives 0
  // and not the type's limit.
  return in.fail() ? T(0) : value;
}

}  // namespace

int ofToInt(const std::string& text) {
  return parse<int>(text);
}
float ofToFloat(const std::string& text) {
  return parse<float>(text);
}
double ofToDouble(const std::string& text) {
  return parse<double>(text);
}
