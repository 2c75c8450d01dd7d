#pragma once
// Puts back the process-wide state a test may switch: the clock's fixed and paused modes, the
// game's and the drawing's random generators, the data folder and the value of every
// parameter. The noise cannot be read back, so it is seeded again as the process starts it.
// Tests of one program share all of these, so a test that changes any of them holds a guard,
// as a local or as a member of its fixture (declared before the members that use the state).
//
//   StateGuard kept;
//   ofClockSetFixed(true);
//   ofSeedRandom(7);
//   ofSetDataPathRoot("/tmp/pictures");
//   court_length = 20;
//   // ... and all four are as they were once `kept` goes
//
//   StateGuard kept{VELTRANE_DATA_DIR};   // kept, then the data folder is the game's

#include <functional>
#include <string>
#include <vector>

#include "kit/utils/ofrandomgenerator.h"

class Dependent;

class StateGuard {
 public:
  StateGuard();
  // Keeps it all, then points the data folder at data_root.
  explicit StateGuard(const std::string& data_root);
  ~StateGuard();
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;

 private:
  template <typename T>
  void KeepParameters();

  bool fixed_clock;
  bool paused_clock;
  ofRandomState game_random;
  ofRandomState drawing_random;
  std::string data_root;
  // Each parameter's value set again, then every parameter marked fresh: a value set late may
  // have marked one set before it stale.
  std::vector<std::function<void()>> parameter_values;
  std::vector<Dependent*> parameters;
};
