/*
 * Keeps one process-wide folder prefix behind a mutex and joins it to relative paths by comparing
 * text alone, without checking that anything exists on disk.
 */
#include "kit/utils/ofdatapath.h"

#include <filesystem>
#include <mutex>

namespace {

std::mutex& rootMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& root() {
  static std::string current = "data/";
  return current;
}

}  // namespace

void ofSetDataPathRoot(const std::string& newRoot) {
  const std::lock_guard<std::mutex> lock(rootMutex());
  // An empty root stays empty, which leaves relative paths unprefixed.
  root() = newRoot.empty() || newRoot.back() == '/' ? newRoot : newRoot + '/';
}

std::string ofGetDataPathRoot() {
  const std::lock_guard<std::mutex> lock(rootMutex());
  return root();
}

std::string ofToDataPath(const std::string& path, bool absolute) {
  const std::string prefix = ofGetDataPathRoot();
  std::string result = path;
  // The prefix's closing slash matters here: "database/x" does not count as being inside "data/".
  bool alreadyThere = !prefix.empty() && path.compare(0, prefix.size(), prefix) == 0;
  if (!path.empty() && path.front() != '/' && !alreadyThere)
    result = prefix + path;
  if (absolute)
    result = std::filesystem::absolute(result).lexically_normal().string();
  return result;
}
