#pragma once
// One key or mouse event as the frame loop delivers it, records it and replays it. The text
// form is one line: "FRAME key CODE down|up" or "FRAME mouse X Y move|press|drag|release
// BUTTON", FRAME being the frame at whose start the event is delivered.
//
//   ofInputEvent e = ofInputEvent::key(OF_KEY_LEFT, true);
//   e.frame = 12;
//   ofFormatInputEvent(e);                         // "12 key 356 down"
//   ofInputEvent back;
//   ofParseInputEvent("30 mouse 10 20 press 0", back);

#include <string>

enum ofMouseEventType { OF_MOUSE_MOVED, OF_MOUSE_PRESSED, OF_MOUSE_DRAGGED, OF_MOUSE_RELEASED };

struct ofInputEvent {
  enum Kind { KEY, MOUSE };

  static ofInputEvent key(int code, bool down);
  static ofInputEvent mouse(int x, int y, int button, ofMouseEventType type);

  Kind kind = KEY;
  long long frame = 0;
  int code = 0;
  bool down = false;
  int x = 0;
  int y = 0;
  int button = 0;
  ofMouseEventType mouseType = OF_MOUSE_MOVED;

  bool operator==(const ofInputEvent& other) const;
};

std::string ofFormatInputEvent(const ofInputEvent& event);
// Reads one event line (no comment or blank handling); false when it is not exactly one of
// the two forms with whole numbers, a frame >= 0 and a button >= 0.
bool ofParseInputEvent(const std::string& line, ofInputEvent& event);
