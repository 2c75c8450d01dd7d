/*
 * Plays a scripted conversation from a queue of events. The chainable methods only append to the
 * queue; each Update then takes at most one step, either typing on in the current message or, once
 * that is complete, running the next event. step_delay and last_step_time pace both kinds of step,
 * and a raised barrier holds both back until Trigger lowers it. Draw shows what the events have
 * set up so far and changes none of it.
 */
#include "dialogue/dialogue.h"

#include <algorithm>
#include <string_view>

Dialogue::Event::Event(Type type) : type(type) {}
Dialogue::Event::~Event() = default;

Dialogue::BackgroundEvent::BackgroundEvent(const ofColor& color)
    : Event(Type::kBackground), color(color) {}
Dialogue::BarrierEvent::BarrierEvent(const std::string& name) : Event(Type::kBarrier), name(name) {}
Dialogue::ClearEvent::ClearEvent() : Event(Type::kClear) {}
Dialogue::FontSizeEvent::FontSizeEvent(float size) : Event(Type::kFontSize), size(size) {}
Dialogue::ForegroundEvent::ForegroundEvent(const ofColor& color)
    : Event(Type::kForeground), color(color) {}
Dialogue::MessageEvent::MessageEvent(const std::string& text, const std::string& position)
    : Event(Type::kMessage), text(text), position(position) {}
Dialogue::PauseEvent::PauseEvent(float seconds) : Event(Type::kPause), seconds(seconds) {}
Dialogue::PositionEvent::PositionEvent(const std::string& name, const ofVec3f& position)
    : Event(Type::kPosition), name(name), position(position) {}
Dialogue::PunctuationDelayEvent::PunctuationDelayEvent(float seconds)
    : Event(Type::kPunctuationDelay), seconds(seconds) {}
Dialogue::SpeedEvent::SpeedEvent(float speed) : Event(Type::kSpeed), speed(speed) {}
Dialogue::ThenEvent::ThenEvent(std::function<void()> callback)
    : Event(Type::kThen), callback(std::move(callback)) {}

Dialogue::Dialogue(const std::string& typing_sound_file) {
  typing_sound.loadSound(typing_sound_file, false);
  // Lets the sound of one letter ring on while the next one starts.
  typing_sound.setMultiPlay(true);
}

Dialogue::~Dialogue() = default;

void Dialogue::SetFontSize(float size) {
  font_size = size;
}

void Dialogue::DrawString(const std::string& text, const ofVec3f& point) {
  ofDrawBitmapStringHighlight(text, point, background, foreground);
}

Dialogue& Dialogue::Queue(std::unique_ptr<Event> event) {
  events.push_back(std::move(event));
  return *this;
}

Dialogue& Dialogue::Background(const ofColor& color) {
  return Queue(std::make_unique<BackgroundEvent>(color));
}
Dialogue& Dialogue::Barrier(const std::string& name) {
  return Queue(std::make_unique<BarrierEvent>(name));
}
Dialogue& Dialogue::Clear() {
  return Queue(std::make_unique<ClearEvent>());
}
Dialogue& Dialogue::FontSize(float size) {
  return Queue(std::make_unique<FontSizeEvent>(size));
}
Dialogue& Dialogue::Foreground(const ofColor& color) {
  return Queue(std::make_unique<ForegroundEvent>(color));
}
Dialogue& Dialogue::Message(const std::string& text, const std::string& position) {
  return Queue(std::make_unique<MessageEvent>(text, position));
}
Dialogue& Dialogue::Pause(float seconds) {
  return Queue(std::make_unique<PauseEvent>(seconds));
}
Dialogue& Dialogue::Position(const std::string& name, const ofVec3f& position) {
  return Queue(std::make_unique<PositionEvent>(name, position));
}
Dialogue& Dialogue::PunctuationDelay(float seconds) {
  return Queue(std::make_unique<PunctuationDelayEvent>(seconds));
}
Dialogue& Dialogue::Speed(float letters_per_second) {
  return Queue(std::make_unique<SpeedEvent>(letters_per_second));
}
Dialogue& Dialogue::Then(std::function<void()> callback) {
  return Queue(std::make_unique<ThenEvent>(std::move(callback)));
}

void Dialogue::Update() {
  const float now = ofGetElapsedTimef();
  if (!(now > last_step_time + step_delay))
    return;
  // Waiting leaves the clock alone, so the step after a Trigger comes at once.
  if (IsBlocked())
    return;
  // Typing goes first, so the event after a message waits until its last letter is out.
  if (TypeLetter())
    return;
  if (event_index >= static_cast<int>(events.size()))
    return;
  // Cleared before the event runs: a pause can then set its own delay, while after other events
  // the last letter's delay does not linger.
  step_delay = 0;
  // The event lives on the heap, so this reference holds even if a callback queues more events and
  // the vector moves its pointers.
  Run(*events[event_index]);
  ++event_index;
  last_step_time = ofGetElapsedTimef();
}

bool Dialogue::TypeLetter() {
  if (messages.empty())
    return false;
  auto current = messages.find(current_position);
  // The index can pass the end by one: in "Hi." the mark at 2 moves it to 3 and then to 4, hence
  // >= and not ==.
  if (current == messages.end() || character_index >= current->second->text.size())
    return false;

  const char letter = current->second->text[character_index++];
  if (letter != ' ') {
    typing_sound.setSpeed(ofRandom(0.8, 1.2));
    typing_sound.setVolume(ofRandom(0.8, 1.0));
    typing_sound.play();
  }
  // A mark shows the letter after it (normally a space) in the same step.
  double stop = 0;
  if (std::string_view(".!?-").find(letter) != std::string_view::npos) {
    stop = punctuation_delay;
    ++character_index;
  } else if (std::string_view(",;:").find(letter) != std::string_view::npos) {
    // Lesser marks stop for a quarter of the full time: with a punctuation_delay of 0.4 s, a comma
    // adds 0.1 s.
    stop = punctuation_delay / 4.0;
    ++character_index;
  }
  const double u = ofRandomuf();
  // The random factor runs from 0 to 2 and averages 1, so letters come unevenly but keep to the
  // speed overall: at 20 letters per second, each gap is up to 0.1 s and 0.05 s on average.
  step_delay = static_cast<float>(2.0 * u / speed + stop);
  last_step_time = ofGetElapsedTimef();
  return true;
}

void Dialogue::Run(const Event& event) {
  switch (event.type) {
    case Event::Type::kBackground:
      background = static_cast<const BackgroundEvent&>(event).color;
      break;
    case Event::Type::kBarrier:
      // Raised only when the queue gets here, so a Trigger that came earlier does not let this
      // barrier through.
      barriers[static_cast<const BarrierEvent&>(event).name] = true;
      break;
    case Event::Type::kClear:
      messages.clear();
      break;
    case Event::Type::kFontSize:
      SetFontSize(static_cast<const FontSizeEvent&>(event).size);
      break;
    case Event::Type::kForeground:
      foreground = static_cast<const ForegroundEvent&>(event).color;
      break;
    case Event::Type::kMessage: {
      const auto& message = static_cast<const MessageEvent&>(event);
      // A bare pointer to an event that the queue owns, so the event must outlive its place in
      // messages. A second message at the same position replaces the first.
      messages[message.position] = &message;
      current_position = message.position;
      character_index = 0;
      break;
    }
    case Event::Type::kPause:
      step_delay = static_cast<const PauseEvent&>(event).seconds;
      break;
    case Event::Type::kPosition: {
      const auto& position = static_cast<const PositionEvent&>(event);
      positions[position.name] = position.position;
      break;
    }
    case Event::Type::kPunctuationDelay:
      punctuation_delay = static_cast<const PunctuationDelayEvent&>(event).seconds;
      break;
    case Event::Type::kSpeed:
      speed = static_cast<const SpeedEvent&>(event).speed;
      break;
    case Event::Type::kThen:
      // Runs inside Update, before event_index moves on; events queued here land at the end,
      // behind those already waiting.
      static_cast<const ThenEvent&>(event).callback();
      break;
  }
}

void Dialogue::Draw() {
  for (const auto& [name, message] : messages) {
    auto point = positions.find(name);
    // A message whose position has no point yet is still typed, with its sound, but stays undrawn
    // until the point is set.
    if (point == positions.end())
      continue;
    // The message being typed shows its letters so far, every other one whole.
    const std::size_t shown = name == current_position ? character_index : message->text.size();
    // substr stops at the end of the text, so an index one past it still gives the whole message.
    DrawString(message->text.substr(0, shown), point->second);
  }
}

void Dialogue::SetPosition(const std::string& name, const ofVec3f& position) {
  positions[name] = position;
}

void Dialogue::Trigger(const std::string& name) {
  barriers[name] = false;
}

bool Dialogue::IsBlocked() const {
  // One raised barrier is enough to hold up the whole dialogue, whatever its name.
  return std::any_of(barriers.begin(), barriers.end(),
                     [](const auto& entry) { return entry.second; });
}

bool Dialogue::IsBlocked(const std::string& name) {
  // Looking up an unknown name adds it as lowered, which blocks nothing; that insertion is why
  // this overload is not const.
  return barriers[name];
}
