/*
 * Checks two translations that need no open window: SDL key presses into the kit's codes, and a
 * drawable size into the centred area that keeps the picture's shape. A press is remembered by its
 * scancode so that its release can report the same code.
 */
#include <gtest/gtest.h>

#include "kit/app/ofkeyboard.h"
#include "kit/app/ofkeys.h"
#include "kit/app/ofwindow.h"

namespace {

TEST(Keyboard, PressesBecomeKitCodes) {
  struct Case {
    SDL_Scancode scancode;
    SDL_Keycode key;
    Uint16 modifiers;
    const char* text;
    int code;
  };
  // Typed text wins where there is any, so SDLK_q with "a" gives 'a'. Without text the key and
  // modifiers decide: r gives 82 under Caps Lock but 114 with Ctrl, and 1 with Shift gives '!'.
  // Keys that only modify give -1.
  const Case cases[] = {
      {SDL_SCANCODE_R, SDLK_r, KMOD_NONE, "r", 114},
      {SDL_SCANCODE_R, SDLK_r, KMOD_LSHIFT, "R", 82},
      {SDL_SCANCODE_R, SDLK_r, KMOD_CAPS, "", 82},
      {SDL_SCANCODE_R, SDLK_r, KMOD_LCTRL, "", 114},
      {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_NONE, "`", 96},
      {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, KMOD_NONE, "", 93},
      {SDL_SCANCODE_1, SDLK_1, KMOD_RSHIFT, "", '!'},
      {SDL_SCANCODE_Q, SDLK_q, KMOD_NONE, "a", 'a'},  // a layout where this key types "a"
      {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LSHIFT, "", OF_KEY_LEFT},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, "", 358},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, "", 127},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, "", 13},
      {SDL_SCANCODE_F3, SDLK_F3, KMOD_NONE, "", 259},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, "", -1},
      {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_NONE, "", -1},
  };
  for (const Case& c : cases) {
    ofKeyboard keyboard;
    EXPECT_EQ(keyboard.press(c.scancode, c.key, c.modifiers, c.text), c.code)
        << SDL_GetScancodeName(c.scancode) << " text \"" << c.text << '"';
  }
}

TEST(Keyboard, ReleaseCarriesItsPressWhateverTheModifiersDid) {
  ofKeyboard keyboard;
  EXPECT_EQ(keyboard.press(SDL_SCANCODE_R, SDLK_r, KMOD_NONE, "r"), 114);
  EXPECT_EQ(keyboard.press(SDL_SCANCODE_Y, SDLK_y, KMOD_LSHIFT, "Y"), 89);
  // Shift goes down while r is held, and up while y is held.
  EXPECT_EQ(keyboard.release(SDL_SCANCODE_R), 114);
  EXPECT_EQ(keyboard.release(SDL_SCANCODE_Y), 89);
  // A release uses up its press, so a second one finds nothing, just like N, which was never
  // pressed.
  EXPECT_EQ(keyboard.release(SDL_SCANCODE_Y), -1);
  EXPECT_EQ(keyboard.release(SDL_SCANCODE_N), -1);
}

TEST(Letterbox, KeepsTheLogicalAspectCentred) {
  struct Case {
    int drawableWidth, drawableHeight;
    int x, y, width, height;
  };
  // The smaller scale wins and the rest is split evenly. For 1920x1080 that is 1080 / 640 =
  // 1.6875, giving a width of 1728 and (1920 - 1728) / 2 = 96 on the left.
  const Case cases[] = {
      {1024, 640, 0, 0, 1024, 640},    {2048, 1280, 0, 0, 2048, 1280},
      {1920, 1080, 96, 0, 1728, 1080}, {1024, 1000, 0, 180, 1024, 640},
      {512, 320, 0, 0, 512, 320},
  };
  for (const Case& c : cases) {
    ofRenderTarget box = ofWindow::letterbox(c.drawableWidth, c.drawableHeight, 1024, 640);
    EXPECT_EQ(box.x, c.x) << c.drawableWidth << "x" << c.drawableHeight;
    EXPECT_EQ(box.y, c.y) << c.drawableWidth << "x" << c.drawableHeight;
    EXPECT_EQ(box.width, c.width) << c.drawableWidth << "x" << c.drawableHeight;
    EXPECT_EQ(box.height, c.height) << c.drawableWidth << "x" << c.drawableHeight;
  }
}

}  // namespace
