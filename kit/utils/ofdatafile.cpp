#include "kit/utils/ofdatafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string Megabytes(long long bytes) {
  return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB";
}

}  // namespace

int ofOpenDataFile(const std::string& path, long long maxBytes, long long& size,
                   std::string& error) {
  size = 0;
  // Non-blocking, so that opening a named pipe does not wait for a writer; the check below
  // refuses it before anything is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    error = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? "it is a folder, not a file" : "not a regular file";
  } else if (status.st_size > maxBytes) {
    error = "larger than " + Megabytes(maxBytes);
  } else {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = status.st_size;
    return fd;
  }
  ::close(fd);
  return -1;
}

bool ofReadDataFile(const std::string& path, long long maxBytes, std::string& bytes,
                    std::string& error) {
  bytes.clear();
  long long size = 0;
  const int fd = ofOpenDataFile(path, maxBytes, size, error);
  if (fd < 0)
    return false;
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  bool failed = false;
  // One byte more than the size, so that a file that grows while it is read is not taken
  // past its cap.
  char extra = 0;
  while (true) {
    char* into = got < bytes.size() ? &bytes[got] : &extra;
    const std::size_t want = got < bytes.size() ? bytes.size() - got : 1;
    const ssize_t n = ::read(fd, into, want);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      error = std::strerror(errno);
      failed = true;
      break;
    }
    if (n == 0)
      break;
    if (got >= bytes.size()) {
      error = "it grew while it was read";
      failed = true;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (failed) {
    bytes.clear();
    return false;
  }
  bytes.resize(got);
  return true;
}
