#pragma once
// A small tmpfs of the test's own, mounted on a folder and filled until only `room` bytes
// are left (by one file, "filler"), so that outputs there meet a full disk. Mounting needs
// the right to (root, as in CI); Mounted says whether it is there, Why says why not.
//
//   SmallDisk disk(folder / "disk", 32768);
//   if (!disk.Mounted()) GTEST_SKIP() << disk.Why();

#include <cstdint>
#include <filesystem>
#include <string>

class SmallDisk {
 public:
  SmallDisk(std::filesystem::path folder, std::uintmax_t room);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted; }
  const std::string& Why() const { return why; }

 private:
  std::filesystem::path folder;
  bool mounted = false;
  std::string why;
};
