/*
 * Makes a uniquely named folder with mkdtemp and removes it with its contents in the destructor.
 */
#include "support/temporaryfolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the six X in place, so pattern holds the folder's real name only once this
  // succeeds.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  }
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code a failed removal is passed over; an exception leaving a destructor would
  // end the program.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}
