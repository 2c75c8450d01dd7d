#pragma once
#include <array>
#include <future>
#include <string>

#include "kit/of.h"

// The ten opponents' cards, "0.png" .. "9.png", each shown as its upper and
// lower half. Decoding a card takes several frames, so the kit's loader
// decodes one card at a time on its worker: card 0 from Load on, and the card
// after the one last asked for once that one has its textures. Play asks for
// the cards in order, so each is decoded long before it shows; a card asked
// for out of turn is decoded then and waited for. The halves become textures
// on the frame thread the first time they are asked for; Keep lets the cards
// behind go. A missing or broken card gives one line on stderr and its halves
// stay empty (they draw nothing).
//
//   CardDeck cards;
//   cards.Load();                          // the worker starts on card 0
//   cards.Top(0).draw(x, y, w, h);         // frame thread only
//   cards.Keep(1);                         // card 0 will not show again
class CardDeck {
 public:
  static constexpr int kCards = 10;
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 640;

  CardDeck() = default;
  CardDeck(const CardDeck&) = delete;
  CardDeck& operator=(const CardDeck&) = delete;

  // Reads the cards from the data folder as it is now; loading again starts over.
  void Load();
  // Card `card`'s upper (lower) half, kWidth x kHeight / 2; empty before Load.
  const ofImage& Top(int card);
  const ofImage& Bottom(int card);
  // Cards before `first` will not show again: their textures go. Asking for
  // one later decodes it again (a broken one stays empty and is not named again).
  void Keep(int first);

 private:
  enum class State { kWaiting, kShown, kBroken, kGone };
  struct Card {
    State state = State::kWaiting;
    ofImage top;
    ofImage bottom;
  };

  // Makes the card's textures the first time, waiting for its decode.
  Card& Ready(int card);
  // Has the loader decode `card` next, in place of any card not yet begun.
  void Request(int card);
  // The first card after `card` still to be shown, or -1.
  int NextWaiting(int card) const;

  std::array<Card, kCards> cards;
  std::array<std::string, kCards> paths;
  bool loaded = false;
  // The card asked of the loader (-1 for none) and its pixels to come.
  int requested = -1;
  std::future<ofPixels> decoded;
  // Stops after the card it is decoding when the deck goes.
  ofPixelsLoader loader;
};
