/*
 * Pins down the text form of recorded input, one key or mouse event to a line, led by its frame
 * number. The tests start with single lines, parsed and then formatted and parsed back, and go on
 * to whole files, where comments, line endings, frame order and error messages come in. Failures
 * are judged by how the message starts, how long it is and which bytes it holds.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "kit/app/ofinputevent.h"
#include "kit/app/ofinputfile.h"

namespace {

struct LineCase {
  const char* line;
  bool good;
};

TEST(InputEventLine, AcceptsExactlyTheTwoForms) {
  // Extra blanks and negative coordinates pass, while a negative frame or button, a fraction, a
  // missing word or one word too many fails the line.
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
    // Adds before it assigns, so the frames run 7, 14, 21, 28 and so on; that is where the 7 of
    // events[0] and the 28 of events[3] below come from.
    event.frame = frame += 7;
    ofInputEvent back;
    ASSERT_TRUE(ofParseInputEvent(ofFormatInputEvent(event), back)) << ofFormatInputEvent(event);
    EXPECT_EQ(back, event) << ofFormatInputEvent(event);
  }
  EXPECT_EQ(ofFormatInputEvent(events[0]), "7 key 356 down");
  EXPECT_EQ(ofFormatInputEvent(events[3]), "28 mouse 5 6 drag 2");
}

TEST(InputFile, SkipsBlankAndCommentLines) {
  // Covers a CRLF ending, a line of blanks only and a last line without a newline.
  const std::string text =
      "# recorded\n\n0 key 114 down\r\n   \n  # indented comment\n3 key 114 up";
  std::vector<ofInputEvent> events;
  std::string error;
  ASSERT_TRUE(ofInputFile::parse(text, "run.txt", events, error)) << error;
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
  // A single line of 50 MiB, to show that the message quotes a bounded part however long the line
  // is.
  const std::string huge(50 << 20, 'x');
  const std::string control = "1 key 1 \x1b[2Jdown" + std::string(200, '\x07');
  const FileCase cases[] = {
      {"0 key 1 down\n# fine\n2 key 1 sideways\n", "run.txt:3: "},
      {"5 key 1 down\n4 key 1 up\n", "run.txt:2: "},
      {"0 key 1 down\n1 mouse -2147483648 5 move 0\n", "run.txt:2: "},
      {"0 mouse 1 1000001 press 0\n", "run.txt:1: "},
      {control.c_str(), "run.txt:1: "},
  };
  std::vector<std::string> texts;
  for (const FileCase& c : cases)
    texts.emplace_back(c.text);
  texts.push_back("0 key 1 down\n# fine\n" + huge);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string where = i < std::size(cases) ? cases[i].where : "run.txt:3: ";
    std::vector<ofInputEvent> events;
    std::string error;
    EXPECT_FALSE(ofInputFile::parse(texts[i], "run.txt", events, error));
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the prefix.
    EXPECT_EQ(error.rfind(where, 0), 0u) << error.substr(0, 200);
    // One line, quoting little of what it read and no control byte.
    EXPECT_LT(error.size(), 400u) << error.substr(0, 200);
    // A newline is below 0x20 too, so this also keeps the message to one line.
    for (char c : error)
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
    // Some texts have good lines before the bad one, and those must not be left in events either.
    EXPECT_TRUE(events.empty());
  }
  std::vector<ofInputEvent> at_the_edge;
  std::string fine;
  EXPECT_TRUE(ofInputFile::parse("0 mouse -1000000 1000000 move 0", "run.txt", at_the_edge, fine))
      << fine;
  std::vector<ofInputEvent> events;
  std::string error;
  // Neither a folder nor a device is read as a file that ends at once.
  for (const char* path : {"/nonexistent/input.txt", "/tmp", "/dev/zero"}) {
    // /dev/zero never comes to an end, so reading it to the end would not return.
    EXPECT_FALSE(ofInputFile::read(path, events, error)) << path;
    EXPECT_EQ(error.rfind(std::string("cannot read input file ") + path + ": ", 0), 0u) << error;
  }
}

}  // namespace
