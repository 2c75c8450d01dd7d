#include "kit/app/ofgamepad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit/app/ofkeys.h"

namespace {

SDL_Event stick(SDL_JoystickID pad, int value, Uint8 axis = SDL_CONTROLLER_AXIS_LEFTX) {
  SDL_Event event{};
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
    text += (text.empty() ? "" : " ") + std::to_string(event.code) + (event.down ? " down" : " up");
  }
  return text;
}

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
    ofGamepad pads;
    EXPECT_EQ(feed(pads, c.events), c.delivered) << c.what;
  }
}

TEST(Gamepad, ReleaseAllLetsGoOfEverythingOnce) {
  ofGamepad pads;
  feed(pads, {button(1, SDL_CONTROLLER_BUTTON_Y, true), stick(1, 30000), stick(2, -30000)});
  std::vector<ofInputEvent> released;
  pads.releaseAll(released);
  EXPECT_EQ(keys(released), "121 up 356 up 358 up");
  // The pads start afresh: a stick still held over presses again as it next moves, and a
  // button let go meanwhile has nothing left to release.
  EXPECT_EQ(feed(pads, {button(1, SDL_CONTROLLER_BUTTON_Y, false), stick(1, 31000)}), "358 down");
}

// A pad SDL does not know plays once a gamecontrollerdb.txt line names it; files that are not
// there are passed over without a word.
TEST(Gamepad, ReadsTheMappingFilesThatExist) {
  const std::string guid = "03000000de0500001234000000000000";
  const std::string folder = ::testing::TempDir();
  const std::string mappings = folder + "gamecontrollerdb.txt";
  std::ofstream(mappings) << "# a pad made up for the test\n"
                          << guid << ",Veltrane Test Pad,a:b0,b:b1,leftx:a0,platform:Linux,\n";

  ofGamepad pads;
  ::testing::internal::CaptureStderr();
  const bool opened = pads.open({folder + "missing/gamecontrollerdb.txt", mappings});
  const std::string told = ::testing::internal::GetCapturedStderr();
  if (!opened)
    GTEST_SKIP() << "no game-controller support";
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("Veltrane Test Pad"), std::string::npos) << mapping;
  SDL_free(mapping);
  EXPECT_EQ(told, "");
  pads.close();
}

}  // namespace
