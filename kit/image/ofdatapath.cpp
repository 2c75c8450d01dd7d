/*
 * Keeps the data folder's name in one string and puts it before relative paths that do not already
 * begin with it.
 */
#include "kit/image/ofdatapath.h"

#include <filesystem>

namespace {

std::string& root() {
  static std::string current = "data/";
  return current;
}

}  // namespace

void ofSetDataPathRoot(const std::string& newRoot) {
  // The closing slash lets names be appended directly and keeps "data" from matching
  // "database.txt".
  root() = newRoot.empty() || newRoot.back() == '/' ? newRoot : newRoot + '/';
}

const std::string& ofGetDataPathRoot() { return root(); }

std::string ofToDataPath(const std::string& path, bool absolute) {
  std::string result = path;
  bool alreadyThere = !root().empty() && path.compare(0, root().size(), root()) == 0;
  if (!path.empty() && path.front() != '/' && !alreadyThere) result = root() + path;
  if (absolute) result = std::filesystem::absolute(result).lexically_normal().string();
  return result;
}
