// What a plain parameter read costs against reading a plain value of the same type (the
// baselines, BM_Plain...): the game reads parameters for every body and every drawn
// object each frame.
#include <benchmark/benchmark.h>

#include "parameters/constants.h"

namespace {

float plain_racket_speed = 0.135f;

void BM_PlainFloatRead(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(plain_racket_speed);
    float value = plain_racket_speed;
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_PlainFloatRead);

void BM_ParameterRead(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(racket_speed);
    float value = racket_speed;
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ParameterRead);

// A matrix is the largest value a read copies.
void BM_PlainMatrixRead(benchmark::State& state) {
  ofMatrix4x4 plain_view_matrix = view_matrix;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plain_view_matrix);
    ofMatrix4x4 value = plain_view_matrix;
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_PlainMatrixRead);

void BM_MatrixParameterRead(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(view_matrix);
    ofMatrix4x4 value = view_matrix;
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_MatrixParameterRead);

}  // namespace

BENCHMARK_MAIN();
