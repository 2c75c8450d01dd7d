/*
 * Steps through a circular script of songs, sound effects and transitions, and cross-fades from
 * one group of songs to the next. Song, SoundEffect and Transition append events; Update runs one
 * event per call until a transition makes it wait. TriggerTransition ends the wait, later Updates
 * queue and start the next group, and only then does HandOver fade out the old one. Songs are
 * owned here and normally move from queued to playing to fading, while sound effects are borrowed.
 */
#include "sound/music.h"

#include <algorithm>
#include <iostream>

#include "sound/ofsound.h"

Music::Event::Event(Type type) : type(type) {}
Music::Event::~Event() = default;

Music::SongEvent::SongEvent(const std::string& file_name, bool flag, float volume)
    : Event(Type::kSong), file_name(file_name), flag(flag), volume(volume) {}

Music::SoundEffectEvent::SoundEffectEvent(const std::string& name, Sound* sound, bool flag)
    : Event(Type::kSoundEffect), name(name), sound(sound), flag(flag) {}

Music::TransitionEvent::TransitionEvent(const std::string& name)
    : Event(Type::kTransition), name(name) {}

Music::Music() = default;
Music::~Music() = default;

Music& Music::Song(const std::string& file_name, bool flag, float volume) {
  events.push_back(std::make_unique<SongEvent>(file_name, flag, volume));
  return *this;
}

Music& Music::SoundEffect(const std::string& name, Sound& sound, bool flag) {
  // Only the address is kept, so the effect must outlive its use here.
  events.push_back(std::make_unique<SoundEffectEvent>(name, &sound, flag));
  return *this;
}

Music& Music::Transition(const std::string& name) {
  events.push_back(std::make_unique<TransitionEvent>(name));
  return *this;
}

void Music::Update() {
  if (IsBlocked()) {
    // Being blocked again means the next group has been queued and started, so the old one can
    // fade out under it.
    if (handover_armed) {
      handover_armed = false;
      HandOver();
    }
  } else if (!events.empty()) {
    Run(*events[next_event]);
    // Advances only after Run, which compares next_event with passed_transition to recognise the
    // event it is running.
    next_event = (next_event + 1) % static_cast<int>(events.size());
  }

  for (auto* group : {&playing, &queued, &fading}) {
    for (const std::unique_ptr<Sound>& song : *group)
      song->Update();
  }
  for (const auto& [name, effect] : effects)
    effect->Update();

  // none_of is true for an empty list, so without the first test the message would be printed on
  // every Update with nothing fading.
  if (!fading.empty() &&
      std::none_of(fading.begin(), fading.end(),
                   [](const std::unique_ptr<Sound>& song) { return song->IsPlaying(); })) {
    fading.clear();
    std::cout << "dumping garbage audio" << std::endl;
  }
}

void Music::Run(const Event& event) {
  switch (event.type) {
    case Event::Type::kSong: {
      const auto& song = static_cast<const SongEvent&>(event);
      queued.push_back(std::make_unique<OfSound>(song.file_name, true, true));
      queued.back()->SetVolumeTarget(song.volume);
      break;
    }
    case Event::Type::kSoundEffect: {
      const auto& effect = static_cast<const SoundEffectEvent&>(event);
      effects[effect.name] = effect.sound;
      break;
    }
    case Event::Type::kTransition: {
      // The group starts together; each song fades in towards full volume.
      for (const std::unique_ptr<Sound>& song : queued)
        song->Play(1);
      if (passed_transition == next_event) {
        // Its scene has already announced itself: no waiting, but the groups
        // still change over here.
        passed_transition = -1;
        HandOver();
      } else {
        waiting[static_cast<const TransitionEvent&>(event).name] = true;
      }
      break;
    }
  }
}

void Music::HandOver() {
  FadeOut(playing);
  StopEffects();
  playing = std::move(queued);
  queued.clear();
}

void Music::FadeOut(std::vector<std::unique_ptr<Sound>>& group) {
  for (std::unique_ptr<Sound>& song : group) {
    song->Stop();
    fading.push_back(std::move(song));
  }
  group.clear();
}

void Music::StopEffects() {
  for (const auto& [name, effect] : effects)
    effect->Stop();
}

bool Music::IsHandOverDue() const {
  return handover_armed || passed_transition >= 0;
}

void Music::Rewind() {
  FadeOut(playing);
  FadeOut(queued);
  StopEffects();
  next_event = 0;
  waiting.clear();
  // Armed so that the first group takes over by itself once its transition blocks, with no trigger
  // needed.
  handover_armed = true;
  passed_transition = -1;
}

bool Music::IsBlocked() const {
  return std::any_of(waiting.begin(), waiting.end(),
                     [](const auto& entry) { return entry.second; });
}

void Music::TriggerTransition(const std::string& name) {
  auto found = waiting.find(name);
  if (found != waiting.end() && found->second) {
    found->second = false;
    if (handover_armed) {
      // The previous hand-over has not run yet: the old group is cut off
      // (deleted here, without a fade) and the new one takes over at once.
      handover_armed = false;
      playing = std::move(queued);
      queued.clear();
    }
    handover_armed = true;
    return;
  }
  // While another transition is awaited, this name is out of turn and is dropped.
  if (IsBlocked())
    return;
  const int ahead = NextTransition();
  if (ahead >= 0 && static_cast<const TransitionEvent&>(*events[ahead]).name == name) {
    // Remembers the index, so that Run passes this transition without waiting.
    passed_transition = ahead;
  }
}

int Music::NextTransition() const {
  const int count = static_cast<int>(events.size());
  for (int step = 0; step < count; ++step) {
    // Starts with the event about to run and wraps: with 5 events and next_event at 3, the order
    // is 3, 4, 0, 1, 2.
    const int index = (next_event + step) % count;
    if (events[index]->type == Event::Type::kTransition)
      return index;
  }
  return -1;
}

void Music::PlaySoundEffect(const std::string& name) {
  auto found = effects.find(name);
  if (found != effects.end())
    found->second->Play(1);
}
