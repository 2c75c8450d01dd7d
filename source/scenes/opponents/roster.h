#pragma once
#include <memory>
#include <vector>

#include "scenes/opponents/opponent.h"

// The ten opponents in the order they play; the index is the model's
// `opponent` and the number of the opponent's card picture.
//
//   Roster roster;
//   const Opponent& current = roster[model.opponent];
class Roster {
 public:
  static constexpr int kSize = 10;
  // The opponents by name, for the places that draw them.
  enum Number {
    kGravity = 0,
    kTime,
    kRacquets,
    kCardTable,
    kGlass,
    kLate,
    kBlankSlate,
    kScholar,
    kScore,
    kMirror,
  };

  Roster();
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;

  const Opponent& operator[](int index) const;

 private:
  std::vector<std::unique_ptr<const Opponent>> opponents;
};
