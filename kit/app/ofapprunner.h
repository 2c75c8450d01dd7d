#pragma once
// Opening the window and running the frame loop.
//
//   ofAppGlutWindow window;
//   window.setDisplayString("rgba double depth alpha samples>=4");
//   if (!ofSetupOpenGL(&window, 1024, 640, OF_WINDOW)) return 1;  // no display
//   return ofRunApp(new Game);                                     // 0, ofExit's status, or 2
//
// Each frame the loop delivers the queued key and mouse events, notifies ofEvents().update,
// calls update(), sets up the screen, calls draw(), flushes the drawing, takes the frame's
// screenshots, swaps, updates the sound, advances the clock and waits for the frame rate.
//
// What the player gets from the kit, whatever the app does:
// - F11 and Alt+Enter switch between the window and desktop full screen (the app hears
//   neither); the picture keeps its aspect, letterboxed in black, and mouse positions
//   arrive in the app's own window pixels.
// - Esc is a key like any other (OF_KEY_ESC): the app decides what it does.
// - Out of focus the game pauses: no events, update or draw reach the app, the last picture
//   stays and the sound fades out over half a second; back in focus it all goes on and
//   the sound fades back in. Runs with the fixed clock, uncapped or replayed never pause.
// - A game controller steers (see ofgamepad.h): its keys arrive and are recorded like
//   the keyboard's.

#include <functional>
#include <string>

#include "kit/app/ofappglutwindow.h"
#include "kit/app/ofbaseapp.h"

// Opens the window (w x h window pixels, the logical size of the picture) with its OpenGL
// context. False, with one line on stderr, when no window can be opened.
bool ofSetupOpenGL(ofAppGlutWindow* window, int w, int h, int mode);
// Takes ownership of app, runs the loop until ofExit, the window is closed or the run
// options' frame limit is reached; then exit(), deletes the app, shuts the sound down
// and closes the window. The exit status: ofExit's, 0 otherwise, 2 when the input file
// cannot be replayed (nothing runs then), 1 when no window is open; afterLoop, when given,
// takes it and returns the one ofRunApp returns.
// In the browser build the browser calls each frame: ofRunApp never returns there (the
// caller's locals stay alive), afterLoop runs once the loop has ended, and the page then
// shows its closing page.
int ofRunApp(ofBaseApp* app, const std::function<int(int)>& afterLoop = nullptr);
// The loop ends after the current frame.
void ofExit(int status = 0);

// Frames per second the loop waits for; 0 or less: as fast as it can.
void ofSetFrameRate(int targetRate);
void ofSetVerticalSync(bool sync);
void ofSetWindowTitle(const std::string& title);
// The master volume, 0 to 1 (1 at start): the whole mix's gain, at once; out of focus the
// mix still fades out and comes back to it.
void ofSetVolume(float volume);
float ofGetVolume();
