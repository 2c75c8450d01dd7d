#pragma once
// One output the game writes (a screenshot, a recording, the settings), made so that a
// failure never costs the player a file. A regular file, or a path where none is yet, is
// written to a temporary beside it and renamed over it only once whole and on disk: until
// then the old file stays exactly as it was, and a failure removes only the temporary. A
// symbolic link is written through (its target is replaced, the link stays). A pipe, a
// character device or a terminal is written straight to, never truncated, never removed.
//
//   std::string reason = ofOutputFile::check("shots/one.png");  // "": it can take an output
//   ofOutputFile out;
//   std::string error;
//   if (!out.open("run.wav", error) || !out.write(bytes.data(), bytes.size()) ||
//       !out.commit(error)) {
//     ofReportOutputFailure("cannot record sound to run.wav: " + error);
//   }
//   // or all at once:
//   ofOutputFile::writeWhole("shot.png", png, error);

#include <cstddef>
#include <string>

class ofOutputFile {
 public:
  // Why path can never take an output (a folder, a folder that is not there, a block
  // device); empty when it can. What only the writing finds out (a full disk, a pipe
  // nobody reads) is left to open and commit.
  static std::string check(const std::string& path);
  // The output at path is this process's standard output (/dev/stdout, or the file it is
  // redirected to).
  static bool isStandardOutput(const std::string& path);
  // Writes the whole output at once; false with the reason.
  static bool writeWhole(const std::string& path, const std::string& bytes, std::string& error);

  ofOutputFile() = default;
  // Abandons an output that was not committed.
  ~ofOutputFile();
  ofOutputFile(const ofOutputFile&) = delete;
  ofOutputFile& operator=(const ofOutputFile&) = delete;

  // Removes what earlier runs that were killed left of outputs to path, then opens the
  // temporary, or the pipe or device itself. False with the reason.
  bool open(const std::string& path, std::string& error);
  bool isOpen() const { return fd_ >= 0; }
  // The file the output ends in: path, or where its symbolic links lead.
  const std::string& target() const { return target_; }
  // Writes go to a regular file, so a header can be written again in place (writeAt).
  bool canSeek() const { return !temporary_.empty(); }
  // Every byte, at the end; false with errno set.
  bool write(const void* data, std::size_t size);
  // Writes over bytes written before, at offset from the start (canSeek only).
  bool writeAt(long long offset, const void* data, std::size_t size);
  // Puts the output in place: the temporary flushed to disk and renamed over the target, the
  // folder flushed; a pipe or device closed. False with the reason; nothing is left open and
  // the temporary is gone either way.
  bool commit(std::string& error);
  // Gives the output up: the temporary goes, the target stays as it was.
  void abandon();

 private:
  int fd_ = -1;
  std::string target_;
  // Empty when writing straight to a pipe or device.
  std::string temporary_;
};
