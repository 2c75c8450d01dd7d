#pragma once
// Plays one sound file from the data folder: whole (decoded once and shared by every player
// of that file) or streamed from disk (for songs). Without multi-play, play() restarts the
// player's one voice; with multi-play each play() adds an overlapping voice, at most eight,
// after which the oldest one is restarted. Volume, pan and speed apply to the voice started
// last and to every later one, so overlapping voices keep what they started with; stop,
// pause and loop apply to all, and play() ends a pause. The pan is constant-power for mono files
// and a balance for stereo files. Without an audio device the player is silent but keeps the same
// state, timed in frames of the game (one ofSoundUpdate is 1/60 s). A file that cannot be read
// gives one line on stderr; the player then stays unloaded and plays nothing.
// All calls belong to the frame thread.
//
//   ofSoundPlayer click;
//   click.loadSound("type2.wav");
//   click.setMultiPlay(true);
//   click.setSpeed(ofRandom(0.8, 1.2));
//   click.play();
//
//   ofSoundPlayer song;
//   song.loadSound("intro_loop.wav", true);
//   song.setLoop(true);
//   song.setVolume(0.0f);
//   song.play();                    // then setVolume every frame to fade it in

#include <memory>
#include <string>
#include <vector>

struct SoundAsset;
class SoundVoice;

class ofSoundPlayer {
 public:
  ofSoundPlayer();
  ~ofSoundPlayer();
  // A copy plays the same file with the same settings, with voices of its own.
  ofSoundPlayer(const ofSoundPlayer& other);
  ofSoundPlayer& operator=(const ofSoundPlayer& other);
  ofSoundPlayer(ofSoundPlayer&& other) noexcept;
  ofSoundPlayer& operator=(ofSoundPlayer&& other) noexcept;

  // `fileName` is relative to the data folder (see ofToDataPath). The settings are kept.
  bool loadSound(std::string fileName, bool stream = false);
  void unloadSound();

  void play();
  void stop();

  // 0 (silent) to 1 (as recorded).
  void setVolume(float volume);
  // -1 (left) to 1 (right).
  void setPan(float pan);
  // Playback rate, which moves the pitch with it: 1 as recorded, 2 an octave up.
  void setSpeed(float speed);
  void setPaused(bool paused);
  void setLoop(bool loop);
  void setMultiPlay(bool multiPlay);
  // 0 to 1 of the file's length, for the voice started last while it plays.
  void setPosition(float position);

  float getPosition() const;
  bool getIsPlaying() const;
  float getVolume() const;
  bool isLoaded() const;

 private:
  void copySettings(const ofSoundPlayer& other);
  // The voice to start on play(), moved to the back of `voices_` (newest last).
  SoundVoice& voiceToStart();
  SoundVoice* newest() const;

  std::unique_ptr<SoundAsset> asset_;
  std::vector<std::unique_ptr<SoundVoice>> voices_;
  float volume_ = 1.0f;
  float pan_ = 0.0f;
  float speed_ = 1.0f;
  bool loop_ = false;
  bool multiPlay_ = false;
  bool paused_ = false;
};
