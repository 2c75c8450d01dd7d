#include "kit/app/ofinputfile.h"

#include <fstream>

bool ofInputFile::read(const std::string& path, std::vector<ofInputEvent>& events,
                       std::string& error) {
  std::ifstream in(path);
  if (!in) {
    events.clear();
    error = "cannot read input file " + path;
    return false;
  }
  return read(in, path, events, error);
}

bool ofInputFile::read(std::istream& in, const std::string& name,
                       std::vector<ofInputEvent>& events, std::string& error) {
  events.clear();
  std::vector<ofInputEvent> parsed;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    ofInputEvent event;
    std::string where = name + ":" + std::to_string(number) + ": ";
    if (!ofParseInputEvent(line, event)) {
      error = where + "not an input event: " + line;
      return false;
    }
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
