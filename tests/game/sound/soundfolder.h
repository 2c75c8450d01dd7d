#pragma once

#include <string>
#include <vector>

#include "support/stateguard.h"
#include "support/temporaryfolder.h"

// A data folder of its own for sound tests: short, quiet WAV files under the
// given names, long enough that none ends while a test runs. It becomes the
// kit's data folder until the object goes, and is removed with it.
class SoundFolder {
 public:
  explicit SoundFolder(const std::vector<std::string>& names);

  // Every file the soundtrack names.
  static std::vector<std::string> Soundtrack();

 private:
  StateGuard kept;
  TemporaryFolder folder{"veltrane-sounds"};
};
