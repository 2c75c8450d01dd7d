/*
 * Tests the text form of recorded input at two levels: one line to and from an ofInputEvent, and a
 * whole stream or file into a list. The line tests pin the accepted grammar and the round trip
 * through ofFormatInputEvent and ofParseInputEvent. The file tests cover what ofInputFile::read
 * skips, how it reports a bad line, and that a bad line leaves the list empty.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "kit/app/ofinputevent.h"
#include "kit/app/ofinputfile.h"

namespace {

struct LineCase {
  const char* line;
  bool good;
};

// Extra spaces around and between words are accepted and mouse coordinates may be negative, but
// the frame and button may not, and a missing or extra word fails the line.
TEST(InputEventLine, AcceptsExactlyTheTwoForms) {
  const LineCase cases[] = {
      {"0 key 114 down", true},
      {"12 key 356 up", true},
      {"  7   key  82  down  ", true},
      {"30 mouse 10 20 press 0", true},
      {"31 mouse -5 700 drag 2", true},
      {"32 mouse 1 2 move 0", true},
      {"33 mouse 1 2 release 1", true},
      {"", false},
      {"12", false},
      {"-1 key 114 down", false},
      {"x key 114 down", false},
      {"1.5 key 114 down", false},
      {"12 key 114", false},
      {"12 key 114 pressed", false},
      {"12 key r down", false},
      {"12 key 114 down extra", false},
      {"12 keys 114 down", false},
      {"12 mouse 10 20 click 0", false},
      {"12 mouse 10 20 press", false},
      {"12 mouse 10 20 press -1", false},
      {"12 mouse 10.5 20 press 0", false},
      {"12 mouse 10 20 press 0 0", false},
  };
  for (const LineCase& c : cases) {
    ofInputEvent event;
    EXPECT_EQ(ofParseInputEvent(c.line, event), c.good) << '"' << c.line << '"';
  }
}

TEST(InputEventLine, FormatReadsBackAsTheSameEvent) {
  ofInputEvent events[] = {
      ofInputEvent::key(356, true),
      ofInputEvent::key(82, false),
      ofInputEvent::mouse(-3, 640, 0, OF_MOUSE_MOVED),
      ofInputEvent::mouse(5, 6, 2, OF_MOUSE_DRAGGED),
      ofInputEvent::mouse(7, 8, 1, OF_MOUSE_PRESSED),
      ofInputEvent::mouse(9, 10, 0, OF_MOUSE_RELEASED),
  };
  long long frame = 0;
  for (ofInputEvent& event : events) {
    // Frames run 7, 14, 21, 28 and on, so the fourth event, events[3], is formatted with 28 below.
    event.frame = frame += 7;
    ofInputEvent back;
    ASSERT_TRUE(ofParseInputEvent(ofFormatInputEvent(event), back)) << ofFormatInputEvent(event);
    EXPECT_EQ(back, event) << ofFormatInputEvent(event);
  }
  EXPECT_EQ(ofFormatInputEvent(events[0]), "7 key 356 down");
  EXPECT_EQ(ofFormatInputEvent(events[3]), "28 mouse 5 6 drag 2");
}

TEST(InputFile, SkipsBlankAndCommentLines) {
  // The first event's line ends in \r\n, so the carriage return must not spoil the word "down".
  std::istringstream text("# recorded\n\n0 key 114 down\r\n   \n  # indented comment\n3 key 114 up\n");
  std::vector<ofInputEvent> events;
  std::string error;
  ASSERT_TRUE(ofInputFile::read(text, "run.txt", events, error)) << error;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].frame, 0);
  EXPECT_TRUE(events[0].down);
  EXPECT_EQ(events[1].frame, 3);
  EXPECT_FALSE(events[1].down);
}

TEST(InputFile, ErrorNamesFileAndLineAndKeepsNothing) {
  struct FileCase {
    const char* text;
    const char* where;
  };
  // The comment line counts towards the line number, so the bad line after it is reported as 3.
  // The second case fails because frame 4 follows frame 5.
  const FileCase cases[] = {
      {"0 key 1 down\n# fine\n2 key 1 sideways\n", "run.txt:3: "},
      {"5 key 1 down\n4 key 1 up\n", "run.txt:2: "},
  };
  for (const FileCase& c : cases) {
    std::istringstream text(c.text);
    std::vector<ofInputEvent> events;
    std::string error;
    EXPECT_FALSE(ofInputFile::read(text, "run.txt", events, error));
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_TRUE(events.empty());
  }
  std::vector<ofInputEvent> events;
  std::string error;
  EXPECT_FALSE(ofInputFile::read("/nonexistent/input.txt", events, error));
  EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos);
}

}  // namespace
