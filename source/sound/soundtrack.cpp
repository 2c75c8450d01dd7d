#include "sound/soundtrack.h"

#include <utility>

#include "sound/opponentmusic.h"

namespace {

// More than any stretch of the schedule between two transitions.
constexpr int kMaxFramesToTransition = 32;

}  // namespace

// The fourth and fifth tree voices play each other's files: the tree people
// scene is voiced that way.
Soundtrack::Soundtrack(std::vector<SlotCue> slots)
    : slots(std::move(slots)),
      title_fade_sound("title fade sound.wav", false, true),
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
  std::vector<const std::string*> cues;
  for (const SlotCue& slot : slots) {
    if (!slot.cue.empty())
      cues.push_back(&slot.cue);
  }
  if (cues.empty())
    return;
  for (std::size_t i = 0; i < cues.size(); ++i) {
    if (i > 0)
      music.Transition(*cues[i]);
    QueuePart(music, *cues[i]);
  }
  // The last part hands over to the first, for the next lap.
  music.Transition(*cues.front());
}

void Soundtrack::QueuePart(Music& music, const std::string& cue) {
  if (cue == "introduction") {
    music.Song("intro_loop.wav", true, 0.8);
  } else if (cue == "scene1") {
    music.Song("scene1loop1.wav", true, 0.8)
        .Song("scene1loop2.wav", true, 0.8)
        .Song("scene1loop3.wav", true, 0.8)
        .SoundEffect("title_sound", title_fade_sound, false);
  } else if (cue == "scene3") {
    music.SoundEffect("opponents", *opponents_loops, false);
  } else if (cue == "scene2") {
    music.Song("scene02_lows.wav", true, 1).Song("scene02_highs.wav", true, 1);
  } else if (cue == "scene4") {
    music.SoundEffect("tree1", tree1_sound, false)
        .SoundEffect("tree2", tree2_sound, false)
        .SoundEffect("tree3", tree3_sound, false)
        .SoundEffect("tree4", tree4_sound, false)
        .SoundEffect("tree5", tree5_sound, false)
        .Song("treeloop1.wav", true, 1)
        .Song("treeloop2.wav", true, 1)
        .Song("treeloop3.wav", true, 1);
  }
  // "scene5", the ending, plays in silence.
}

unsigned Soundtrack::PartOf(unsigned slot) const {
  unsigned part = 0;
  for (unsigned i = 0; i <= slot && i < slots.size(); ++i) {
    if (!slots[i].cue.empty())
      part = i;
  }
  return part;
}

void Soundtrack::PrepareForSlot(Music& music, unsigned slot) const {
  for (unsigned i = 0; i <= slot && i < slots.size(); ++i) {
    if (slots[i].cue.empty())
      continue;
    music.TriggerTransition(slots[i].cue);
    // Run on to the next transition (one event per frame), then the frame
    // of the hand-over.
    for (int frame = 0; frame < kMaxFramesToTransition && !music.IsBlocked(); ++frame) {
      music.Update();
    }
    music.Update();
  }
  // A start after the part's first slot finds what that slot's scene starts already going.
  const unsigned part = PartOf(slot);
  if (part != slot && part < slots.size() && slots[part].starts != nullptr)
    slots[part].starts(music);
}

void Soundtrack::StepBack(Music& music, unsigned from, unsigned to) const {
  if (PartOf(from) == PartOf(to))
    return;
  music.Rewind();
  PrepareForSlot(music, to);
}

bool Soundtrack::StartOpponentLoops(Music& music) {
  LoopSet* loops = music.GetSoundEffect<LoopSet>("opponents");
  if (loops == nullptr || (loops->IsPlaying() && loops->GetVolumeTarget() > 0))
    return false;
  loops->SetVolumeTargets(OpponentMusic::Shares(0));
  music.PlaySoundEffect("opponents");
  return true;
}
