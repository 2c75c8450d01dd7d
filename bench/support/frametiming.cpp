#include "bench/support/frametiming.h"

#include <chrono>

double TimeFrame(ofMainLoop& loop, bool* running) {
  const auto start = std::chrono::steady_clock::now();
  const bool more = loop.frame();
  if (running != nullptr)
    *running = more;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeFramesAlike(ofMainLoop& loop, int count) {
  loop.frame();
  double seconds = 0;
  for (int i = 0; i < count; ++i)
    seconds += TimeFrame(loop);
  return seconds / count;
}
