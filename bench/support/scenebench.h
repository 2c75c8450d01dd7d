#pragma once
// What the scene benchmarks share: the game's window as the game opens it, frames of the
// real loop timed (frametiming.h), the processor time of the calling thread, percentiles,
// and the work of a scene change in frames.
//
//   if (!OpenSceneWindow(state)) return;
//   ofMainLoop loop(game);
//   loop.start();
//   frames.push_back(TimeFrame(loop));
//   state.counters["p99_ms"] = Percentile(frames, 0.99) * 1000;
//   MeasureSceneChanges(state, 4);

#include <benchmark/benchmark.h>

#include <vector>

#include "app/veltrane.h"
#include "bench/support/frametiming.h"
#include "kit/app/ofmainloop.h"

constexpr double kFramePeriod = 1.0 / 60;

// Smooth edges as the game asks for them, fixed clock, no frame cap, muted, the generated data. A
// busy virtual display sometimes refuses a window asked for just after the last one closed, so it
// tries again.
bool OpenSceneWindow(benchmark::State& state);

// Processor seconds of the calling thread: the game and the drawing it hands on, not the
// rasterising a software renderer does on threads of its own.
double ThreadSeconds();

// The value at that fraction of the sorted values (1 is the largest); 0 for none.
double Percentile(std::vector<double> values, double fraction);

// The game started at the slot (seed 1), then Veltrane::RestartScene once per iteration: the
// outgoing picture, the new scene's construction, Setup, first Update and picture, and the page
// turn's halves, all the work a change adds to its frame. Each change waits out the page turn and a
// second of play before the next. Counters change_median_frames and change_worst_frames, in frames
// of 1/60 s.
void MeasureSceneChanges(benchmark::State& state, unsigned slot);
