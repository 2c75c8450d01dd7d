#pragma once
#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "kit/of.h"

// The ten opponents' cards, "0.png" .. "9.png", each shown as its upper and
// lower half. Decoding a card takes several frames, so a worker thread
// decodes one card at a time: card 0 from Load on, and the card after the one
// last asked for once that one has its textures. Play asks for the cards in
// order, so each is decoded long before it shows; a card asked for out of
// turn is decoded then and waited for. The halves become textures on the
// frame thread the first time they are asked for; Keep lets the cards behind
// go. A missing or broken card gives one line on stderr and its halves stay
// empty (they draw nothing).
//
// The worker decodes into a single buffer that the frame thread allocates and
// reads: nothing the worker allocates outlives a decode, so its memory is
// free again as soon as the decode ends instead of lingering in the worker's
// own allocator pool as the cards go by.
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
  // Stops the worker after the card it is decoding.
  ~CardDeck();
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
  // Under the lock: has the worker decode `card` into the buffer next.
  void Request(int card, std::unique_lock<std::mutex>& lock);
  // The first card after `card` still to be shown, or -1.
  int NextWaiting(int card) const;
  void Decode();
  void Stop();

  std::array<Card, kCards> cards;
  std::array<std::string, kCards> paths;
  bool loaded = false;

  // Shared with the worker, under `mutex`: the card to decode next, the card
  // being decoded, the card the buffer holds and how its decode went. The
  // worker writes the buffer only between taking a request and handing the
  // card over; the frame thread touches it only while the worker is idle.
  std::mutex mutex;
  std::condition_variable changed;
  int requested = -1;
  int decoding = -1;
  int decoded = -1;
  bool decoded_whole = false;
  std::exception_ptr failure;
  bool stopping = false;
  ofPixels buffer;
  std::thread worker;
};
