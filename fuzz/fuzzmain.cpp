// One libFuzzer program per loader: VELTRANE_FUZZ_ENTRY names its entry point.
#include "fuzz/loaders/loaderfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VELTRANE_FUZZ_ENTRY(data, size);
  return 0;
}
