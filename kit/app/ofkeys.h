/*
 * Gives keys without a printable character one integer code each, in the same number space as the
 * characters. Keys that have an ASCII control character use it; the others set the 0x0100 bit,
 * which lies above the ASCII range, so they never meet a character's code.
 */
#pragma once
// Key codes delivered by keyPressed/keyReleased. Printable keys arrive as their characters
// ('r' is 114, 'R' is 82); the others use these codes.
//
//   if (args.key == OF_KEY_LEFT) moveLeft();

inline constexpr int OF_KEY_MODIFIER = 0x0100;
inline constexpr int OF_KEY_BACKSPACE = 8;
inline constexpr int OF_KEY_TAB = 9;
inline constexpr int OF_KEY_RETURN = 13;
inline constexpr int OF_KEY_ESC = 27;
inline constexpr int OF_KEY_DEL = 127;

// The number in the name fills the low bits without gaps; ofkeyboard.cpp relies on that to reach
// F12 from F1 by adding 11.
inline constexpr int OF_KEY_F1 = 1 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F2 = 2 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F3 = 3 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F4 = 4 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F5 = 5 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F6 = 6 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F7 = 7 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F8 = 8 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F9 = 9 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F10 = 10 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F11 = 11 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_F12 = 12 | OF_KEY_MODIFIER;

// 100 alone is 'd'; with the bit it is 356, so Left and 'd' stay apart.
inline constexpr int OF_KEY_LEFT = 100 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_UP = 101 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_RIGHT = 102 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_DOWN = 103 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_PAGE_UP = 104 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_PAGE_DOWN = 105 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_HOME = 106 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_END = 107 | OF_KEY_MODIFIER;
inline constexpr int OF_KEY_INSERT = 108 | OF_KEY_MODIFIER;
