#pragma once
// A game controller as the keys the game already knows, through SDL's game-controller
// mappings (so any pad SDL knows has the same layout): the left stick and the d-pad press
// and release LEFT and RIGHT; A is Return, B and Start are Esc, Y is 'y' and X is 'n'. The
// stick presses past half its travel and lets go only back under 30%, so that a resting or
// wobbling stick never chatters. A key held by several pads or by both stick and d-pad is
// pressed once and released when the last of them lets go. Mappings from files are kept by
// pad and handed to SDL only for a pad that is plugged in: SDL looks through every mapping it
// holds for each one added, so a file of tens of thousands would take minutes to add whole.
//
//   ofGamepad pads;
//   pads.open();                         // announces the pads already plugged in
//   std::vector<ofInputEvent> keys;
//   pads.handle(sdlEvent, keys);         // controller events become key events
//   pads.releaseAll(keys);               // when the window loses the focus

#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/app/ofinputevent.h"

class ofGamepad {
 public:
  ofGamepad() = default;
  ~ofGamepad();
  ofGamepad(const ofGamepad&) = delete;
  ofGamepad& operator=(const ofGamepad&) = delete;

  // Starts SDL's game-controller support; false (and no pads) when it cannot start. Mappings
  // for pads SDL does not know are read from each of the files (SDL's gamecontrollerdb.txt
  // format, this platform's lines; for a pad named twice the later line) that exists; one
  // that cannot be read or is larger than kMaxMappingBytes is named in one line on stderr.
  bool open(const std::vector<std::string>& mappingFiles = {});
  static constexpr long long kMaxMappingBytes = 4LL << 20;
  // Lets go of every pad and stops the support.
  void close();

  // The key a button delivers, or -1 for buttons the kit does not report.
  static int keyFor(int button);
  // Stick values (of +-32767) past which it presses, and under which it lets go again.
  static constexpr int kPressTravel = 16384;
  static constexpr int kReleaseTravel = 9830;

  // Adds the key presses and releases a controller event makes (none for other events).
  void handle(const SDL_Event& event, std::vector<ofInputEvent>& keys);
  // Releases every key the pads hold.
  void releaseAll(std::vector<ofInputEvent>& keys);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    int stick = 0;  // -1 left, 0 centre, 1 right
    bool left = false;
    bool right = false;
    std::set<int> buttons;
  };

  void readMappings(const std::string& file);
  // A joystick just plugged in: given the file's mapping for it, if there is one, and opened
  // as a pad if SDL did not know it before.
  void map(int deviceIndex);
  void openPad(int deviceIndex);
  std::set<int> held() const;
  // Runs change on the pad (made when first heard of) and adds what it pressed or released.
  template <typename Change>
  void change(SDL_JoystickID id, std::vector<ofInputEvent>& keys, Change change);

  std::map<SDL_JoystickID, Pad> pads_;
  // Lines of the mapping files by the 16 bytes of the pad's GUID.
  std::unordered_map<std::string, std::string> mappings_;
  bool opened_ = false;
};
