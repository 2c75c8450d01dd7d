#pragma once

#include <array>
#include <vector>

// How loud each of the eight layers of the "opponents" music plays while an opponent is on
// court (low_snd, arpeg_1 to arpeg_4, speak_1 to speak_3), one row per opponent in the
// roster's order. The game fades the loops to the row of the opponent on court; the
// picture-and-sound generator mixes the loops so that the loudest row sets their level.
// Both include it, so the table stands alone.
//
//   loops.SetVolumeTargets(OpponentMusic::Shares(opponent));
class OpponentMusic {
 public:
  static constexpr int kLayers = 8;
  static constexpr int kOpponents = 10;
  static constexpr std::array<std::array<double, kLayers>, kOpponents> kShares = {{
      {0.1, 0.5, 0, 0, 0, 0, 0, 0},
      {0.2, 0.5, 0, 1.0, 0, 0, 0, 0},
      {0.5, 0.3, 0, 1.0, 0, 0, 0, 0},
      {0.5, 0.2, 0, 1.0, 0, 0, 0, 0},
      {0.5, 0.2, 0, 0.9, 0, 0, 0.3, 0},
      {0.5, 0, 0.5, 0, 1.0, 0, 0.3, 0},
      {0.5, 0, 0.5, 1.0, 0, 0.6, 0, 0},
      {0.7, 0, 0.5, 1.0, 0, 0.4, 0, 0.4},
      {0.7, 0, 0.3, 0.5, 0, 0.4, 0, 0.4},
      {0.9, 0, 0.2, 0, 1.0, 0.5, 0, 0.5},
  }};

  // The row of the opponent at `index` of the roster, as the loops take it.
  static std::vector<float> Shares(int index) {
    const auto& row = kShares[index];
    return std::vector<float>(row.begin(), row.end());
  }
};
