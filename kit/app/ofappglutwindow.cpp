/*
 * Keeps the display string as given and parses it only when the sample count is asked for.
 */
#include "kit/app/ofappglutwindow.h"

#include <cstdlib>
#include <sstream>

void ofAppGlutWindow::setDisplayString(const std::string& displayString) {
  displayString_ = displayString;
}

int ofAppGlutWindow::getRequestedSamples() const {
  std::istringstream words(displayString_);
  std::string word;
  while (words >> word) {
    if (word.rfind("samples", 0) != 0)
      continue;
    // "samples>=4" gives 4, "samples=0" gives 0 and a bare "samples" counts as 4.
    std::size_t digits = word.find_first_of("0123456789");
    return digits == std::string::npos ? 4 : std::atoi(word.c_str() + digits);
  }
  return 4;
}
