/*
 * Builds input events and turns them into one line of text and back. Formatting and parsing share
 * one table of mouse words, so both directions use the same spelling. Parsing fills a local event
 * and hands it over only once the whole line has passed, so a refused line leaves the caller's
 * event as it was.
 */
#include "kit/app/ofinputevent.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace {

// In the order of ofMouseEventType, whose values index this table; a reordering there must be made
// here too.
const char* const kMouseWords[] = {"move", "press", "drag", "release"};

// from_chars skips no blanks and takes no plus sign, and stopping short of the end counts as
// failure: "12x" and "+5" are refused, as is a number too big for the type.
template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

ofInputEvent ofInputEvent::key(int code, bool down) {
  ofInputEvent event;
  event.kind = KEY;
  event.code = code;
  event.down = down;
  return event;
}

ofInputEvent ofInputEvent::mouse(int x, int y, int button, ofMouseEventType type) {
  ofInputEvent event;
  event.kind = MOUSE;
  event.x = x;
  event.y = y;
  event.button = button;
  event.mouseType = type;
  return event;
}

bool ofInputEvent::operator==(const ofInputEvent& other) const {
  if (kind != other.kind || frame != other.frame)
    return false;
  // Only the fields of the event's own kind are compared; what a key event holds in its mouse
  // fields does not count.
  if (kind == KEY)
    return code == other.code && down == other.down;
  return x == other.x && y == other.y && button == other.button && mouseType == other.mouseType;
}

std::string ofFormatInputEvent(const ofInputEvent& event) {
  std::ostringstream line;
  line << event.frame;
  if (event.kind == ofInputEvent::KEY) {
    line << " key " << event.code << (event.down ? " down" : " up");
  } else {
    line << " mouse " << event.x << ' ' << event.y << ' ' << kMouseWords[event.mouseType] << ' '
         << event.button;
  }
  return line.str();
}

bool ofParseInputEvent(const std::string& line, ofInputEvent& event) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;)
    words.push_back(word);
  if (words.size() < 2)
    return false;

  ofInputEvent parsed;
  if (!parseNumber(words[0], parsed.frame) || parsed.frame < 0)
    return false;
  if (words[1] == "key" && words.size() == 4) {
    parsed.kind = ofInputEvent::KEY;
    if (!parseNumber(words[2], parsed.code))
      return false;
    if (words[3] != "down" && words[3] != "up")
      return false;
    parsed.down = words[3] == "down";
  } else if (words[1] == "mouse" && words.size() == 6) {
    parsed.kind = ofInputEvent::MOUSE;
    if (!parseNumber(words[2], parsed.x) || !parseNumber(words[3], parsed.y))
      return false;
    int type = 0;
    while (type < 4 && words[4] != kMouseWords[type])
      ++type;
    if (type == 4)
      return false;
    parsed.mouseType = static_cast<ofMouseEventType>(type);
    if (!parseNumber(words[5], parsed.button) || parsed.button < 0)
      return false;
  } else {
    return false;
  }
  event = parsed;
  return true;
}
