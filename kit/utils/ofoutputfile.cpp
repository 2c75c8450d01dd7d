#include "kit/utils/ofoutputfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/utils/oflog.h"

namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

enum class Kind { kNew, kRegular, kStream };

struct Target {
  Kind kind = Kind::kNew;
  std::string path;
  mode_t mode = 0;
  // A descriptor of this process the path names, or -1.
  int descriptor = -1;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// /dev/stdout, /dev/fd/N and /proc/self/fd/N name a descriptor a process holds already:
// what they lead to is written as it is, whatever it is, and through the descriptor itself
// when it is this process's, so that a file opened for appending is appended to.
bool NamesADescriptor(const std::string& link, int& descriptor) {
  char folder[PATH_MAX];
  if (realpath(FolderOf(link).c_str(), folder) == nullptr ||
      std::strncmp(folder, "/proc/", 6) != 0) {
    return false;
  }
  const std::string own = "/proc/" + std::to_string(getpid()) + "/fd";
  const std::string name = NameOf(link);
  char* end = nullptr;
  const long number = std::strtol(name.c_str(), &end, 10);
  descriptor = own == folder && !name.empty() && *end == 0 ? int(number) : -1;
  return true;
}

bool Classify(const std::string& path, const struct stat& status, bool asStream, Target& target,
              std::string& error) {
  if (S_ISDIR(status.st_mode)) {
    error = "it is a folder";
    return false;
  }
  if (S_ISREG(status.st_mode) && !asStream) {
    target = {Kind::kRegular, path, mode_t(status.st_mode & 07777), -1};
    return true;
  }
  if (S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
    target = {Kind::kStream, path, 0, target.descriptor};
    return true;
  }
  error = "it is not a file, a pipe or a character device";
  return false;
}

// Follows path's symbolic links to the file the output ends in, and says what it is.
bool Resolve(const std::string& path, Target& target, std::string& error) {
  std::string at = path;
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    struct stat status {};
    if (lstat(at.c_str(), &status) != 0) {
      if (errno != ENOENT && errno != ENOTDIR) {
        error = std::strerror(errno);
        return false;
      }
      struct stat folder {};
      const std::string parent = FolderOf(at);
      if (stat(parent.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        error = "there is no folder " + ofQuoteForMessage(parent);
        return false;
      }
      target = {Kind::kNew, at, 0, -1};
      return true;
    }
    if (!S_ISLNK(status.st_mode))
      return Classify(at, status, false, target, error);
    int descriptor = -1;
    if (NamesADescriptor(at, descriptor)) {
      if (stat(at.c_str(), &status) != 0) {
        error = std::strerror(errno);
        return false;
      }
      target.descriptor = descriptor;
      return Classify(at, status, true, target, error);
    }
    char link[PATH_MAX];
    const ssize_t length = readlink(at.c_str(), link, sizeof link);
    if (length < 0 || length == ssize_t(sizeof link)) {
      error = std::strerror(length < 0 ? errno : ENAMETOOLONG);
      return false;
    }
    const std::string leads(link, std::size_t(length));
    at = leads.front() == '/' ? leads : FolderOf(at) + "/" + leads;
  }
  error = std::strerror(ELOOP);
  return false;
}

// Temporaries are named .NAME.tmp-PID-XXXXXX beside the target: hidden, and known by their
// process being gone once a run that wrote one was killed.
std::string TemporaryPrefix(const std::string& target) {
  return "." + NameOf(target) + ".tmp-";
}

// Removes the temporaries of outputs to target whose process has ended. Another game writing
// there at the same moment keeps its own.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(target);
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr)
    return;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0)
      continue;
    const char* digits = name.c_str() + prefix.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || std::strlen(end + 1) != 6)
      continue;
    const bool gone = kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    struct stat status {};
    const std::string file = folder + "/" + name;
    if (gone && lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == geteuid()) {
      ::unlink(file.c_str());
    }
  }
  closedir(listing);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0644 & ~mask;
}

// Once the rename is flushed with its folder, a crash leaves the old file or the new one.
void FlushFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::string ofOutputFile::check(const std::string& path) {
  Target target;
  std::string error;
  Resolve(path, target, error);
  return error;
}

bool ofOutputFile::isStandardOutput(const std::string& path) {
  struct stat output {
  }, standard{};
  return stat(path.c_str(), &output) == 0 && fstat(STDOUT_FILENO, &standard) == 0 &&
         output.st_dev == standard.st_dev && output.st_ino == standard.st_ino;
}

bool ofOutputFile::writeWhole(const std::string& path, const std::string& bytes,
                              std::string& error) {
  ofOutputFile out;
  if (!out.open(path, error))
    return false;
  if (!out.write(bytes.data(), bytes.size())) {
    error = std::strerror(errno);
    return false;
  }
  return out.commit(error);
}

ofOutputFile::~ofOutputFile() {
  abandon();
}

bool ofOutputFile::open(const std::string& path, std::string& error) {
  abandon();
  Target target;
  if (!Resolve(path, target, error))
    return false;
  if (target.kind == Kind::kStream && target.descriptor >= 0) {
    fd_ = fcntl(target.descriptor, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) {
      error = std::strerror(errno);
      return false;
    }
    target_ = target.path;
    return true;
  }
  if (target.kind == Kind::kStream) {
    // Not waiting for a reader: a pipe nobody reads would hold the game up for good.
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
      error = errno == ENXIO ? "no program reads from it" : std::strerror(errno);
      return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    target_ = target.path;
    return true;
  }
  RemoveStaleTemporaries(target.path);
  std::string temporary = FolderOf(target.path) + "/" + TemporaryPrefix(target.path) +
                          std::to_string(getpid()) + "-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  if (fchmod(fd, target.kind == Kind::kRegular ? target.mode : NewFileMode()) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  fd_ = fd;
  target_ = target.path;
  temporary_ = temporary;
  return true;
}

bool ofOutputFile::write(const void* data, std::size_t size) {
  const char* from = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd_, from, size);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    from += written;
    size -= std::size_t(written);
  }
  return true;
}

bool ofOutputFile::writeAt(long long offset, const void* data, std::size_t size) {
  const char* from = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::pwrite(fd_, from, size, off_t(offset));
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    from += written;
    offset += written;
    size -= std::size_t(written);
  }
  return true;
}

bool ofOutputFile::commit(std::string& error) {
  if (fd_ < 0) {
    error = std::strerror(EBADF);
    abandon();
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  // A device cannot be flushed to disk, and a pipe has no disk.
  bool done = temporary_.empty() || fsync(fd) == 0;
  int failure = errno;
  if (::close(fd) != 0 && done) {
    done = false;
    failure = errno;
  }
  if (done && !temporary_.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    done = false;
    failure = errno;
  }
  if (!done) {
    error = std::strerror(failure);
    abandon();
    return false;
  }
  if (!temporary_.empty())
    FlushFolder(target_);
  temporary_.clear();
  return true;
}

void ofOutputFile::abandon() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty())
    ::unlink(temporary_.c_str());
  temporary_.clear();
}
