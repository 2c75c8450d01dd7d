#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/of.h"

// A scene's scripted text: a chain of events queued once, then played by
// Update, at most one step per frame. Messages are typed letter by letter at
// named window positions with a click per letter and longer stops after
// punctuation; pauses, colours, positions, callbacks and barriers that wait
// for the scene are steps of the same script.
//
//   dialogue.Position("left", ofVec3f(100, 100, 0))
//       .Speed(20)
//       .Message("Hit the ball.", "left")
//       .Barrier("hit")
//       .Clear()
//       .Then([this] { model.serving = true; });
//   dialogue.Update();                                  // every frame
//   if (hit && dialogue.IsBlocked("hit")) dialogue.Trigger("hit");
//   dialogue.Draw();                                    // in the view
class Dialogue {
 public:
  struct Event {
    enum class Type {
      kBackground,
      kBarrier,
      kClear,
      kFontSize,
      kForeground,
      kMessage,
      kPause,
      kPosition,
      kPunctuationDelay,
      kSpeed,
      kThen,
    };
    explicit Event(Type type);
    virtual ~Event();
    Type type;
  };
  struct BackgroundEvent : Event {
    explicit BackgroundEvent(const ofColor& color);
    ofColor color;
  };
  struct BarrierEvent : Event {
    explicit BarrierEvent(const std::string& name);
    std::string name;
  };
  struct ClearEvent : Event {
    ClearEvent();
  };
  struct FontSizeEvent : Event {
    explicit FontSizeEvent(float size);
    float size;
  };
  struct ForegroundEvent : Event {
    explicit ForegroundEvent(const ofColor& color);
    ofColor color;
  };
  struct MessageEvent : Event {
    MessageEvent(const std::string& text, const std::string& position);
    std::string text;
    std::string position;
  };
  struct PauseEvent : Event {
    explicit PauseEvent(float seconds);
    float seconds;
  };
  struct PositionEvent : Event {
    PositionEvent(const std::string& name, const ofVec3f& position);
    std::string name;
    ofVec3f position;
  };
  struct PunctuationDelayEvent : Event {
    explicit PunctuationDelayEvent(float seconds);
    float seconds;
  };
  struct SpeedEvent : Event {
    explicit SpeedEvent(float speed);
    float speed;
  };
  struct ThenEvent : Event {
    explicit ThenEvent(std::function<void()> callback);
    std::function<void()> callback;
  };

  // Loads the click played per letter (overlapping clicks allowed).
  explicit Dialogue(const std::string& typing_sound_file = "type2.wav");
  virtual ~Dialogue();
  Dialogue(const Dialogue&) = delete;
  Dialogue& operator=(const Dialogue&) = delete;

  virtual void SetFontSize(float size);
  // Draws one text at a point in window pixels.
  virtual void DrawString(const std::string& text, const ofVec3f& point);

  // Queueing: each appends one step and returns the dialogue for chaining.
  Dialogue& Background(const ofColor& color);
  Dialogue& Barrier(const std::string& name);
  Dialogue& Clear();
  Dialogue& FontSize(float size);
  Dialogue& Foreground(const ofColor& color);
  Dialogue& Message(const std::string& text, const std::string& position);
  Dialogue& Pause(float seconds);
  Dialogue& Position(const std::string& name, const ofVec3f& position);
  Dialogue& PunctuationDelay(float seconds);
  Dialogue& Speed(float letters_per_second);
  Dialogue& Then(std::function<void()> callback);

  void Update();
  // Every shown message, in the order of the position names; the one being
  // typed shows its letters so far.
  void Draw();
  void SetPosition(const std::string& name, const ofVec3f& position);
  void Trigger(const std::string& name);
  bool IsBlocked() const;
  // True exactly while the script waits at the barrier of that name.
  bool IsBlocked(const std::string& name);

 protected:
  std::vector<std::unique_ptr<Event>> events;
  float last_step_time = 0;
  float step_delay = 0;
  float speed = 1;
  int event_index = 0;
  unsigned int character_index = 0;
  std::map<std::string, ofVec3f> positions;
  // The events stay owned by `events`.
  std::map<std::string, const MessageEvent*> messages;
  std::string current_position;
  std::map<std::string, bool> barriers;
  ofColor background{0, 0, 0, 32};
  ofColor foreground{0, 0, 0, 255};
  ofSoundPlayer typing_sound;
  float font_size = 12;
  float punctuation_delay = 0.75f;

 private:
  Dialogue& Queue(std::unique_ptr<Event> event);
  // Shows the next letter of the current message, if it has one left.
  bool TypeLetter();
  void Run(const Event& event);
};
