/*
 * Chooses the code for a key press in three steps and remembers it by scancode. Named keys come
 * first, then the single ASCII character SDL typed, then a character worked out from the keycode
 * and the modifiers. release and releaseAll answer from that memory alone, so a change of Shift
 * between press and release makes no difference.
 */
#include "kit/app/ofkeyboard.h"

#include <cctype>
#include <cstring>

#include "kit/app/ofkeys.h"

namespace {

int specialKey(SDL_Keycode key) {
  // SDL numbers F1 to F12 without gaps, as the kit does: F5 is 4 past F1 and becomes 261.
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return OF_KEY_F1 + static_cast<int>(key - SDLK_F1);
  switch (key) {
    case SDLK_LEFT:
      return OF_KEY_LEFT;
    case SDLK_UP:
      return OF_KEY_UP;
    case SDLK_RIGHT:
      return OF_KEY_RIGHT;
    case SDLK_DOWN:
      return OF_KEY_DOWN;
    case SDLK_PAGEUP:
      return OF_KEY_PAGE_UP;
    case SDLK_PAGEDOWN:
      return OF_KEY_PAGE_DOWN;
    case SDLK_HOME:
      return OF_KEY_HOME;
    case SDLK_END:
      return OF_KEY_END;
    case SDLK_INSERT:
      return OF_KEY_INSERT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return OF_KEY_RETURN;
    case SDLK_ESCAPE:
      return OF_KEY_ESC;
    case SDLK_BACKSPACE:
      return OF_KEY_BACKSPACE;
    case SDLK_TAB:
      return OF_KEY_TAB;
    case SDLK_DELETE:
      return OF_KEY_DEL;
    default:
      return -1;
  }
}

int shifted(int c) {
  static const char plain[] = "`1234567890-=[]\\;',./";
  static const char upper[] = "~!@#$%^&*()_+{}|:\"<>?";
  const char* at = std::strchr(plain, c);
  // strchr also finds the closing zero, which c != 0 rules out. '2' is at index 2 of plain, and
  // index 2 of upper is '@'.
  return at && c != 0 ? upper[at - plain] : c;
}

}  // namespace

int ofKeyboard::press(SDL_Scancode scancode, SDL_Keycode key, Uint16 modifiers,
                      const std::string& text) {
  int code = specialKey(key);
  if (code < 0 && text.size() == 1 && static_cast<unsigned char>(text[0]) >= 32 &&
      static_cast<unsigned char>(text[0]) < 127) {
    code = text[0];
  }
  if (code < 0 && key >= 32 && key < 127) {
    bool shift = (modifiers & KMOD_SHIFT) != 0;
    bool caps = (modifiers & KMOD_CAPS) != 0;
    if (std::isalpha(static_cast<int>(key))) {
      // Shift and Caps Lock cancel out: both on gives 'r', one alone 'R'.
      code = shift != caps ? std::toupper(static_cast<int>(key)) : static_cast<int>(key);
    } else {
      code = shift ? shifted(static_cast<int>(key)) : static_cast<int>(key);
    }
  }
  if (code < 0)
    return -1;
  held_[scancode] = code;
  return code;
}

int ofKeyboard::release(SDL_Scancode scancode) {
  auto it = held_.find(scancode);
  if (it == held_.end())
    return -1;
  int code = it->second;
  held_.erase(it);
  return code;
}

std::vector<int> ofKeyboard::releaseAll() {
  std::vector<int> codes;
  for (const auto& [scancode, code] : held_)
    codes.push_back(code);
  held_.clear();
  return codes;
}
