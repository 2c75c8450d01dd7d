// Every output aimed at each kind of thing a path can name: an existing file on a full disk
// or in a read-only folder keeps its bytes, a link to a file is written through and stays a
// link, a pipe with a reader and a device node of the test's own get the output and stay as
// they were (a device that is full, or a pipe whose reader quits, too, though the writing
// fails), standard output carries the output alone, a folder or a path whose folder is missing is
// refused at start-up. Nothing is removed that the run did not make. (A new path on a full disk:
// fulldisk_test.cpp.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "robustness/gamerun.h"
#include "robustness/outputrun.h"
#include "robustness/smalldisk.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

enum class Target {
  kFileOnFullDisk,
  kFileInReadOnlyFolder,
  kLinkToFile,
  kPipeWithReader,
  kPipeWhoseReaderQuits,
  kStandardOutput,
  kDevice,
  kFullDevice,
  kFolder,
  kMissingFolder,
};

struct TargetCase {
  const char* name;
  Output output;
  Target target;
  int status;
  // What the one line says after the path; none when the output is written.
  const char* says;
};

void PrintTo(const TargetCase& row, std::ostream* out) {
  *out << row.name;
}

constexpr const char* kFull = "No space left on device";
constexpr const char* kDenied = "Permission denied";
constexpr const char* kFolder = "it is a folder";
constexpr const char* kNoFolder = "there is no folder";
constexpr const char* kReaderGone = "Broken pipe";

const TargetCase kCases[] = {
    {"ScreenshotOverFileOnFullDisk", Output::kScreenshot, Target::kFileOnFullDisk, 1, kFull},
    {"ScreenshotInReadOnlyFolder", Output::kScreenshot, Target::kFileInReadOnlyFolder, 1, kDenied},
    {"ScreenshotThroughLink", Output::kScreenshot, Target::kLinkToFile, 0, nullptr},
    {"ScreenshotToPipe", Output::kScreenshot, Target::kPipeWithReader, 0, nullptr},
    {"ScreenshotToPipeWhoseReaderQuits", Output::kScreenshot, Target::kPipeWhoseReaderQuits, 1,
     kReaderGone},
    {"ScreenshotToStandardOutput", Output::kScreenshot, Target::kStandardOutput, 0, nullptr},
    {"ScreenshotToDevice", Output::kScreenshot, Target::kDevice, 0, nullptr},
    {"ScreenshotToFullDevice", Output::kScreenshot, Target::kFullDevice, 1, kFull},
    {"ScreenshotToFolder", Output::kScreenshot, Target::kFolder, 2, kFolder},
    {"ScreenshotInMissingFolder", Output::kScreenshot, Target::kMissingFolder, 2, kNoFolder},
    {"SoundOverFileOnFullDisk", Output::kSoundRecording, Target::kFileOnFullDisk, 1, kFull},
    {"SoundInReadOnlyFolder", Output::kSoundRecording, Target::kFileInReadOnlyFolder, 1, kDenied},
    {"SoundThroughLink", Output::kSoundRecording, Target::kLinkToFile, 0, nullptr},
    {"SoundToPipe", Output::kSoundRecording, Target::kPipeWithReader, 0, nullptr},
    {"SoundToPipeWhoseReaderQuits", Output::kSoundRecording, Target::kPipeWhoseReaderQuits, 1,
     kReaderGone},
    {"SoundToStandardOutput", Output::kSoundRecording, Target::kStandardOutput, 0, nullptr},
    {"SoundToDevice", Output::kSoundRecording, Target::kDevice, 0, nullptr},
    {"SoundToFullDevice", Output::kSoundRecording, Target::kFullDevice, 1, kFull},
    {"SoundToFolder", Output::kSoundRecording, Target::kFolder, 2, kFolder},
    {"SoundInMissingFolder", Output::kSoundRecording, Target::kMissingFolder, 2, kNoFolder},
    {"InputOverFileOnFullDisk", Output::kInputRecording, Target::kFileOnFullDisk, 1, kFull},
    {"InputInReadOnlyFolder", Output::kInputRecording, Target::kFileInReadOnlyFolder, 1, kDenied},
    {"InputThroughLink", Output::kInputRecording, Target::kLinkToFile, 0, nullptr},
    {"InputToPipe", Output::kInputRecording, Target::kPipeWithReader, 0, nullptr},
    {"InputToStandardOutput", Output::kInputRecording, Target::kStandardOutput, 0, nullptr},
    {"InputToDevice", Output::kInputRecording, Target::kDevice, 0, nullptr},
    {"InputToFullDevice", Output::kInputRecording, Target::kFullDevice, 1, kFull},
    {"InputToFolder", Output::kInputRecording, Target::kFolder, 2, kFolder},
    {"InputInMissingFolder", Output::kInputRecording, Target::kMissingFolder, 2, kNoFolder},
    // The settings are read before they are saved, so a pipe or a device is refused by the
    // reading (hostilefiles_test.cpp).
    {"SettingsOverFileOnFullDisk", Output::kSettingsSave, Target::kFileOnFullDisk, 1, kFull},
    {"SettingsInReadOnlyFolder", Output::kSettingsSave, Target::kFileInReadOnlyFolder, 1, kDenied},
    {"SettingsThroughLink", Output::kSettingsSave, Target::kLinkToFile, 0, nullptr},
    {"SettingsToFolder", Output::kSettingsSave, Target::kFolder, 2, kFolder},
    {"SettingsInMissingFolder", Output::kSettingsSave, Target::kMissingFolder, 2, kNoFolder},
};

// What each output's bytes begin with.
std::string Signature(Output output) {
  switch (output) {
    case Output::kScreenshot:
      return "\x89PNG";
    case Output::kSoundRecording:
      return "RIFF";
    case Output::kInputRecording:
      return "";
    case Output::kSettingsSave:
      return "<parameters>";
  }
  return "";
}

// A settings file of ours, so that the save replaces it without keeping it aside.
constexpr const char* kOld = "<parameters></parameters>\n";

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads a named pipe to its end, or the first `most` bytes, on a thread of its own, from
// before the game opens it until Finish: the test holds a writer of its own meanwhile, so
// the reader sees no end early.
class PipeReader {
 public:
  PipeReader(const fs::path& pipe, std::size_t most) {
    reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    keeper = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
    fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    thread = std::thread([this, most] {
      char block[65536];
      for (ssize_t n; bytes.size() < most && (n = ::read(reader, block, sizeof block)) > 0;)
        bytes.append(block, std::size_t(n));
      ::close(reader);
    });
  }
  ~PipeReader() { Finish(); }
  const std::string& Finish() {
    if (thread.joinable()) {
      ::close(keeper);
      thread.join();
    }
    return bytes;
  }

 private:
  int reader = -1;
  int keeper = -1;
  std::string bytes;
  std::thread thread;
};

class OutputTarget : public ::testing::TestWithParam<TargetCase> {
 protected:
  TemporaryFolder scratch{"veltrane-targets"};
  const fs::path folder = scratch.Path();
};

TEST_P(OutputTarget, WritesWhatItCanAndLeavesEverythingElseAsItWas) {
  const TargetCase& row = GetParam();
  const std::string name = row.output == Output::kSettingsSave ? "settings.xml" : "out";
  fs::path named = folder / name;
  fs::path file = named;
  std::unique_ptr<SmallDisk> disk;
  std::unique_ptr<PipeReader> reader;
  GameRun run(folder);
  switch (row.target) {
    case Target::kFileOnFullDisk:
      // Room for the old file only.
      disk = std::make_unique<SmallDisk>(folder / "disk", 4096);
      if (!disk->Mounted())
        GTEST_SKIP() << disk->Why();
      named = file = folder / "disk" / name;
      std::ofstream(file) << kOld;
      ASSERT_EQ(Bytes(file), kOld);
      break;
    case Target::kFileInReadOnlyFolder: {
      // As another user: root writes through any permission bits.
      fs::permissions(folder, fs::perms(0755));
      fs::create_directories(folder / "home");
      fs::permissions(folder / "home", fs::perms::all);
      fs::copy(VELTRANE_DATA_DIR, folder / "data", fs::copy_options::recursive);
      run.AsNobody().Environment("HOME", (folder / "home").string());
      named = file = folder / "locked" / name;
      fs::create_directories(file.parent_path());
      std::ofstream(file) << kOld;
      fs::permissions(file, fs::perms(0666));
      fs::permissions(file.parent_path(), fs::perms(0555));
      break;
    }
    case Target::kLinkToFile:
      file = folder / "target";
      std::ofstream(file) << kOld;
      fs::permissions(file, fs::perms(0600));
      named = folder / "link";
      fs::create_symlink("target", named);
      break;
    case Target::kPipeWithReader:
    case Target::kPipeWhoseReaderQuits:
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
      reader = std::make_unique<PipeReader>(
          file, row.target == Target::kPipeWithReader ? std::string::npos : 4096);
      break;
    case Target::kStandardOutput:
      // As /dev/stdout, but a link of the test's own.
      file = folder / "stdout";
      fs::create_symlink("/proc/self/fd/1", file);
      named = file;
      break;
    case Target::kDevice:
    case Target::kFullDevice:
      // The numbers of the device that takes everything, or the one that is always full, as
      // a node of the test's own.
      if (mknod(file.c_str(), S_IFCHR | 0600,
                row.target == Target::kDevice ? makedev(1, 3) : makedev(1, 7)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
      }
      break;
    case Target::kFolder:
      fs::create_directories(file / "inside");
      break;
    case Target::kMissingFolder:
      named = file = folder / "missing" / name;
      break;
  }
  struct stat was {};
  const bool existed = lstat(file.c_str(), &was) == 0;
  std::vector<std::string> arguments = OutputArguments(row.output, named, folder);
  if (row.target == Target::kFileInReadOnlyFolder)
    arguments.insert(arguments.end(), {"--data", (folder / "data").string()});

  const GameRun::Result result = run.Play(arguments);

  EXPECT_EQ(result.status, row.status) << result.Describe();
  if (row.says == nullptr) {
    EXPECT_TRUE(result.messages.empty()) << result.Describe();
  } else {
    ASSERT_EQ(result.messages.size(), 1u) << result.Describe();
    EXPECT_NE(result.messages[0].find(named.string()), std::string::npos) << result.messages[0];
    EXPECT_NE(result.messages[0].find(row.says), std::string::npos) << result.messages[0];
  }
  if (row.status != 2) {
    ASSERT_FALSE(result.trace.empty()) << result.Describe();
    EXPECT_EQ(result.trace.back(), "exit frame 60") << "the game played on";
  }
  struct stat is {};
  EXPECT_EQ(lstat(file.c_str(), &is) == 0, existed) << "made or removed";
  EXPECT_EQ(is.st_mode, was.st_mode) << "the kind and the mode stay";
  EXPECT_EQ(is.st_rdev, was.st_rdev);
  switch (row.target) {
    case Target::kFileOnFullDisk:
    case Target::kFileInReadOnlyFolder:
      EXPECT_EQ(Bytes(file), kOld);
      break;
    case Target::kLinkToFile: {
      EXPECT_TRUE(fs::is_symlink(named));
      const std::string bytes = Bytes(file);
      EXPECT_NE(bytes, kOld);
      EXPECT_EQ(bytes.rfind(Signature(row.output), 0), 0u) << bytes.substr(0, 16);
      break;
    }
    case Target::kPipeWithReader:
    case Target::kPipeWhoseReaderQuits: {
      const std::string bytes = reader->Finish();
      EXPECT_FALSE(bytes.empty());
      EXPECT_EQ(bytes.rfind(Signature(row.output), 0), 0u) << bytes.substr(0, 16);
      break;
    }
    case Target::kFolder:
      EXPECT_TRUE(fs::is_directory(file / "inside"));
      break;
    case Target::kMissingFolder:
      EXPECT_FALSE(fs::exists(file.parent_path()));
      break;
    case Target::kStandardOutput:
      // The output has standard output to itself: the game's own lines would break it.
      EXPECT_TRUE(fs::is_symlink(file));
      EXPECT_EQ(result.out.rfind(Signature(row.output), 0), 0u) << result.out.substr(0, 16);
      EXPECT_EQ(result.out.find("Playing "), std::string::npos);
      break;
    case Target::kDevice:
    case Target::kFullDevice:
      break;
  }
  // No temporary is left anywhere.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OutputTarget, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TargetCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
