/*
 * Tests ofOutputFile on a real folder: open, write and commit must put the output at the named
 * path, while an output given up or a failed commit must leave the folder as it was. The
 * parameterised tests run the same sequence on new paths, files, links, a pipe and a device.
 * Directory listings taken before and after reveal leftover temporaries. Further tests cover the
 * early path check, a pipe without a reader and the clearing of old temporaries.
 */
#include "kit/utils/ofoutputfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

enum class Target { kNewPath, kFile, kLinkToFile, kDanglingLink, kPipeWithReader, kDevice };

struct OutputCase {
  const char* name;
  Target target;
  // The output goes through a temporary that is renamed over the file.
  bool seekable;
};

void PrintTo(const OutputCase& row, std::ostream* out) {
  *out << row.name;
}

const OutputCase kCases[] = {
    {"NewPath", Target::kNewPath, true},
    {"ExistingFile", Target::kFile, true},
    {"LinkToFile", Target::kLinkToFile, true},
    {"DanglingLink", Target::kDanglingLink, true},
    {"PipeWithReader", Target::kPipeWithReader, false},
    {"Device", Target::kDevice, false},
};

// A file that cannot be opened reads as an empty string, so comparing with "old" or "new" also
// proves that it exists.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class OutputFileTest : public ::testing::Test {
 protected:
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }
  void Write(const fs::path& path, const std::string& bytes, fs::perms perms) {
    // The unnamed stream closes at the end of this statement, before the permissions are narrowed.
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, perms);
  }

  // Members are initialised in declaration order: folder needs scratch, and file needs folder.
  TemporaryFolder scratch{"veltrane-output"};
  const fs::path folder = scratch.Path();
  const fs::path file = folder / "shot.png";
  const fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
};

class OutputTargets : public OutputFileTest, public ::testing::WithParamInterface<OutputCase> {
 protected:
  // Makes the row's target; the output is named by the returned path.
  fs::path Make(int& reader) {
    switch (GetParam().target) {
      case Target::kNewPath:
        return file;
      case Target::kFile:
        Write(file, "old", kOwnerOnly);
        return file;
      case Target::kLinkToFile:
        Write(file, "old", kOwnerOnly);
        // The relative target is resolved from the link's own folder, so the link leads to file.
        // The dangling case makes the same link without creating that file.
        fs::create_symlink("shot.png", folder / "link.png");
        return folder / "link.png";
      case Target::kDanglingLink:
        fs::create_symlink("shot.png", folder / "link.png");
        return folder / "link.png";
      case Target::kPipeWithReader:
        EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
        // O_NONBLOCK lets the read end open while there is no writer yet. It has to be open before
        // the output is, since a pipe without a reader is refused.
        reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
        return file;
      case Target::kDevice:
        // The null device's numbers, as a node of the test's own.
        if (mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
          return {};
        return file;
    }
    return {};
  }
};

TEST_P(OutputTargets, CommitPutsTheOutputInPlaceAndKeepsWhatItWritesThrough) {
  const OutputCase& row = GetParam();
  int reader = -1;
  const fs::path named = Make(reader);
  if (named.empty())
    GTEST_SKIP() << "making a device node needs root";
  // Taken after Make, so the listing already holds the target or link that the row created.
  const std::set<std::string> before = Names();
  struct stat was {};
  // lstat looks at the link itself, not at what it leads to. For a new path it fails and leaves
  // the zeroed struct, which is why the type check below names S_IFREG for that row.
  lstat(named.c_str(), &was);

  ofOutputFile out;
  std::string error;
  ASSERT_TRUE(out.open(named.string(), error)) << error;
  EXPECT_EQ(out.canSeek(), row.seekable);
  // A file can be written over in place, as a header is once its sizes are known.
  ASSERT_TRUE(out.write(row.seekable ? "nex" : "new", 3));
  // Overwriting the byte at offset 2 turns "nex" into "new"; targets that cannot seek were given
  // "new" directly.
  if (row.seekable)
    ASSERT_TRUE(out.writeAt(2, "w", 1));
  ASSERT_TRUE(out.commit(error)) << error;

  std::set<std::string> expected = before;
  // Adds shot.png for the new path and the dangling link; in the other rows it is already in the
  // set.
  expected.insert(file.filename().string());
  EXPECT_EQ(Names(), expected) << "no temporary is left";
  struct stat is {};
  ASSERT_EQ(lstat(named.c_str(), &is), 0);
  EXPECT_EQ(is.st_mode & S_IFMT, row.target == Target::kNewPath ? S_IFREG : was.st_mode & S_IFMT)
      << "a link stays a link, a pipe a pipe, a device a device";
  switch (row.target) {
    case Target::kNewPath:
    case Target::kDanglingLink: {
      // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask
      // of 077 the expected mode is 0644 & ~077 = 0600.
      const mode_t mask = umask(0);
      umask(mask);
      EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644 & ~mask));
      EXPECT_EQ(Bytes(file), "new");
      break;
    }
    case Target::kFile:
    case Target::kLinkToFile:
      // fs::status follows links, so for the link row this is the mode of the file behind it.
      EXPECT_EQ(fs::status(file).permissions(), kOwnerOnly) << "the old file's mode";
      EXPECT_EQ(Bytes(file), "new");
      break;
    case Target::kPipeWithReader: {
      // The zeroed buffer is longer than the three bytes expected, so the text stays terminated.
      char got[8] = {};
      EXPECT_EQ(::read(reader, got, sizeof got), 3);
      EXPECT_EQ(std::string(got), "new");
      ::close(reader);
      break;
    }
    case Target::kDevice:
      // The null device keeps no bytes to compare, so its unchanged device number shows that the
      // node was not replaced.
      EXPECT_EQ(is.st_rdev, was.st_rdev);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OutputTargets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                           return std::string(info.param.name);
                         });

// A failure at any point leaves the old file byte for byte, or no file where there was none,
// and no temporary.
TEST_F(OutputFileTest, AFailureLeavesTheTargetAsItWas) {
  Write(file, "old", kOwnerOnly);
  const fs::path fresh = folder / "fresh.png";
  // Runs once with an existing target and once with a path where nothing exists.
  for (const fs::path& path : {file, fresh}) {
    const std::set<std::string> before = Names();
    {
      // Leaves its scope without a commit, so the destructor has to remove the temporary.
      ofOutputFile abandoned;
      std::string error;
      ASSERT_TRUE(abandoned.open(path.string(), error)) << error;
      ASSERT_TRUE(abandoned.write("new", 3));
    }
    EXPECT_EQ(Names(), before) << path << ": given up when it goes";

    ofOutputFile out;
    std::string error;
    ASSERT_TRUE(out.open(path.string(), error)) << error;
    ASSERT_TRUE(out.write("new", 3));
    // Something else takes the path meanwhile: the rename fails, and the folder stays.
    const bool existed = fs::exists(path);
    if (existed)
      fs::rename(path, folder / "aside");
    // A file cannot be renamed over a directory, so the commit has to fail here.
    fs::create_directories(path / "inside");
    EXPECT_FALSE(out.commit(error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(path / "inside"));
    // The folder must go before the old file can return to its name; after that the listing can be
    // compared with the first one.
    fs::remove_all(path);
    if (existed)
      fs::rename(folder / "aside", path);
    EXPECT_EQ(Names(), before) << path << ": only the temporary went";
  }
  EXPECT_EQ(Bytes(file), "old");
}

TEST_F(OutputFileTest, PathsThatCanNeverTakeAnOutputAreToldAtOnce) {
  Write(file, "old", kOwnerOnly);
  fs::create_symlink("shot.png", folder / "link.png");
  fs::create_symlink(".", folder / "here");
  // This link names itself, so following it never arrives at a file.
  fs::create_symlink("loop", folder / "loop");
  struct Case {
    fs::path path;
    const char* says;
  } cases[] = {
      {file, ""},
      {folder / "new.png", ""},
      {folder / "link.png", ""},
      {folder, "it is a folder"},
      {folder / "here", "it is a folder"},
      {folder / "missing" / "shot.png", "there is no folder"},
      {file / "shot.png", "there is no folder"},
      {folder / "loop", "symbolic links"},
  };
  for (const Case& test : cases) {
    const std::string reason = ofOutputFile::check(test.path.string());
    // An empty expectation means that the path must be accepted; other rows need just a part of
    // the reason to match.
    if (test.says[0] == 0)
      EXPECT_EQ(reason, "") << test.path;
    else
      EXPECT_NE(reason.find(test.says), std::string::npos) << test.path << ": " << reason;
  }
  EXPECT_EQ(Bytes(file), "old");
}

// A pipe nobody reads is refused, not waited on for good.
TEST_F(OutputFileTest, APipeWithoutAReaderIsRefused) {
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  ofOutputFile out;
  std::string error;
  EXPECT_FALSE(out.open(file.string(), error));
  EXPECT_EQ(error, "no program reads from it");
  // A refused pipe must still be there as a pipe, not removed or replaced by a file.
  EXPECT_EQ(fs::status(file).type(), fs::file_type::fifo);
}

// What a run that was killed left behind goes at the next output to the same path; a
// temporary of a process still running stays.
TEST_F(OutputFileTest, TemporariesOfKilledRunsGo) {
  // The number in the name is the process id of the run that made it. This one is above the
  // highest id Linux hands out, so no such process can exist.
  const fs::path stale = folder / ".shot.png.tmp-999999999-AbCdEf";
  // The parent process stands in for another run that is still alive.
  const fs::path running = folder / (".shot.png.tmp-" + std::to_string(getppid()) + "-AbCdEf");
  // Its process is gone as well, but it belongs to a different output name, so writing shot.png
  // must leave it alone.
  const fs::path other = folder / ".other.png.tmp-999999999-AbCdEf";
  for (const fs::path& path : {stale, running, other})
    Write(path, "half", kOwnerOnly);
  std::string error;
  ASSERT_TRUE(ofOutputFile::writeWhole(file.string(), "new", error)) << error;
  EXPECT_EQ(Names(), (std::set<std::string>{"shot.png", running.filename().string(),
                                            other.filename().string()}));
}

}  // namespace
