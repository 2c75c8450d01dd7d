#pragma once
#include <array>
#include <atomic>
#include <future>
#include <thread>

#include "kit/of.h"

// The ten opponents' cards, "0.png" .. "9.png", each cut into its upper and
// lower half. Decoding all ten takes many frames, so a worker thread decodes
// and cuts them in order from Load on, and the scene starts as soon as card 0
// is ready; each card's halves become textures on the frame thread the first
// time they are asked for, waiting for the card's decode when it has not
// finished yet. A missing or broken card gives one line on stderr and its
// halves stay empty (they draw nothing).
//
//   CardDeck cards;
//   cards.Load();                          // the worker starts on card 0
//   cards.Top(0).draw(x, y, w, h);         // frame thread only
class CardDeck {
 public:
  static constexpr int kCards = 10;
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 640;

  CardDeck() = default;
  // Stops the worker after the card it is decoding.
  ~CardDeck();
  CardDeck(const CardDeck&) = delete;
  CardDeck& operator=(const CardDeck&) = delete;

  // Reads the cards from the data folder as it is now; loading again starts over.
  void Load();
  // Card `card`'s upper (lower) half, kWidth x kHeight / 2; empty before Load.
  const ofImage& Top(int card);
  const ofImage& Bottom(int card);

 private:
  struct Halves {
    ofPixels top;
    ofPixels bottom;
  };
  struct Card {
    std::future<Halves> decoded;
    ofImage top;
    ofImage bottom;
  };

  // Waits for the card's decode and makes its textures, the first time only.
  Card& Ready(int card);
  void Stop();

  std::array<Card, kCards> cards;
  std::atomic<bool> stopping{false};
  std::thread worker;
};
