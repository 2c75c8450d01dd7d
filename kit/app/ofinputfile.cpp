/*
 * Loads a recorded run into memory as a list of events, or refuses it as a whole. read fetches the
 * text and passes it to parse, which walks it line by line, skips blanks and comments and checks
 * each event's form, position and frame order. The first bad line ends the parse, and the caller's
 * list is filled only after the last line has passed.
 */
#include "kit/app/ofinputfile.h"

#include <new>

#include "kit/utils/ofdatafile.h"
#include "kit/utils/oflog.h"

namespace {

// Hours of recorded play; each line becomes an event of a few dozen bytes.
constexpr long long kMaxFileBytes = 64LL << 20;

bool within(int value) {
  return value >= -ofInputFile::kMaxCoordinate && value <= ofInputFile::kMaxCoordinate;
}

bool nearTheWindow(const ofInputEvent& event) {
  return event.kind != ofInputEvent::MOUSE || (within(event.x) && within(event.y));
}

}  // namespace

bool ofInputFile::read(const std::string& path, std::vector<ofInputEvent>& events,
                       std::string& error) {
  events.clear();
  std::string text, reason;
  // parse runs inside the try as well, so running out of memory while building the list ends in
  // the same error.
  try {
    if (ofReadDataFile(path, kMaxFileBytes, text, reason))
      return parse(text, path, events, error);
  } catch (const std::bad_alloc&) {
    reason = "out of memory";
  }
  error = "cannot read input file " + ofQuoteForMessage(path) + ": " + reason;
  return false;
}

bool ofInputFile::parse(const std::string& text, const std::string& name,
                        std::vector<ofInputEvent>& events, std::string& error) {
  events.clear();
  std::vector<ofInputEvent> parsed;
  std::size_t at = 0;
  const std::string quotedName = ofQuoteForMessage(name);
  // Skipped lines count too, so the number matches what an editor shows.
  for (long long number = 1; at < text.size(); ++number) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos)
      end = text.size();
    const std::string where = quotedName + ":" + std::to_string(number) + ": ";
    if (end - at > kMaxLineBytes) {
      error = where + "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return false;
    }
    std::string line = text.substr(at, end - at);
    // Moved on before the skips below, or continue would read the same line forever.
    at = end + 1;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#')
      continue;
    ofInputEvent event;
    if (!ofParseInputEvent(line, event)) {
      error = where + "not an input event: " + ofQuoteForMessage(line);
      return false;
    }
    if (!nearTheWindow(event)) {
      error = where + "a mouse position beyond " + std::to_string(kMaxCoordinate) +
              " pixels: " + ofQuoteForMessage(line);
      return false;
    }
    // Equal frames are fine: several events may belong to one frame, and they keep their file
    // order.
    if (!parsed.empty() && event.frame < parsed.back().frame) {
      error = where + "frame " + std::to_string(event.frame) + " comes after frame " +
              std::to_string(parsed.back().frame);
      return false;
    }
    parsed.push_back(event);
  }
  events = std::move(parsed);
  return true;
}
