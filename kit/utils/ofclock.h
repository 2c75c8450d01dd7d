#pragma once
// Time and frame count. The frame loop calls ofClockAdvanceFrame() once per frame; with the
// fixed clock, elapsed time is exactly frame / 60 so runs and tests are reproducible.
//
//   ofClockSetFixed(true);
//   ofClockReset();
//   for (int i = 0; i < 90; ++i) ofClockAdvanceFrame();
//   float t = ofGetElapsedTimef();   // 1.5
//
// A pause is taken out of elapsed time, so whatever times itself by the clock goes on after
// a pause of any length exactly where it stopped:
//
//   ofClockSetPaused(true);          // at 1.5
//   ...                              // the pause screen may still animate by the clock
//   ofClockSetPaused(false);
//   float same = ofGetElapsedTimef();   // 1.5 again

// Seconds since the last ofClockReset (or since the clock was first used), pauses left out.
float ofGetElapsedTimef();
unsigned long long ofGetElapsedTimeMillis();
// Frames since the last ofClockReset, paused frames included.
int ofGetFrameNum();

void ofClockSetFixed(bool fixed);
bool ofClockIsFixed();
void ofClockAdvanceFrame();
// Starts (true) or ends (false) a pause; asking for the state the clock is in changes nothing.
// While paused, time still runs (what shows the pause can move); when the pause ends, the
// whole stretch, in seconds or in fixed-clock frames, is taken back out.
void ofClockSetPaused(bool paused);
bool ofClockIsPaused();
// Frame 0 and time 0 from now, not paused; the fixed/real choice is kept.
void ofClockReset();
