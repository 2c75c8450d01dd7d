#pragma once
// What the display really shows, read from the X server: the frame buffer the game draws
// into says nothing about which of its frames is on screen.

#include "kit/of.h"

// Keeps the current GL window's picture apart from the screen, so that other windows on
// the same display (tests run side by side) cannot cover it up; false when it cannot.
bool keepShownPicture();
// The colour at the centre of the window kept; (1, 2, 3) when it cannot be read.
ofColor shownColour();
// The number of items of the current GL window's X property (_NET_WM_ICON's are 32-bit
// numbers); -1 when the window has no such property.
long windowPropertyItems(const char* name);
// Asks the display to free a pixmap that does not exist, which it refuses (BadPixmap), and
// waits for the answer; false when the current GL window is not on X.
bool sendRefusedRequest();
