#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/loopset.h"
#include "sound/music.h"
#include "sound/ofsound.h"

// The game's whole soundtrack: the effect sounds and the opponents' loop set
// that the application owns, and the 22-event schedule queued on its Music: one part of
// music for each cue, in the order the slots trigger them, the first cue's part again
// after the last. It must outlive the schedule's use of the effects.
//
//   Soundtrack soundtrack(cues);                 // loads the effects
//   soundtrack.Queue(music);                     // in the application's setup
//   soundtrack.PrepareForSlot(music, 5);         // for a start at slot 5
class Soundtrack {
 public:
  // What one slot of the play order does to the music as its scene starts: the cue it
  // triggers (empty: none) and what its scene starts once the cue's hand-over has run.
  struct SlotCue {
    std::string cue;
    bool (*starts)(Music& music) = nullptr;
  };

  // One entry a slot, in play order.
  explicit Soundtrack(std::vector<SlotCue> slots);
  ~Soundtrack();
  Soundtrack(const Soundtrack&) = delete;
  Soundtrack& operator=(const Soundtrack&) = delete;

  // Creates the loop set (once) and queues the schedule, effects included.
  void Queue(Music& music);

  // Brings a freshly queued schedule to where the scene at `slot` of the
  // scene list expects it: the cues of the slots before it triggered
  // in order, and the hand-over that the slot's own cue causes already
  // done, as if the player had come there; what the part's first slot starts is
  // started when `slot` comes after it. Slot 0 is the schedule's start.
  void PrepareForSlot(Music& music, unsigned slot) const;
  // A step back from slot `from` to slot `to` plays the music `to` plays when entered from
  // the front: a running schedule is rewound and prepared for `to`, unless both slots
  // belong to the same part of the soundtrack and its music goes on.
  void StepBack(Music& music, unsigned from, unsigned to) const;
  // Starts the ten opponents' loop set at the first opponent's shares, unless
  // it already plays (and is not fading out); the "Part I" card does this, and so
  // does a start at the opponents themselves. Returns whether it started the loops.
  static bool StartOpponentLoops(Music& music);

 private:
  // The slot whose cue starts the part of the soundtrack that `slot` plays in.
  unsigned PartOf(unsigned slot) const;
  // The events of the part that `cue` starts.
  void QueuePart(Music& music, const std::string& cue);

  std::vector<SlotCue> slots;
  OfSound title_fade_sound;
  OfSound tree1_sound;
  OfSound tree2_sound;
  OfSound tree3_sound;
  OfSound tree4_sound;
  OfSound tree5_sound;
  std::unique_ptr<LoopSet> opponents_loops;
};
