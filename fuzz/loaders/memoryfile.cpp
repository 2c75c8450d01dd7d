/*
 * Gives fuzz input a path, for loaders that only open files: the constructor just settles the
 * name, write creates or replaces the file, and the destructor removes it.
 */
#include "fuzz/loaders/memoryfile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path Folder() {
  std::error_code ignored;
  if (std::filesystem::is_directory("/dev/shm", ignored))
    return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

}  // namespace

MemoryFile::MemoryFile(const std::string& name)
    : path_((Folder() / ("veltrane-fuzz-" + std::to_string(::getpid()) + "-" + name)).string()) {}

MemoryFile::~MemoryFile() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void MemoryFile::write(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path_.c_str(), "wb");
  if (file == nullptr) {
    std::perror(path_.c_str());
    std::abort();
  }
  // Opening with "wb" has already emptied the file, so an empty input needs no write.
  if (size > 0)
    std::fwrite(data, 1, size, file);
  std::fclose(file);
}
