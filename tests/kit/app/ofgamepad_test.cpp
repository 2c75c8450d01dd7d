/*
 * Feeds controller events to ofGamepad and compares the key events that come out, written as text.
 * In the first three tests small builders make single events, feed passes them in order through
 * one ofGamepad, and keys turns the result into a string that a table can state. The last test
 * goes through SDL itself: mapping files are written and read, and a button pressed on a virtual
 * joystick shows which mapping took effect.
 */
#include "kit/app/ofgamepad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "kit/app/ofkeys.h"

namespace {

SDL_Event stick(SDL_JoystickID pad, int value, Uint8 axis = SDL_CONTROLLER_AXIS_LEFTX) {
  SDL_Event event{};
  // The type is the common first field of the SDL_Event union, so setting it through caxis also
  // sets event.type, and the zeroed rest leaves nothing undefined.
  event.caxis.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = axis;
  event.caxis.value = static_cast<Sint16>(value);
  return event;
}

SDL_Event button(SDL_JoystickID pad, Uint8 which, bool down) {
  SDL_Event event{};
  event.cbutton.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = pad;
  event.cbutton.button = which;
  return event;
}

SDL_Event unplugged(SDL_JoystickID pad) {
  SDL_Event event{};
  event.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
  event.cdevice.which = pad;
  return event;
}

// "356 down 13 up ...": what a list of events delivered.
std::string keys(const std::vector<ofInputEvent>& events) {
  std::string text;
  for (const ofInputEvent& event : events) {
    // The space goes in only once there is text before it, so an empty list gives an empty string,
    // which the tables use for "nothing delivered".
    text += (text.empty() ? "" : " ") + std::to_string(event.code) + (event.down ? " down" : " up");
  }
  return text;
}

// Held keys stay in pads from one event to the next and from one call to the next, while out
// starts empty, so the text tells only what this batch caused.
std::string feed(ofGamepad& pads, const std::vector<SDL_Event>& events) {
  std::vector<ofInputEvent> out;
  for (const SDL_Event& event : events)
    pads.handle(event, out);
  return keys(out);
}

TEST(Gamepad, StickSteersPastHalfAndLetsGoUnderAThird) {
  struct Case {
    const char* what;
    std::vector<int> values;
    const char* delivered;
  };
  // The rows bracket both thresholds: -15000 does not press but 17000 does, and 10000 still holds
  // but 9000 lets go. In the fourth row 20000 presses, 12000 and 10000 keep the key down, the
  // second 20000 adds no press and 9000 releases.
  const Case cases[] = {
      {"resting wobble", {3000, -4000, 12000, -15000, 0}, ""},
      {"left and back", {-20000, -32768, 0}, "356 down 356 up"},
      {"right and back", {17000, 32767, 200}, "358 down 358 up"},
      {"held between the thresholds", {20000, 12000, 10000, 20000, 9000}, "358 down 358 up"},
      {"swung across", {-30000, 30000, 0}, "356 down 356 up 358 down 358 up"},
  };
  for (const Case& c : cases) {
    ofGamepad pads;
    std::vector<SDL_Event> events;
    for (int value : c.values)
      events.push_back(stick(1, value));
    EXPECT_EQ(feed(pads, events), c.delivered) << c.what;
  }
}

TEST(Gamepad, ButtonsDeliverTheirKeysOnce) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    const char* delivered;
  };
  // A key goes down with its first holder and up with its last. B sends 27 down, Start adds
  // nothing, B's release is silent because Start still holds the key, and Start's release sends 27
  // up. In the last row only pad 1 goes, so 13 and 356 come up while pad 2 keeps 358 down.
  const Case cases[] = {
      {"A is Return",
       {button(1, SDL_CONTROLLER_BUTTON_A, true), button(1, SDL_CONTROLLER_BUTTON_A, false)},
       "13 down 13 up"},
      {"Y and X answer y and n",
       {button(1, SDL_CONTROLLER_BUTTON_Y, true), button(1, SDL_CONTROLLER_BUTTON_X, true)},
       "121 down 110 down"},
      {"B and Start are one Esc until both let go",
       {button(1, SDL_CONTROLLER_BUTTON_B, true), button(1, SDL_CONTROLLER_BUTTON_START, true),
        button(1, SDL_CONTROLLER_BUTTON_B, false), button(1, SDL_CONTROLLER_BUTTON_START, false)},
       "27 down 27 up"},
      {"d-pad and stick share LEFT",
       {button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), stick(1, -30000),
        button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), stick(1, 0)},
       "356 down 356 up"},
      {"two pads share RIGHT",
       {button(1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), stick(2, 30000), stick(2, 0),
        button(1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false)},
       "358 down 358 up"},
      {"what the game has no use for",
       {button(1, SDL_CONTROLLER_BUTTON_BACK, true), button(1, SDL_CONTROLLER_BUTTON_DPAD_UP, true),
        stick(1, 30000, SDL_CONTROLLER_AXIS_LEFTY), stick(1, 30000, SDL_CONTROLLER_AXIS_RIGHTX)},
       ""},
      {"an unplugged pad lets go",
       {button(1, SDL_CONTROLLER_BUTTON_A, true), stick(1, -30000), stick(2, 30000), unplugged(1)},
       "13 down 356 down 358 down 13 up 356 up"},
  };
  for (const Case& c : cases) {
    // A new ofGamepad for each row, so a key still held at the end of one, as in the Y and X row,
    // cannot swallow a press in the next.
    ofGamepad pads;
    EXPECT_EQ(feed(pads, c.events), c.delivered) << c.what;
  }
}

TEST(Gamepad, ReleaseAllLetsGoOfEverythingOnce) {
  ofGamepad pads;
  feed(pads, {button(1, SDL_CONTROLLER_BUTTON_Y, true), stick(1, 30000), stick(2, -30000)});
  std::vector<ofInputEvent> released;
  pads.releaseAll(released);
  // The releases come out in rising code order here, not in the order of the presses, which was
  // 121, 358, 356.
  EXPECT_EQ(keys(released), "121 up 356 up 358 up");
  // The pads start afresh: a stick still held over presses again as it next moves, and a
  // button let go meanwhile has nothing left to release.
  EXPECT_EQ(feed(pads, {button(1, SDL_CONTROLLER_BUTTON_Y, false), stick(1, 31000)}), "358 down");
}

struct MappingCase {
  // Also the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // The files read after one that is not there, in order; {guid} stands for the made-up
  // pad's GUID, {loose} for the same without the checksum of its name.
  std::vector<std::string> files;
  // Said on stderr (a part of it), or nothing.
  const char* told;
  // What the pad's first button delivers once pressed.
  const char* delivered;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes; it has to stay in the namespace of MappingCase.
void PrintTo(const MappingCase& row, std::ostream* out) {
  *out << row.name;
}

const std::string kPadLine = "{guid},Veltrane Test Pad,a:b0,b:b1,leftx:a0,platform:Linux,\n";

// In LaterFileWins the first file ties the button to b, which would give 27, and the second to a,
// which gives 13. The oversized file starts with a good line, but the padding alone fills the cap,
// so the whole file is refused and the button delivers nothing.
const MappingCase kMappingCases[] = {
    {"LineNamesThePad", {kPadLine}, "", "13 down"},
    {"LaterFileWins", {"{guid},Veltrane Test Pad,b:b0,platform:Linux,\n", kPadLine}, "", "13 down"},
    {"WithoutTheNameChecksum", {"{loose},Veltrane Test Pad,a:b0,platform:Linux,\n"}, "", "13 down"},
    {"AnotherPlatformsLine", {"{guid},Veltrane Test Pad,a:b0,platform:Windows,\n"}, "", ""},
    {"LargerThanTheCap",
     {kPadLine + std::string(ofGamepad::kMaxMappingBytes, '#')},
     "larger than 4 MB",
     ""},
};

class GamepadMappings : public ::testing::TestWithParam<MappingCase> {};

// A pad SDL does not know plays once a gamecontrollerdb.txt line names it: a virtual pad,
// plugged in after the files are read, its first button pressed. Files that are not there
// are passed over without a word.
TEST_P(GamepadMappings, PadPlaysByTheFilesLine) {
  const MappingCase& row = GetParam();
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
    GTEST_SKIP() << "no joystick support";
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.naxes = 2;
  pad.nbuttons = 4;
  pad.vendor_id = 0x1234;
  pad.product_id = 0x5678;
  pad.name = "Veltrane Test Pad";
  const int index = SDL_JoystickAttachVirtualEx(&pad);
  ASSERT_GE(index, 0) << SDL_GetError();
  // 32 hex digits and the terminating zero.
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
  const std::string exact = guid;
  std::string loose = exact;
  // The name's checksum takes hex digits 4 to 7 of an SDL GUID, and zeros there stand for a GUID
  // without one.
  loose.replace(4, 4, "0000");

  const std::string folder = ::testing::TempDir();
  std::vector<std::string> files = {folder + "missing/gamecontrollerdb.txt"};
  for (std::size_t i = 0; i < row.files.size(); ++i) {
    std::string text = row.files[i];
    for (const auto& [name, value] : {std::pair("{guid}", exact), std::pair("{loose}", loose)}) {
      // The loop ends because the inserted value is all hex digits and cannot contain the
      // placeholder again.
      for (std::size_t at; (at = text.find(name)) != std::string::npos;)
        text.replace(at, std::string(name).size(), value);
    }
    files.push_back(folder + "gamecontrollerdb-" + std::to_string(i) + ".txt");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before open() reads it.
    std::ofstream(files.back(), std::ios::binary) << text;
  }

  ofGamepad pads;
  ::testing::internal::CaptureStderr();
  const bool opened = pads.open(files);
  const std::string told = ::testing::internal::GetCapturedStderr();
  std::vector<ofInputEvent> delivered;
  // Opened by the test itself, so the button can be pressed even in rows where no mapping turns
  // the pad into a controller.
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (opened && joystick != nullptr) {
    SDL_Event event;
    // Empties the queue first, so that pads has handled the plugging in before the button changes.
    while (SDL_PollEvent(&event))
      pads.handle(event, delivered);
    SDL_JoystickSetVirtualButton(joystick, 0, SDL_PRESSED);
    // A virtual button's new state becomes an event only when SDL updates its joysticks.
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&event))
      pads.handle(event, delivered);
  }
  if (joystick != nullptr)
    SDL_JoystickClose(joystick);
  pads.close();
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  // Checked only after the cleanup, since a failed ASSERT returns at once and would leave the
  // virtual pad attached for the next row.
  ASSERT_TRUE(opened) << "no game-controller support";
  EXPECT_EQ(keys(delivered), row.delivered);
  if (std::string(row.told).empty()) {
    EXPECT_EQ(told, "");
  } else {
    EXPECT_NE(told.find(row.told), std::string::npos) << told;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GamepadMappings, ::testing::ValuesIn(kMappingCases),
                         [](const ::testing::TestParamInfo<MappingCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
