#pragma once
// Frames of the real loop, timed as the player sees them. The loop shows a frame during the
// next one, after that one's update, so a software renderer draws it while the game updates:
// a frame's own drawing ends in the frame after it.
//
//   frames.push_back(TimeFrame(loop));                 // frame to frame, in a run of frames
//   const double empty = TimeFramesAlike(loop, kFramesAlike);  // then a different kind of frame
//   const double busy = TimeFramesAlike(loop, kFramesAlike);
//   TimeAgainstEmptyFrames(state, loop, [&](bool scene) { app->showing = scene; });

#include <benchmark/benchmark.h>

#include <functional>

#include "kit/app/ofmainloop.h"

// Frames of each kind in turn, where a benchmark alternates two kinds.
constexpr int kFramesAlike = 4;

// Seconds one frame takes; *running (when given) says whether the loop goes on.
double TimeFrame(ofMainLoop& loop, bool* running = nullptr);

// Mean seconds of `count` frames alike, after one more frame that shows the last frame of
// the kind before: benchmarks that alternate two kinds of frame charge each kind its own
// drawing.
double TimeFramesAlike(ofMainLoop& loop, int count);

// Per iteration, frames alike of the empty kind (show(false)), then of the scene's
// (show(true)), the iteration's time being the scene's frame. Counters: ratio_to_empty_frame,
// empty_frame_ms and the scene's draw_calls_per_frame.
void TimeAgainstEmptyFrames(benchmark::State& state, ofMainLoop& loop,
                            const std::function<void(bool)>& show);
