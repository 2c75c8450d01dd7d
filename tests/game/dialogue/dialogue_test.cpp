/*
 * Plays dialogue scripts on a fixed clock and compares what would be drawn with timelines written
 * out frame by frame. A recording subclass turns the draw calls into text. The fixture's Run
 * advances the clock, lets a hook act, updates and draws, and adds a line to the shared timeline
 * only when something changes. Callbacks queued in a script write to the same timeline, so their
 * order against the drawing is checked too. The clock and the random seed are global, so they are
 * reset before each test and again before each table case.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/stateguard.h"

namespace {

// Records what Draw would show instead of drawing it. Letters come one per
// frame (speed 10000) and a sentence mark stops for 0.11 s (6.6 frames), so
// every step lands on a known frame of the fixed clock.
class RecordingDialogue : public Dialogue {
 public:
  // Sets the point directly instead of queuing it as a script step, so it costs no frame: a
  // message queued first already shows on frame 1.
  RecordingDialogue() {
    speed = 10000;
    punctuation_delay = 0.11f;
    SetPosition("a", ofVec3f(10, 20, 0));
  }
  // Appends, since one Draw may show several messages, as in "[ab]@10,20 []@5,6". An empty text
  // still leaves "[]@10,20", which tells a message without letters from no message at all.
  void DrawString(const std::string& text, const ofVec3f& point) override {
    drawing += (drawing.empty() ? "" : " ") + ("[" + text + "]@") + ofToString(point.x) + "," +
               ofToString(point.y);
  }
  // Passes the size to the base class first, so recording it does not take away its effect.
  void SetFontSize(float size) override {
    Dialogue::SetFontSize(size);
    sizes.push_back(size);
  }
  std::string drawing;
  std::vector<float> sizes;
};

class DialogueTest : public ::testing::Test {
 protected:
  StateGuard kept;

  // ScriptTimeline also calls this by hand for each case, so that every case counts its frames
  // from 1 and draws the same random numbers.
  void SetUp() override {
    ofClockSetFixed(true);
    ofClockReset();
    ofSeedRandom(1);
  }

  // Takes the frame number from the clock and not from Run's counter, so callbacks that fire
  // inside Update are stamped correctly as well.
  void Note(const std::string& what) {
    timeline.push_back(std::to_string(ofGetFrameNum()) + " " + what);
  }

  // Frames 1 to `frames`: the hook, Update, Draw; notes every change of what
  // is drawn and of the waiting state.
  void Run(RecordingDialogue& dialogue, int frames,
           const std::function<void(Dialogue&, int)>& each_frame) {
    // Starting from "-" and not waiting means that a script which shows nothing leaves the
    // timeline empty.
    std::string shown = "-";
    bool waiting = false;
    for (int frame = 1; frame <= frames; ++frame) {
      ofClockAdvanceFrame();
      // The hook runs before Update, so a trigger or an event it adds takes effect in the same
      // frame.
      if (each_frame)
        each_frame(dialogue, frame);
      dialogue.Update();
      dialogue.drawing.clear();
      dialogue.Draw();
      const std::string now = dialogue.drawing.empty() ? "-" : dialogue.drawing;
      if (now != shown)
        Note(now);
      // Noted after the drawing and after any callback from Update, hence "10 then" before "10
      // goes on".
      if (dialogue.IsBlocked() != waiting)
        Note(dialogue.IsBlocked() ? "waits" : "goes on");
      shown = now;
      waiting = dialogue.IsBlocked();
    }
  }

  std::vector<std::string> timeline;
};

TEST_F(DialogueTest, ScriptTimeline) {
  struct Case {
    const char* what;
    std::function<void(Dialogue&, const std::function<void()>& then)> script;
    std::function<void(Dialogue&, int frame)> each_frame;
    int frames;
    std::vector<std::string> timeline;
  };
  // Stops are counted at 60 frames a second and end on the next whole frame. The mark in "No. Yes"
  // shows on frame 4, and 4 + 6.6 gives frame 11 for the next letter. A comma stops for 1.65
  // frames, so 6 becomes 8. A pause of 0.51 s begun on frame 3 lasts 30.6 frames and ends on frame
  // 34.
  const Case cases[] = {
      {"empty script", [](Dialogue&, auto&) {}, nullptr, 10, {}},
      {"plain letters, then the next event",
       [](Dialogue& d, auto& then) { d.Message("Hi", "a").Then(then); },
       nullptr,
       10,
       {"1 []@10,20", "2 [H]@10,20", "3 [Hi]@10,20", "4 then"}},
      {"a sentence mark shows the space after it and stops",
       [](Dialogue& d, auto& then) { d.Message("No. Yes", "a").Then(then); },
       nullptr,
       20,
       {"1 []@10,20", "2 [N]@10,20", "3 [No]@10,20", "4 [No. ]@10,20", "11 [No. Y]@10,20",
        "12 [No. Ye]@10,20", "13 [No. Yes]@10,20", "14 then"}},
      {"a mark at the end: the cursor runs past it, the stop still comes",
       [](Dialogue& d, auto& then) { d.Message("No.", "a").Then(then); },
       nullptr,
       20,
       {"1 []@10,20", "2 [N]@10,20", "3 [No]@10,20", "4 [No.]@10,20", "11 then"}},
      {"a dash takes the letter after it along",
       [](Dialogue& d, auto& then) { d.Message("a-b", "a").Then(then); },
       nullptr,
       20,
       {"1 []@10,20", "2 [a]@10,20", "3 [a-b]@10,20", "10 then"}},
      {"a comma shows the space after it and stops a quarter as long",
       [](Dialogue& d, auto& then) { d.Message("Well, no", "a").Then(then); },
       nullptr,
       20,
       {"1 []@10,20", "2 [W]@10,20", "3 [We]@10,20", "4 [Wel]@10,20", "5 [Well]@10,20",
        "6 [Well, ]@10,20", "8 [Well, n]@10,20", "9 [Well, no]@10,20", "10 then"}},
      {"a newline is a letter",
       [](Dialogue& d, auto& then) { d.Message("a\nb", "a").Then(then); },
       nullptr,
       10,
       {"1 []@10,20", "2 [a]@10,20", "3 [a\n]@10,20", "4 [a\nb]@10,20", "5 then"}},
      {"a pause holds the next event",
       [](Dialogue& d, auto& then) { d.Message("A", "a").Pause(0.51f).Then(then); },
       nullptr,
       40,
       {"1 []@10,20", "2 [A]@10,20", "34 then"}},
      {"one event per frame",
       [](Dialogue& d, auto& then) { d.Then(then).FontSize(16).Then(then).Then(then); },
       nullptr,
       10,
       {"1 then", "3 then", "4 then"}},
      {"a barrier waits for its trigger; an early trigger does not count",
       [](Dialogue& d, auto& then) { d.Message("A", "a").Barrier("hit").Then(then); },
       [](Dialogue& d, int frame) {
         // On frame 2 the letter is still being typed and the barrier is not reached until frame
         // 3, so only the trigger on frame 10 opens it.
         if (frame == 2 || frame == 10)
           d.Trigger("hit");
       },
       20,
       {"1 []@10,20", "2 [A]@10,20", "3 waits", "10 then", "10 goes on"}},
      {"a second message elsewhere keeps the first; a new one replaces it",
       [](Dialogue& d, auto&) {
         // Position is queued here and uses up frame 1, which is why the first message appears on
         // frame 2.
         d.Position("b", ofVec3f(5, 6, 0)).Message("ab", "a").Message("cd", "b").Message("e", "a");
       },
       nullptr,
       10,
       {"2 []@10,20", "3 [a]@10,20", "4 [ab]@10,20", "5 [ab]@10,20 []@5,6", "6 [ab]@10,20 [c]@5,6",
        "7 [ab]@10,20 [cd]@5,6", "8 []@10,20 [cd]@5,6", "9 [e]@10,20 [cd]@5,6"}},
      {"a message without a point shows once the point is set",
       [](Dialogue& d, auto&) { d.Message("xy", "z"); },
       [](Dialogue& d, int frame) {
         // Typing goes on unseen: both letters are out by frame 3, so the whole text appears at
         // once.
         if (frame == 5)
           d.SetPosition("z", ofVec3f(1, 2, 0));
       },
       10,
       {"5 [xy]@1,2"}},
      {"clear hides everything; later messages show again",
       [](Dialogue& d, auto&) { d.Message("ab", "a").Clear().Message("c", "a"); },
       nullptr,
       10,
       {"1 []@10,20", "2 [a]@10,20", "3 [ab]@10,20", "4 -", "5 []@10,20", "6 [c]@10,20"}},
      {"events queued after the end are picked up",
       [](Dialogue& d, auto&) { d.Message("a", "a"); },
       [this](Dialogue& d, int frame) {
         if (frame == 8)
           d.Then([this] { Note("late"); });
       },
       10,
       {"1 []@10,20", "2 [a]@10,20", "8 late"}},
  };
  for (const Case& c : cases) {
    SetUp();
    timeline.clear();
    RecordingDialogue dialogue;
    c.script(dialogue, [this] { Note("then"); });
    Run(dialogue, c.frames, c.each_frame);
    EXPECT_EQ(timeline, c.timeline) << c.what;
  }
}

TEST_F(DialogueTest, FontSizeStepsReachTheVirtualSetter) {
  RecordingDialogue dialogue;
  // Each step takes one frame, so three frames are enough for both; 12.9 must arrive unrounded.
  dialogue.FontSize(16).FontSize(12.9f);
  Run(dialogue, 3, nullptr);
  EXPECT_EQ(dialogue.sizes, (std::vector<float>{16, 12.9f}));
}

TEST_F(DialogueTest, BarrierStateByName) {
  RecordingDialogue dialogue;
  dialogue.Barrier("hit");
  EXPECT_FALSE(dialogue.IsBlocked("hit"));  // not reached yet
  Run(dialogue, 1, nullptr);
  EXPECT_TRUE(dialogue.IsBlocked("hit"));
  EXPECT_FALSE(dialogue.IsBlocked("point"));
  // Opens the barrier at once, with no Update in between.
  dialogue.Trigger("hit");
  EXPECT_FALSE(dialogue.IsBlocked("hit"));
  EXPECT_FALSE(dialogue.IsBlocked());
}

// At a real typing speed the letters come at random gaps of up to 2 / speed
// seconds, one on average.
TEST_F(DialogueTest, TypingSpeedSetsTheMeanGap) {
  RecordingDialogue dialogue;
  dialogue.Speed(20).Message(std::string(200, 'x'), "a");
  std::vector<int> frames_of_letters;
  std::size_t shown = 0;
  for (int frame = 1; frame <= 2000; ++frame) {
    ofClockAdvanceFrame();
    dialogue.Update();
    dialogue.drawing.clear();
    dialogue.Draw();
    // Skips the first drawing, the empty "[]@10,20", and then counts each frame in which the text
    // grew. Two letters in one frame would count once and miss the 200 expected below.
    if (dialogue.drawing.size() > shown && shown > 0)
      frames_of_letters.push_back(frame);
    shown = std::max(shown, dialogue.drawing.size());
  }
  ASSERT_EQ(frames_of_letters.size(), 200u);
  int longest = 0;
  for (std::size_t i = 1; i < frames_of_letters.size(); ++i) {
    longest = std::max(longest, frames_of_letters[i] - frames_of_letters[i - 1]);
  }
  // 2 / 20 s is 6 frames; the mean gap is 1 / 20 s plus the wait for the next frame.
  EXPECT_LE(longest, 6);
  // 200 letters have 199 gaps between them. The mean of 3 frames plus about half a frame of
  // waiting gives 3.5.
  const double mean = double(frames_of_letters.back() - frames_of_letters.front()) / 199;
  EXPECT_NEAR(mean, 3.5, 0.5);
}

}  // namespace
