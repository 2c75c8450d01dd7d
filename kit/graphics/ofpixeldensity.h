#pragma once
// Device pixels per logical pixel in the window's picture as it is now shown (2 in a window
// grown to twice the game's size, the letterbox's share of the screen in full screen); 1
// without a window. Off-screen buffers and text are made at this density, so they are as
// sharp as the screen. Only the window knows it, and drawing sits below the window: the
// window names the function that tells it when it opens.
//
//   ofSetPixelDensitySource(windowPixelDensity);   // the window, once
//   float density = ofGetPixelDensity();           // an ofFbo, the fonts, at any time

using ofPixelDensitySource = float (*)();

float ofGetPixelDensity();
// Null: no window, density 1.
void ofSetPixelDensitySource(ofPixelDensitySource source);
