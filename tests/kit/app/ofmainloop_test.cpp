/*
 * Runs the main loop in a real window and checks what the app heard, kept as a journal of lines
 * mostly stamped with their frame number. The FrameLoop fixture holds the run options, a scratch
 * folder and the journal; a test fills in the options, opens the window and then starts the loop.
 * Some tests leave the run to ofRunApp and end it by a frame limit or ofExit. Others call start,
 * frame and finish on an ofMainLoop themselves, so that they can push SDL events or change a pad
 * between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "kit/app/ofappstate.h"
#include "kit/app/ofmainloop.h"
#include "kit/app/shownpixel.h"
#include "kit/image/ofimagecodec.h"
#include "kit/of.h"
#include "support/temporaryfolder.h"
#include "support/testwindow.h"
#include "support/windowtest.h"

namespace {

namespace fs = std::filesystem;
using Journal = std::vector<std::string>;

// Stamps the line with the frame current at the call, as in "draw @0", so the journal shows when
// something arrived as well as in which order.
std::string at(const std::string& what) {
  return what + " @" + std::to_string(ofGetFrameNum());
}

class JournalApp : public ofBaseApp {
 public:
  explicit JournalApp(Journal& journal) : journal_(journal) {}
  // Shows when the loop deletes the app it was given. The journal is held by reference and written
  // to even here, so it has to outlive the app.
  ~JournalApp() override { journal_.push_back("deleted"); }

  void setup() override { journal_.push_back("setup"); }
  void update() override {
    journal_.push_back(at("update"));
    if (onUpdate)
      onUpdate();
  }
  void draw() override {
    journal_.push_back(at("draw"));
    if (onDraw)
      onDraw();
  }
  void exit() override { journal_.push_back("exit"); }
  void keyPressed(int key) override { journal_.push_back(at("press " + std::to_string(key))); }
  void keyReleased(int key) override { journal_.push_back(at("release " + std::to_string(key))); }
  void mouseDragged(int x, int y, int button) override {
    journal_.push_back(
        at("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(button)));
  }
  void mousePressed(int x, int y, int button) override {
    journal_.push_back(
        at("mouse " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(button)));
  }

  // Empty unless a test sets them. They run after the journal line of the same call, still within
  // that frame.
  std::function<void()> onUpdate;
  std::function<void()> onDraw;

 private:
  Journal& journal_;
};

// Listens to the global update event instead of overriding a method, which lets a test see that
// the event comes before the app's own update().
struct UpdateListener {
  Journal* journal;
  void onUpdate(ofEventArgs&) { journal->push_back(at("event")); }
};

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default for these tests is a run that does not pause when it loses the focus; tests of a
    // live run turn both options off before open().
    options_.fixedClock = true;
    options_.uncapped = true;
  }
  // Run options are global, so the defaults go back for whichever test comes next.
  void TearDown() override { ofSetRunOptions(ofRunOptions()); }

  // Opens the window with the options set up so far.
  ::testing::AssertionResult open(int width = 256, int height = 160) {
    // Set before the window opens, because some options, such as fullscreen, already shape the
    // opening. A test therefore has to fill in options_ before it calls open().
    ofSetRunOptions(options_);
    // A local is enough: the tests reach the open window through ofGetAppState() after this object
    // is gone.
    ofAppGlutWindow window;
    return OpenWindowOrSayWhy(window, width, height);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::vector<std::string> readLines(const std::string& name) const {
    std::ifstream in(path(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  // Has to stay above dir_, which is initialised from it; members are built in the order of their
  // declaration.
  TemporaryFolder scratch_{"kit_loop"};
  const fs::path dir_ = scratch_.Path();
  ofRunOptions options_;
  Journal journal_;
};

void push(SDL_Event event) {
  // SDL_PushEvent returns 0 for an event that a filter dropped and a negative number on error, so
  // 1 means it was really queued. A failure here leaves only this helper, not the calling test.
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event keyDown(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.key.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = modifiers;
  return event;
}

// Marks the window events a test makes: other tests' windows on the same display move the
// real focus about, and only the test's own focus changes may count.
constexpr Sint32 kTestsOwn = 0x5eed;

SDL_Event windowEvent(Uint8 what) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = what;
  // Takes the window whose GL context is current, so call this only after open().
  event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  event.window.data1 = kTestsOwn;
  return event;
}

// An SDL event filter: 1 keeps an event and 0 drops it. Only focus changes without the mark in
// data1 are dropped.
int OnlyTheTestsFocusChanges(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT)
    return 1;
  const Uint8 what = event->window.event;
  return (what != SDL_WINDOWEVENT_FOCUS_LOST && what != SDL_WINDOWEVENT_FOCUS_GAINED) ||
         event->window.data1 == kTestsOwn;
}

SDL_Event mousePress(int x, int y) {
  SDL_Event event{};
  event.button.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = SDL_PRESSED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

bool has(const Journal& journal, const std::string& line) {
  return std::find(journal.begin(), journal.end(), line) != journal.end();
}

TEST_F(FrameLoop, EachFrameDeliversEventsThenUpdatesThenDraws) {
  options_.maxFrames = 2;
  ASSERT_TRUE(open());
  UpdateListener listener{&journal_};
  ofAddListener(ofEvents().update, &listener, &UpdateListener::onUpdate);
  ofInjectKey('r', true);
  int status = ofRunApp(new JournalApp(journal_));
  // The listener is a local and the event is global, so it has to come off before the test
  // returns.
  ofRemoveListener(ofEvents().update, &listener, &UpdateListener::onUpdate);
  EXPECT_EQ(status, 0);
  // The key injected before the run arrives in frame 0, after setup and ahead of that frame's
  // update.
  EXPECT_EQ(journal_, (Journal{"setup", "press 114 @0", "event @0", "update @0", "draw @0",
                               "event @1", "update @1", "draw @1", "exit", "deleted"}));
  EXPECT_FALSE(ofGetAppState().window);
}

TEST_F(FrameLoop, ExitEndsTheLoopAfterTheCurrentFrameWithItsStatus) {
  ASSERT_TRUE(open());
  auto* app = new JournalApp(journal_);
  // No maxFrames is set, so ofExit is what ends the run. It is called in the update of frame 1,
  // and that frame's draw still follows.
  app->onUpdate = [] {
    if (ofGetFrameNum() == 1)
      ofExit(3);
  };
  EXPECT_EQ(ofRunApp(app), 3);
  EXPECT_EQ(journal_,
            (Journal{"setup", "update @0", "draw @0", "update @1", "draw @1", "exit", "deleted"}));
}

TEST_F(FrameLoop, EscapeIsAKeyLikeAnyOther) {
  options_.maxFrames = 2;
  ASSERT_TRUE(open());
  ofInjectKey(OF_KEY_ESC, true);
  EXPECT_EQ(ofRunApp(new JournalApp(journal_)), 0);
  // A loop that quit on Esc would have no lines for frame 1.
  EXPECT_EQ(journal_, (Journal{"setup", "press 27 @0", "update @0", "draw @0", "update @1",
                               "draw @1", "exit", "deleted"}));
}

TEST_F(FrameLoop, InjectedEventsArriveNextFrameAndAreRecorded) {
  options_.maxFrames = 3;
  options_.recordFile = path("record.txt");
  ASSERT_TRUE(open());
  auto* app = new JournalApp(journal_);
  // Injecting from update() comes too late for the running frame: what is injected in frame 0 is
  // delivered and recorded as frame 1, and the release from frame 1 as frame 2.
  app->onUpdate = [] {
    if (ofGetFrameNum() == 0) {
      ofInjectKey(OF_KEY_LEFT, true);
      ofInjectMouse(10, 20, 0, OF_MOUSE_PRESSED);
    }
    if (ofGetFrameNum() == 1)
      ofInjectKey(OF_KEY_LEFT, false);
  };
  ASSERT_EQ(ofRunApp(app), 0);
  std::vector<std::string> recorded;
  for (const std::string& line : readLines("record.txt")) {
    if (line.find(" move ") == std::string::npos)
      recorded.push_back(line);  // the real pointer
  }
  EXPECT_EQ(recorded,
            (std::vector<std::string>{"1 key 356 down", "1 mouse 10 20 press 0", "2 key 356 up"}));
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "press 356 @1"), journal_.end());
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "release 356 @2"), journal_.end());
}

TEST_F(FrameLoop, ReplayedEventsArriveAtTheirFrames) {
  // The last event, for frame 9, lies beyond the four frames of this run and must not turn up in
  // the journal.
  std::ofstream(path("input.txt")) << "# a short run\n0 key 114 down\n\n2 key 114 up\n"
                                      "2 mouse 5 6 drag 1\n9 key 110 down\n";
  options_.maxFrames = 4;
  options_.inputFile = path("input.txt");
  ASSERT_TRUE(open());
  auto* app = new JournalApp(journal_);
  int mouseX = -1;
  // Copied out while drawing, because the app is already deleted when ofRunApp returns. The drag
  // of frame 2 sets it to 5, and it is still 5 in the last draw.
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
  ASSERT_TRUE(open());
  ::testing::internal::CaptureStderr();
  int status = ofRunApp(new JournalApp(journal_));
  std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  // The app never reaches setup, but it has been handed over and is deleted all the same.
  EXPECT_EQ(journal_, Journal{"deleted"});
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_NE(error.find("input.txt:2"), std::string::npos) << error;
}

TEST_F(FrameLoop, ScreenshotIsTheWindowAfterThatFramesDraw) {
  options_.maxFrames = 3;
  options_.screenshots = {{1, path("one.png")}};
  ASSERT_TRUE(open());
  auto* app = new JournalApp(journal_);
  app->onDraw = [] {
    ofBackground(0, 0, 255);
    ofSetColor(255, 0, 0);
    ofRect(0, 0, 100, 50);
    ofSetColor(0, 255, 0);
    // The green bar tells the frames apart: in frame 1 it covers x = 5 but not x = 15. In frame 0
    // it has no width, and in frame 2 it is 20 wide and would cover both points.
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
  // Exactly one entry in the folder: no picture of another frame and no leftover from writing this
  // one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FrameLoop, ThousandsOfCirclesCostAFewDrawCalls) {
  options_.maxFrames = 3;
  ASSERT_TRUE(open());
  auto* app = new JournalApp(journal_);
  std::vector<int> calls;
  app->onDraw = [&] {
    // Read before this frame draws its circles, so calls[1] and calls[2] tell of the frames before
    // them and calls[0] is left unchecked. Equal values show that the count does not pile up from
    // frame to frame.
    calls.push_back(ofGetDrawCallCount());
    ofEnableAlphaBlending();
    ofSetColor(30, 60, 200, 200);
    for (int i = 0; i < 1500; ++i)
      ofCircle((i * 37) % 256, (i * 53) % 160, 5);
  };
  ASSERT_EQ(ofRunApp(app), 0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_GE(calls[1], 1);
  EXPECT_LE(calls[1], 3);
  EXPECT_EQ(calls[2], calls[1]);
}

// A pad that SDL makes up, read through SDL's own mapping for it, from plugging in to
// unplugging with the stick still held over.
TEST_F(FrameLoop, ControllerKeysArriveThroughTheQueueAndAreRecorded) {
  options_.recordFile = path("record.txt");
  ASSERT_TRUE(open());
  // Other tests' windows may have the focus, which would hold the pad's events back.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ofMainLoop loop(new JournalApp(journal_));
  ASSERT_TRUE(loop.start());
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
  // Frame 0 only takes in the plugging; whatever is set on the pad after it arrives in frame 1.
  loop.frame();
  // SDL finds only joysticks that are already open this way, and the test has opened none itself.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(pad, nullptr) << "the loop opens a pad as it is plugged in";
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  loop.frame();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  loop.frame();
  // The stick was never moved back, so the "356 up" of frame 3 can only come from the unplugging.
  SDL_JoystickDetachVirtual(device);
  loop.frame();
  loop.finish();
  std::vector<std::string> recorded;
  for (const std::string& line : readLines("record.txt")) {
    if (line.find(" key ") != std::string::npos)
      recorded.push_back(line);
  }
  std::sort(recorded.begin(), recorded.end());  // SDL orders a frame's pad events its own way
  EXPECT_EQ(recorded, (std::vector<std::string>{"1 key 13 down", "1 key 356 down", "2 key 13 up",
                                                "3 key 356 up"}));
  for (const char* line : {"press 13 @1", "press 356 @1", "release 13 @2", "release 356 @3"}) {
    EXPECT_TRUE(has(journal_, line)) << line;
  }
}

// A picture twice as wide as high on the desktop: bars above and below, and a press on the
// picture arrives in the app's own pixels. The app hears neither toggle.
TEST_F(FrameLoop, F11AndAltEnterToggleALetterboxedFullScreen) {
  ASSERT_TRUE(open(320, 160));
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  ofMainLoop loop(new JournalApp(journal_));
  ASSERT_TRUE(loop.start());
  ofWindow& window = *ofGetAppState().window;
  // The display server takes a few frames to carry a change out.
  auto settle = [&](int width) {
    // Gives up after 200 frames, about a second of delays, and leaves it to the checks that follow
    // to report a size that never came.
    for (int i = 0; i < 200 && window.getWholeTarget().width != width; ++i) {
      loop.frame();
      SDL_Delay(5);
    }
  };

  push(keyDown(SDLK_F11, SDL_SCANCODE_F11));
  settle(desktop.w);
  ASSERT_TRUE(window.isFullscreen());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "no cursor over the full screen";
  const ofRenderTarget whole = window.getWholeTarget();
  EXPECT_EQ(whole.width, desktop.w);
  EXPECT_EQ(whole.height, desktop.h);
  const ofRenderTarget box = window.getTarget();
  // Rounding to whole pixels may put the width one off twice the height.
  EXPECT_NEAR(box.width, 2 * box.height, 1);
  EXPECT_TRUE(box.width == whole.width || box.height == whole.height);
  // On a 1920x1080 desktop the box is 1920x960 at y = 60, so top is 1080 - 60 - 960 = 60. The
  // press at (0, 60) becomes 0 0, and the one at (960, 540) becomes 160 80, the middle of the
  // 320x160 picture.
  const int top = whole.height - box.y - box.height;  // GL counts rows from the bottom
  push(mousePress(box.x, top));
  push(mousePress(box.x + box.width / 2, top + box.height / 2));
  loop.frame();
  // frame() has already moved the counter on, so the presses carry the number before it.
  const long long frame = ofGetFrameNum() - 1;
  EXPECT_TRUE(has(journal_, "mouse 0 0 0 @" + std::to_string(frame)));
  EXPECT_TRUE(has(journal_, "mouse 160 80 0 @" + std::to_string(frame)));

  push(keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
  settle(320);
  EXPECT_FALSE(window.isFullscreen());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(window.getWholeTarget().width, 320);
  EXPECT_EQ(window.getWholeTarget().height, 160);
  loop.finish();
  // Mouse lines start with "mouse", so a line starting with "press" could only be F11 or Return
  // getting through to the app.
  for (const std::string& line : journal_) {
    EXPECT_EQ(line.rfind("press", 0), std::string::npos) << line;
  }
}

TEST_F(FrameLoop, AWindowOpenedFullScreenTogglesToItsOwnSize) {
  options_.fullscreen = true;
  ASSERT_TRUE(open(320, 160));
  ofMainLoop loop(new JournalApp(journal_));
  ASSERT_TRUE(loop.start());
  ofWindow& window = *ofGetAppState().window;
  ASSERT_TRUE(window.isFullscreen());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "no cursor over a window opened full screen";
  push(keyDown(SDLK_F11, SDL_SCANCODE_F11));
  // This window never had a windowed size to go back to, so it has to take the 320x160 it was
  // opened with.
  for (int i = 0; i < 200 && window.getWholeTarget().width != 320; ++i) {
    loop.frame();
    SDL_Delay(5);
  }
  EXPECT_FALSE(window.isFullscreen());
  EXPECT_EQ(window.getWholeTarget().width, 320);
  EXPECT_EQ(window.getWholeTarget().height, 160);
  loop.finish();
}

TEST_F(FrameLoop, AFrameIsShownOnceTheNextFrameHasUpdatedOrThePauseBegins) {
  // A live run, so that losing the focus pauses it.
  options_.fixedClock = false;
  options_.uncapped = false;
  ASSERT_TRUE(open());
  if (!keepShownPicture())
    GTEST_SKIP() << "the display cannot keep a window's picture";
  SDL_SetEventFilter(OnlyTheTestsFocusChanges, nullptr);
  const ofColor colours[] = {ofColor::red, ofColor::green, ofColor::blue};
  std::vector<ofColor> seen;
  auto* app = new JournalApp(journal_);
  // Notes what the display shows at the start of each update. The first two entries are not
  // compared, since no frame of this app has been shown by then.
  app->onUpdate = [&] { seen.push_back(shownColour()); };
  // Frames 0 to 3 are red, green, blue and red again. After four frames the display shows frame 2,
  // blue, and the red after the pause is therefore frame 3, not frame 0.
  app->onDraw = [&] { ofBackground(colours[ofGetFrameNum() % 3]); };
  ofMainLoop loop(app);
  ASSERT_TRUE(loop.start());
  for (int i = 0; i < 4; ++i)
    loop.frame();
  ASSERT_EQ(seen.size(), 4u);
  // Frame 2's update sees frame 0, while frame 1 is drawn and waits.
  EXPECT_TRUE(near(seen[2], ofColor::red));
  EXPECT_TRUE(near(seen[3], ofColor::green));
  EXPECT_TRUE(near(shownColour(), ofColor::blue));
  // The pause shows frame 3 and then stands still.
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  loop.frame();
  EXPECT_TRUE(near(shownColour(), ofColor::red));
  loop.finish();
  // The filter is global to SDL and would go on dropping focus events in later tests.
  SDL_SetEventFilter(nullptr, nullptr);
}

struct FocusCase {
  const char* what;
  bool fixedClock;
  bool uncapped;
  bool pauses;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
  *out << c.what;
}

// FrameLoop already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FocusLoss : public FrameLoop, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusLoss, PausesLiveRunsOnly) {
  const FocusCase& c = GetParam();
  options_.fixedClock = c.fixedClock;
  options_.uncapped = c.uncapped;
  ASSERT_TRUE(open());
  SDL_SetEventFilter(OnlyTheTestsFocusChanges, nullptr);
  ofMainLoop loop(new JournalApp(journal_));
  ASSERT_TRUE(loop.start());
  push(keyDown(SDLK_a, SDL_SCANCODE_A));
  loop.frame();
  ASSERT_TRUE(has(journal_, "press 97 @0"));

  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  // Taken before any frame has handled the focus loss, so a paused run must leave the journal at
  // exactly this length.
  const std::size_t before = journal_.size();
  for (int i = 0; i < 40; ++i)
    loop.frame();
  const bool stood = journal_.size() == before && ofGetFrameNum() == 1;
  const float faded = ofSoundGetMasterGain();
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  for (int i = 0; i < 40; ++i)
    loop.frame();
  // One frame ran before the loss. A paused run adds only the 40 after the focus returns, making
  // 41; the others run through both stretches, 1 + 40 + 40 = 81.
  EXPECT_EQ(ofGetFrameNum(), c.pauses ? 41 : 81);
  EXPECT_EQ(ofSoundGetMasterGain(), 1.0f);
  loop.finish();
  SDL_SetEventFilter(nullptr, nullptr);

  EXPECT_EQ(stood, c.pauses);
  EXPECT_EQ(faded, c.pauses ? 0.0f : 1.0f);
  // A key held when the focus went is let go as the game resumes.
  EXPECT_EQ(has(journal_, "release 97 @1"), c.pauses);
}

INSTANTIATE_TEST_SUITE_P(Runs, FocusLoss,
                         ::testing::Values(FocusCase{"live", false, false, true},
                                           FocusCase{"fixedClock", true, false, false},
                                           FocusCase{"uncapped", false, true, false}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                           return std::string(info.param.what);
                         });

TEST(NoWindow, NoDisplayIsOneLineAndFalse) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
  // Holds copies, because the pointer from getenv need not stay valid once the variable is unset.
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : names) {
    if (const char* value = std::getenv(name))
      saved.emplace_back(name, value);
    ::unsetenv(name);
  }
  ofRunOptions options;
  options.maxFrames = 1;
  ofSetRunOptions(options);
  ofAppGlutWindow window;
  ::testing::internal::CaptureStderr();
  bool opened = ofSetupOpenGL(&window, 256, 160, OF_WINDOW);
  Journal journal;
  // Run although the window failed to open: the app must still be deleted, without a setup, and
  // the status is 1.
  int status = ofRunApp(new JournalApp(journal));
  std::string error = ::testing::internal::GetCapturedStderr();
  // Put back before any check, so that later tests find their display again.
  for (const auto& [name, value] : saved)
    ::setenv(name.c_str(), value.c_str(), 1);
  ofSetRunOptions(ofRunOptions());
  EXPECT_FALSE(opened);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(journal, Journal{"deleted"});
  // The capture spans both the opening and the run, and the two together write two lines.
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 2) << error;
  EXPECT_NE(error.find("display"), std::string::npos) << error;
}

}  // namespace
