#include "sound/soundtrack.h"

#include <utility>

#include "parameters/slot.h"

namespace {

// Transition names that the scenes trigger, by their slot in the scene list.
constexpr std::pair<unsigned, const char*> kSlotTransitions[] = {
    {SlotIndex(Slot::kIntroduction), "introduction"}, {SlotIndex(Slot::kStory), "scene1"},
    {SlotIndex(Slot::kChapter1), "scene3"},           {SlotIndex(Slot::kChapter2), "scene2"},
    {SlotIndex(Slot::kChapter3), "scene4"},           {SlotIndex(Slot::kEnding), "scene5"},
};

// The slot whose trigger starts the part of the soundtrack that `slot` plays in.
unsigned PartOf(unsigned slot) {
  unsigned part = 0;
  for (const auto& [trigger_slot, name] : kSlotTransitions) {
    if (trigger_slot <= slot)
      part = trigger_slot;
  }
  return part;
}

// More than any stretch of the schedule between two transitions.
constexpr int kMaxFramesToTransition = 32;

}  // namespace

// The fourth and fifth tree voices play each other's files: the tree people
// scene is voiced that way.
Soundtrack::Soundtrack()
    : title_fade_sound("title fade sound.wav", false, true),
      tree1_sound("tree1.wav", false, true),
      tree2_sound("tree2.wav", false, true),
      tree3_sound("tree3.wav", false, true),
      tree4_sound("tree5.wav", false, true),
      tree5_sound("tree4.wav", false, true) {}

Soundtrack::~Soundtrack() = default;

void Soundtrack::Queue(Music& music) {
  // Made once, so that every schedule it was queued on keeps a live loop set.
  if (!opponents_loops) {
    opponents_loops = std::make_unique<LoopSet>(
        std::vector<std::string>{"low_snd.wav", "arpeg_1.wav", "arpeg_2.wav", "arpeg_3.wav",
                                 "arpeg_4.wav", "speak_1.wav", "speak_2.wav", "speak_3.wav"});
  }
  music.Song("intro_loop.wav", true, 0.8)
      .Transition("scene1")
      .Song("scene1loop1.wav", true, 0.8)
      .Song("scene1loop2.wav", true, 0.8)
      .Song("scene1loop3.wav", true, 0.8)
      .SoundEffect("title_sound", title_fade_sound, false)
      .Transition("scene3")
      .SoundEffect("opponents", *opponents_loops, false)
      .Transition("scene2")
      .Song("scene02_lows.wav", true, 1)
      .Song("scene02_highs.wav", true, 1)
      .Transition("scene4")
      .SoundEffect("tree1", tree1_sound, false)
      .SoundEffect("tree2", tree2_sound, false)
      .SoundEffect("tree3", tree3_sound, false)
      .SoundEffect("tree4", tree4_sound, false)
      .SoundEffect("tree5", tree5_sound, false)
      .Song("treeloop1.wav", true, 1)
      .Song("treeloop2.wav", true, 1)
      .Song("treeloop3.wav", true, 1)
      .Transition("scene5")
      .Transition("introduction");
}

void Soundtrack::PrepareForSlot(Music& music, unsigned slot) {
  for (const auto& [trigger_slot, name] : kSlotTransitions) {
    if (trigger_slot > slot)
      break;
    music.TriggerTransition(name);
    // Run on to the next transition (one event per frame), then the frame
    // of the hand-over.
    for (int frame = 0; frame < kMaxFramesToTransition && !music.IsBlocked(); ++frame) {
      music.Update();
    }
    music.Update();
  }
  // The card before the ten opponents starts their loops.
  if (slot == SlotIndex(Slot::kOpponents))
    StartOpponentLoops(music);
}

void Soundtrack::StepBack(Music& music, unsigned from, unsigned to) {
  if (PartOf(from) == PartOf(to))
    return;
  music.Rewind();
  PrepareForSlot(music, to);
}

bool Soundtrack::StartOpponentLoops(Music& music) {
  LoopSet* loops = music.GetSoundEffect<LoopSet>("opponents");
  if (loops == nullptr || (loops->IsPlaying() && loops->GetVolumeTarget() > 0))
    return false;
  loops->SetVolumeTargets({0.1f, 0.5f, 0, 0, 0, 0, 0, 0});
  music.PlaySoundEffect("opponents");
  return true;
}
