#include "kit/utils/oflog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void ofLogLine(const std::string& module, const std::string& message) {
  // One write per line, so that lines from several threads do not interleave.
  const std::string line = "veltrane: " + module + ": " + message + "\n";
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
