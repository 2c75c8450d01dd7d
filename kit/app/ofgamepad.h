#pragma once
// A game controller as the keys the game already knows, through SDL's game-controller
// mappings (so any pad SDL knows has the same layout): the left stick and the d-pad press
// and release LEFT and RIGHT; A is Return, B and Start are Esc, Y is 'y' and X is 'n'. The
// stick presses past half its travel and lets go only back under 30%, so that a resting or
// wobbling stick never chatters. A key held by several pads or by both stick and d-pad is
// pressed once and released when the last of them lets go.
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
#include <vector>

#include "kit/app/ofinputevent.h"

class ofGamepad {
 public:
  ofGamepad() = default;
  ~ofGamepad();
  ofGamepad(const ofGamepad&) = delete;
  ofGamepad& operator=(const ofGamepad&) = delete;

  // Starts SDL's game-controller support; false (and no pads) when it cannot start. Mappings
  // for pads SDL does not know are added from each of the files (SDL's gamecontrollerdb.txt
  // format) that exists; one that cannot be read is named in one line on stderr.
  bool open(const std::vector<std::string>& mappingFiles = {});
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

  std::set<int> held() const;
  // Runs change on the pad (made when first heard of) and adds what it pressed or released.
  template <typename Change>
  void change(SDL_JoystickID id, std::vector<ofInputEvent>& keys, Change change);

  std::map<SDL_JoystickID, Pad> pads_;
  bool opened_ = false;
};
