#pragma once
#include <array>

#include "kit/of.h"

// The hit and bounce sounds of a rally, panned to where they happen. Hits
// closer together than 0.3 s are silent; bounces are never throttled.
//
//   RallySounds sounds;            // loads hit.wav, hit2.wav, bounce1..4.wav
//   sounds.PlayHit(racket.x / half_court_length);
//   sounds.PlayBounce(ball.x / half_court_length);
class RallySounds {
 public:
  RallySounds();

  // Both hit sounds get a fresh speed and the pan; one of them plays unless a
  // hit sound started less than 0.3 s ago. Returns whether one played.
  bool PlayHit(float pan);
  // The same, but quiet when `since` (an ofGetElapsedTimef time, such as the
  // previous hit's, heard or not) is less than 0.3 s ago.
  bool PlayHitSince(float pan, float since);
  // One of the four bounce sounds, equally likely, at a fresh speed.
  void PlayBounce(float pan);
  // Pans all four bounce sounds; called for every contact that has a ball to follow.
  void PanBounces(float pan);
  // Picks and plays a bounce sound without touching the pans.
  void PlayBounce();
  // Loudness of all six players; sounds still start (and space hits) when it is 0.
  void SetVolume(float volume);

 private:
  ofSoundPlayer hit_sound;
  ofSoundPlayer hit2_sound;
  std::array<ofSoundPlayer, 4> bounce_sounds;
  float last_hit_sound_time = 0;
};
