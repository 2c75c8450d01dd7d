#pragma once
// Time and frame count. The frame loop calls ofClockAdvanceFrame() once per frame; with the
// fixed clock, elapsed time is exactly frame / 60 so runs and tests are reproducible.
//
//   ofClockSetFixed(true);
//   ofClockReset();
//   for (int i = 0; i < 90; ++i) ofClockAdvanceFrame();
//   float t = ofGetElapsedTimef();   // 1.5

// Seconds since the last ofClockReset (or since the clock was first used).
float ofGetElapsedTimef();
unsigned long long ofGetElapsedTimeMillis();
// Frames since the last ofClockReset.
int ofGetFrameNum();

void ofClockSetFixed(bool fixed);
bool ofClockIsFixed();
void ofClockAdvanceFrame();
// Frame 0 and time 0 from now; the fixed/real choice is kept.
void ofClockReset();
