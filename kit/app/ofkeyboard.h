#pragma once
// Turns SDL key presses into the kit's key codes and makes each release carry the code of
// its own press: press 'r', then Shift, then let go of 'r' and the release is still 114.
//
//   ofKeyboard keyboard;
//   int code = keyboard.press(SDL_SCANCODE_R, SDLK_r, KMOD_LSHIFT, "R");   // 82
//   int same = keyboard.release(SDL_SCANCODE_R);                          // 82

#include <SDL2/SDL_keyboard.h>

#include <map>
#include <string>
#include <vector>

class ofKeyboard {
 public:
  // The code a press delivers, or -1 for keys the kit does not report (modifiers on their
  // own, unknown keys). text is the text SDL produced for this press ("" when none): a
  // printable key is that character, else the key's character with Shift and Caps Lock
  // applied as on a US layout.
  int press(SDL_Scancode scancode, SDL_Keycode key, Uint16 modifiers, const std::string& text);
  // The code the press of this key delivered, or -1 when it was not held.
  int release(SDL_Scancode scancode);
  // The codes of every key held, which count as released from now on.
  std::vector<int> releaseAll();
  void reset() { held_.clear(); }

 private:
  std::map<SDL_Scancode, int> held_;
};
