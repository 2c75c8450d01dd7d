#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with all it holds when the
// object goes. Throws when no folder can be made.
//
//   TemporaryFolder scratch("veltrane-cards");
//   std::ofstream(scratch.Path() / "0.png") << bytes;
//   ofSetDataPathRoot(scratch.Path().string());
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix = "veltrane");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};
