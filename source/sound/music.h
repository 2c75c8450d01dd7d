#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/sound.h"

// The game's circular music schedule: groups of songs, named effects and named
// transitions, queued once as one chain and then run one event per frame. At
// a transition the schedule starts the songs queued since the previous one and
// waits until the scene of that name announces itself; the frame after it
// stopped, the old group fades out and the new one becomes the playing group.
//
//   music.Song("intro_loop.wav", true, 0.8)
//       .Transition("scene1")
//       .SoundEffect("title_sound", title_sound, false)
//       .Transition("introduction");
//   music.Update();                      // every frame, first thing
//   music.TriggerTransition("scene1");   // from the scene's Setup
//   music.PlaySoundEffect("title_sound");
//
// A trigger counts only where it belongs: it releases the schedule waiting at
// that name, or, when the schedule is still on its way to that transition,
// lets it pass there without waiting. Any other name (a restarted scene, a
// step back) changes nothing, so the music of the part being played goes on.
class Music {
 public:
  struct Event {
    enum class Type { kSong, kSoundEffect, kTransition };
    explicit Event(Type type);
    virtual ~Event();
    Type type;
  };
  struct SongEvent : Event {
    SongEvent(const std::string& file_name, bool flag, float volume);
    std::string file_name;
    bool flag;  // kept as queued; every song loops and streams
    float volume;
  };
  struct SoundEffectEvent : Event {
    SoundEffectEvent(const std::string& name, Sound* sound, bool flag);
    std::string name;
    Sound* sound;  // owned by whoever queued it
    bool flag;     // kept as queued; read by nothing
  };
  struct TransitionEvent : Event {
    explicit TransitionEvent(const std::string& name);
    std::string name;
  };

  Music();
  virtual ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  Music& Song(const std::string& file_name, bool flag, float volume);
  Music& SoundEffect(const std::string& name, Sound& sound, bool flag);
  Music& Transition(const std::string& name);

  void Update();
  bool IsBlocked() const;
  void TriggerTransition(const std::string& name);
  // A trigger's hand-over has not run yet: what starts now would be stopped by it.
  bool IsHandOverDue() const;
  // Back to the start of the schedule, as freshly queued: the songs fade out and the
  // effects stop (they stay registered, as on a second lap).
  void Rewind();
  // Play(1) on the effect of that name; nothing when none is registered yet.
  void PlaySoundEffect(const std::string& name);
  // The effect of that name as a T, or null when there is none or it is no T.
  template <class T>
  T* GetSoundEffect(const std::string& name) const;

 private:
  friend struct MusicTestPeer;

  void Run(const Event& event);
  // The playing group fades out, every effect too, the queued group takes over.
  void HandOver();
  // Every song of the group is stopped and moves to the fading ones.
  void FadeOut(std::vector<std::unique_ptr<Sound>>& group);
  void StopEffects();
  // Index of the first transition event from next_event on, -1 if there is none.
  int NextTransition() const;

  std::vector<std::unique_ptr<Event>> events;
  int next_event = 0;
  std::vector<std::unique_ptr<Sound>> playing;
  std::vector<std::unique_ptr<Sound>> queued;
  std::vector<std::unique_ptr<Sound>> fading;
  std::map<std::string, Sound*> effects;
  std::map<std::string, bool> waiting;
  bool handover_armed = true;
  // The transition event triggered before the schedule reached it, -1 if none.
  int passed_transition = -1;
};

template <class T>
T* Music::GetSoundEffect(const std::string& name) const {
  auto found = effects.find(name);
  return found == effects.end() ? nullptr : dynamic_cast<T*>(found->second);
}
