/*
 * Loads card pictures off the frame thread: Load gives each card a promise for the worker to fill,
 * and Top and Bottom go through Ready, which collects the pixels and makes the textures. The
 * promises and paths move into the worker, so the threads meet at the futures and the stopping
 * flag.
 */
#include "scenes/scene3/carddeck.h"

#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include "kit/of.h"

CardDeck::~CardDeck() { Stop(); }

void CardDeck::Load() {
  // The old worker must be joined before stopping is cleared and a new thread assigned: assigning
  // over a joinable std::thread terminates the program.
  Stop();
  std::array<std::promise<Halves>, kCards> promises;
  std::array<std::string, kCards> paths;
  for (int k = 0; k < kCards; ++k) {
    cards[k] = Card{promises[k].get_future(), ofImage(), ofImage()};
    paths[k] = ofToDataPath(std::to_string(k) + ".png");
  }
  stopping = false;
  // The worker only decodes and cuts pixels: textures are made on the frame thread.
  worker = std::thread([this, promises = std::move(promises), paths = std::move(paths)]() mutable {
    for (int k = 0; k < kCards && !stopping; ++k) {
      try {
        Halves halves;
        ofPixels card;
        std::string error;
        if (ofImageCodec::load(paths[k], card, error)) {
          card.cropTo(halves.top, 0, 0, kWidth, kHeight / 2);
          card.cropTo(halves.bottom, 0, kHeight / 2, kWidth, kHeight / 2);
        } else {
          // One insertion, so the line stays whole beside the frame thread's output.
          std::cerr << error + '\n';
        }
        promises[k].set_value(std::move(halves));
      } catch (...) {
        promises[k].set_exception(std::current_exception());
      }
    }
  });
}

const ofImage& CardDeck::Top(int card) { return Ready(card).top; }

const ofImage& CardDeck::Bottom(int card) { return Ready(card).bottom; }

CardDeck::Card& CardDeck::Ready(int card) {
  Card& ready = cards[card];
  // get() leaves the future invalid, even when it rethrows the worker's exception, so later calls
  // skip this and return what the card already holds.
  if (ready.decoded.valid()) {
    const Halves halves = ready.decoded.get();
    if (halves.top.isAllocated()) ready.top.setFromPixels(halves.top);
    if (halves.bottom.isAllocated()) ready.bottom.setFromPixels(halves.bottom);
  }
  return ready;
}

void CardDeck::Stop() {
  stopping = true;
  if (worker.joinable()) worker.join();
}
