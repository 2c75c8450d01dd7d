/*
 * Plays the hit and bounce sounds of a rally with random variation in speed and choice of sample.
 * Both hit methods share one record of the last hit heard, while bounces keep no time.
 */
#include "rally/rallysounds.h"

#include <string>

RallySounds::RallySounds() {
  hit_sound.loadSound("hit.wav", false);
  hit2_sound.loadSound("hit2.wav", false);
  // The files count from 1, so index 0 holds bounce1.wav.
  for (size_t i = 0; i < bounce_sounds.size(); ++i) {
    bounce_sounds[i].loadSound("bounce" + std::to_string(i + 1) + ".wav", false);
  }
}

bool RallySounds::PlayHit(float pan) {
  return PlayHitSince(pan, last_hit_sound_time);
}

bool RallySounds::PlayHitSince(float pan, float since) {
  hit_sound.setSpeed(ofRandom(0.8f, 1.2f));
  hit2_sound.setSpeed(ofRandom(0.8f, 1.2f));
  hit_sound.setPan(pan);
  hit2_sound.setPan(pan);
  const float now = ofGetElapsedTimef();
  // With since at 2.0, a hit at 2.2 is silent and one at 2.4 plays.
  if (!(now > since + 0.3f))
    return false;
  if (ofRandomuf() > 0.5f) {
    hit_sound.play();
  } else {
    hit2_sound.play();
  }
  // Silent hits return earlier and leave this time alone, so they do not prolong the silence
  // PlayHit keeps.
  last_hit_sound_time = now;
  return true;
}

void RallySounds::PanBounces(float pan) {
  for (ofSoundPlayer& sound : bounce_sounds)
    sound.setPan(pan);
}

void RallySounds::PlayBounce() {
  const bool first_pair = ofRandomuf() < 0.5f;
  const bool first_of_pair = ofRandomuf() < 0.5f;
  // The two draws add up to an index from 0 to 3: second pair and first of it give 2, bounce3.wav.
  ofSoundPlayer& sound = bounce_sounds[(first_pair ? 0 : 2) + (first_of_pair ? 0 : 1)];
  sound.setSpeed(ofRandom(0.8f, 1.2f));
  sound.play();
}

void RallySounds::PlayBounce(float pan) {
  PanBounces(pan);
  PlayBounce();
}

void RallySounds::SetVolume(float volume) {
  hit_sound.setVolume(volume);
  hit2_sound.setVolume(volume);
  for (ofSoundPlayer& sound : bounce_sounds)
    sound.setVolume(volume);
}
