// One frame of the music schedule with the whole soundtrack loaded, against
// the same call on an empty schedule (the baseline of the ratio).
#include <benchmark/benchmark.h>

#include "app/scenetable.h"
#include "kit/of.h"
#include "sound/music.h"
#include "sound/soundtrack.h"

namespace {

void BM_MusicUpdateEmpty(benchmark::State& state) {
  Music music;
  for (auto _ : state)
    music.Update();
}
BENCHMARK(BM_MusicUpdateEmpty);

// Waiting at "scene5": the three tree loops play, the practice songs fade out
// and all seven effects are registered, the eight-layer loop set among them.
void BM_MusicUpdateSoundtrack(benchmark::State& state) {
  ofSetDataPathRoot(VELTRANE_DATA_DIR);
  Soundtrack soundtrack(SceneCues());
  Music music;
  soundtrack.Queue(music);
  soundtrack.PrepareForSlot(music, 7);
  for (auto _ : state)
    music.Update();
}
BENCHMARK(BM_MusicUpdateSoundtrack);

}  // namespace

BENCHMARK_MAIN();
