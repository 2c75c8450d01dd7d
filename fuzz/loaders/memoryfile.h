#pragma once
// A file held in memory (under /dev/shm when the machine has it, the temporary folder
// otherwise), for feeding bytes to loaders that only take a path. The name carries the
// process id, so parallel fuzzing workers never share one; the file goes with the object.
//
//   MemoryFile file("picture.png");
//   file.write(bytes, count);
//   image.loadImage(file.path());

#include <cstddef>
#include <cstdint>
#include <string>

class MemoryFile {
 public:
  explicit MemoryFile(const std::string& name);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  const std::string& path() const { return path_; }
  // Replaces what the file holds.
  void write(const std::uint8_t* data, std::size_t size);

 private:
  std::string path_;
};
