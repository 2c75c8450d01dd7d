/*
 * Runs the real frame loop with a small app that writes down its callbacks, then compares the
 * journal with the expected order. A test fills in options_, opens the window, which hands those
 * options over, and gives the app to ofRunApp, which blocks until the loop ends. The app is
 * deleted before ofRunApp returns, so results have to live in the test or in files. Tests needing
 * a window are skipped without a display; the last one takes the display away on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kit/app/ofappstate.h"
#include "kit/image/ofimagecodec.h"
#include "kit/of.h"

namespace {

namespace fs = std::filesystem;
using Journal = std::vector<std::string>;

// Tags an entry with the frame in progress, as in "update @1", so the journal shows the frame as
// well as the order.
std::string at(const std::string& what) { return what + " @" + std::to_string(ofGetFrameNum()); }

// Holds the journal by reference, since the destructor's entry is read after the app is gone.
// onUpdate and onDraw let a test act inside a frame, after the callback's own entry; left empty,
// they are skipped.
class JournalApp : public ofBaseApp {
 public:
  explicit JournalApp(Journal& journal) : journal_(journal) {}
  ~JournalApp() override { journal_.push_back("deleted"); }

  void setup() override { journal_.push_back("setup"); }
  void update() override {
    journal_.push_back(at("update"));
    if (onUpdate) onUpdate();
  }
  void draw() override {
    journal_.push_back(at("draw"));
    if (onDraw) onDraw();
  }
  void exit() override { journal_.push_back("exit"); }
  void keyPressed(int key) override { journal_.push_back(at("press " + std::to_string(key))); }
  void keyReleased(int key) override { journal_.push_back(at("release " + std::to_string(key))); }
  void mouseDragged(int x, int y, int button) override {
    journal_.push_back(at("drag " + std::to_string(x) + " " + std::to_string(y) + " " +
                          std::to_string(button)));
  }
  void mousePressed(int x, int y, int button) override {
    journal_.push_back(at("mouse " + std::to_string(x) + " " + std::to_string(y) + " " +
                          std::to_string(button)));
  }

  std::function<void()> onUpdate;
  std::function<void()> onDraw;

 private:
  Journal& journal_;
};

struct UpdateListener {
  Journal* journal;
  void onUpdate(ofEventArgs&) { journal->push_back(at("event")); }
};

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run side by side out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("kit_loop_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    options_.fixedClock = true;
    options_.uncapped = true;
  }
  void TearDown() override {
    ofSetRunOptions(ofRunOptions());
    fs::remove_all(dir_);
  }

  // Opens the window with the options set up so far; false skips the test.
  bool open() {
    ofSetRunOptions(options_);
    ofAppGlutWindow window;
    return ofSetupOpenGL(&window, 256, 160, OF_WINDOW);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::vector<std::string> readLines(const std::string& name) const {
    std::ifstream in(path(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir_;
  ofRunOptions options_;
  Journal journal_;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper method the
// test body would carry on. Options must be set before this line, as open() passes them on.
#define OPEN_OR_SKIP() \
  if (!open()) GTEST_SKIP() << "no display: run under xvfb-run"

TEST_F(FrameLoop, EachFrameDeliversEventsThenUpdatesThenDraws) {
  options_.maxFrames = 2;
  OPEN_OR_SKIP();
  UpdateListener listener{&journal_};
  ofAddListener(ofEvents().update, &listener, &UpdateListener::onUpdate);
  ofInjectKey('r', true);
  int status = ofRunApp(new JournalApp(journal_));
  ofRemoveListener(ofEvents().update, &listener, &UpdateListener::onUpdate);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(journal_, (Journal{"setup", "press 114 @0", "event @0", "update @0", "draw @0",
                               "event @1", "update @1", "draw @1", "exit", "deleted"}));
  EXPECT_FALSE(ofGetAppState().window);
}

TEST_F(FrameLoop, ExitEndsTheLoopAfterTheCurrentFrameWithItsStatus) {
  OPEN_OR_SKIP();
  auto* app = new JournalApp(journal_);
  app->onUpdate = [] {
    // Frame 1 still gets its draw after this call; then exit runs and ofRunApp returns 3.
    if (ofGetFrameNum() == 1) ofExit(3);
  };
  EXPECT_EQ(ofRunApp(app), 3);
  EXPECT_EQ(journal_, (Journal{"setup", "update @0", "draw @0", "update @1", "draw @1", "exit",
                               "deleted"}));
}

TEST_F(FrameLoop, EscapeEndsTheLoop) {
  OPEN_OR_SKIP();
  // No frame limit is set, so the key alone has to end this run.
  ofInjectKey(OF_KEY_ESC, true);
  EXPECT_EQ(ofRunApp(new JournalApp(journal_)), 0);
  EXPECT_EQ(journal_, (Journal{"setup", "press 27 @0", "update @0", "draw @0", "exit", "deleted"}));
}

TEST_F(FrameLoop, InjectedEventsArriveNextFrameAndAreRecorded) {
  options_.maxFrames = 3;
  options_.recordFile = path("record.txt");
  OPEN_OR_SKIP();
  auto* app = new JournalApp(journal_);
  // Frame 0 has already handed out its events when update runs, so these two arrive in frame 1,
  // and the release sent in frame 1 arrives in frame 2.
  app->onUpdate = [] {
    if (ofGetFrameNum() == 0) {
      ofInjectKey(OF_KEY_LEFT, true);
      ofInjectMouse(10, 20, 0, OF_MOUSE_PRESSED);
    }
    if (ofGetFrameNum() == 1) ofInjectKey(OF_KEY_LEFT, false);
  };
  ASSERT_EQ(ofRunApp(app), 0);
  std::vector<std::string> recorded;
  for (const std::string& line : readLines("record.txt")) {
    if (line.find(" move ") == std::string::npos) recorded.push_back(line);  // the real pointer
  }
  EXPECT_EQ(recorded,
            (std::vector<std::string>{"1 key 356 down", "1 mouse 10 20 press 0", "2 key 356 up"}));
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "press 356 @1"), journal_.end());
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "release 356 @2"), journal_.end());
}

TEST_F(FrameLoop, ReplayedEventsArriveAtTheirFrames) {
  // The last event is for frame 9, past the four frames run, so it must not show up in the
  // journal.
  std::ofstream(path("input.txt")) << "# a short run\n0 key 114 down\n\n2 key 114 up\n"
                                      "2 mouse 5 6 drag 1\n9 key 110 down\n";
  options_.maxFrames = 4;
  options_.inputFile = path("input.txt");
  OPEN_OR_SKIP();
  auto* app = new JournalApp(journal_);
  int mouseX = -1;
  // Copied during draw, since the app is deleted by the time ofRunApp returns.
  app->onDraw = [&] { mouseX = app->mouseX; };
  ASSERT_EQ(ofRunApp(app), 0);
  Journal input;
  for (const std::string& line : journal_) {
    if (line.rfind("press", 0) == 0 || line.rfind("release", 0) == 0 || line.rfind("drag", 0) == 0)
      input.push_back(line);
  }
  EXPECT_EQ(input, (Journal{"press 114 @0", "release 114 @2", "drag 5 6 1 @2"}));
  EXPECT_EQ(mouseX, 5);
}

TEST_F(FrameLoop, MalformedInputFileStopsBeforeAnythingRuns) {
  std::ofstream(path("input.txt")) << "0 key 114 down\n1 key 114 sideways\n";
  options_.inputFile = path("input.txt");
  OPEN_OR_SKIP();
  ::testing::internal::CaptureStderr();
  int status = ofRunApp(new JournalApp(journal_));
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  // No setup entry: the file is refused before the app starts, yet the app is still deleted.
  EXPECT_EQ(journal_, Journal{"deleted"});
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_NE(error.find("input.txt:2"), std::string::npos) << error;
}

TEST_F(FrameLoop, ScreenshotIsTheWindowAfterThatFramesDraw) {
  options_.maxFrames = 3;
  options_.screenshots = {{1, path("one.png")}};
  OPEN_OR_SKIP();
  auto* app = new JournalApp(journal_);
  app->onDraw = [] {
    ofBackground(0, 0, 255);
    ofSetColor(255, 0, 0);
    ofRect(0, 0, 100, 50);
    ofSetColor(0, 255, 0);
    // The green bar's width tells the frames apart: 0, 10, then 20 pixels. Green at x = 5 and red
    // at x = 15 therefore fit frame 1 alone.
    ofRect(0, 0, 10 * ofGetFrameNum(), 10);  // frame 1: 10 wide
  };
  ASSERT_EQ(ofRunApp(app), 0);
  ofPixels shot;
  std::string error;
  ASSERT_TRUE(ofImageCodec::load(path("one.png"), shot, error)) << error;
  EXPECT_EQ(shot.getWidth(), 256);
  EXPECT_EQ(shot.getHeight(), 160);
  EXPECT_EQ(shot.getColor(5, 5), ofColor(0, 255, 0));
  EXPECT_EQ(shot.getColor(15, 5), ofColor(255, 0, 0));
  EXPECT_EQ(shot.getColor(50, 40), ofColor(255, 0, 0));
  EXPECT_EQ(shot.getColor(200, 120), ofColor(0, 0, 255));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FrameLoop, ThousandsOfCirclesCostAFewDrawCalls) {
  options_.maxFrames = 3;
  OPEN_OR_SKIP();
  auto* app = new JournalApp(journal_);
  std::vector<int> calls;
  app->onDraw = [&] {
    // Read before this frame draws anything, so calls[1] reflects frame 0's 1500 circles. calls[0]
    // has no such frame behind it and goes unchecked.
    calls.push_back(ofGetDrawCallCount());
    ofEnableAlphaBlending();
    ofSetColor(30, 60, 200, 200);
    for (int i = 0; i < 1500; ++i) ofCircle((i * 37) % 256, (i * 53) % 160, 5);
  };
  ASSERT_EQ(ofRunApp(app), 0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_GE(calls[1], 1);
  EXPECT_LE(calls[1], 3);
  EXPECT_EQ(calls[2], calls[1]);
}

TEST(NoWindow, NoDisplayIsOneLineAndFalse) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : names) {
    // The value is copied into a string first, because unsetenv may invalidate the pointer getenv
    // gave.
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    ::unsetenv(name);
  }
  ofRunOptions options;
  options.maxFrames = 1;
  ofSetRunOptions(options);
  ofAppGlutWindow window;
  ::testing::internal::CaptureStderr();
  bool opened = ofSetupOpenGL(&window, 256, 160, OF_WINDOW);
  Journal journal;
  int status = ofRunApp(new JournalApp(journal));
  std::string error = ::testing::internal::GetCapturedStderr();
  // Restored ahead of the checks, so later tests in this process find their display again.
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
  ofSetRunOptions(ofRunOptions());
  EXPECT_FALSE(opened);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(journal, Journal{"deleted"});
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 2) << error;
  EXPECT_NE(error.find("display"), std::string::npos) << error;
}

}  // namespace
