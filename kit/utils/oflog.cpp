#include "kit/utils/oflog.h"

#include <cstdarg>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// text with its control bytes as \xNN, cut after `most` characters with "...".
std::string Escape(const std::string& text, std::size_t most) {
  std::string escaped;
  std::size_t shown = 0;
  for (const char byte : text) {
    const unsigned char c = static_cast<unsigned char>(byte);
    // A UTF-8 letter's continuation bytes stay with it.
    const bool continuation = (c & 0xc0) == 0x80;
    if (shown == most && !continuation)
      return escaped + "...";
    if (c < 0x20 || c == 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      escaped += code;
    } else {
      escaped += byte;
    }
    if (!continuation)
      ++shown;
  }
  return escaped;
}

}  // namespace

void ofLogLine(const std::string& module, const std::string& message) {
  // One write per line, so that lines from several threads do not interleave.
  const std::string line = "veltrane: " + module + ": " +
                           Escape(message, std::numeric_limits<std::size_t>::max()) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void ofLogLinef(const char* module, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::vector<char> text(length > 0 ? length + 1 : 1, '\0');
  if (length > 0)
    std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  ofLogLine(module, text.data());
}

std::string ofQuoteForMessage(const std::string& text) {
  return Escape(text, 80);
}
