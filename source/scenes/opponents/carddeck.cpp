#include "scenes/opponents/carddeck.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "kit/of.h"

namespace {

// Rows [first, first + CardDeck::kHeight / 2) of the card, clipped to it. The
// rows of a card no wider than the deck lie together in memory and go
// straight to the texture.
void MakeHalf(ofImage& half, const ofPixels& card, int first) {
  const int rows = std::min(card.getHeight(), first + CardDeck::kHeight / 2) - first;
  if (rows <= 0)
    return;
  if (card.getWidth() <= CardDeck::kWidth) {
    const std::size_t row_bytes = std::size_t(card.getWidth()) * std::size_t(card.getNumChannels());
    half.setFromPixels(card.getPixels() + std::size_t(first) * row_bytes, card.getWidth(), rows,
                       card.getImageType());
  } else {
    ofPixels part;
    card.cropTo(part, 0, first, CardDeck::kWidth, rows);
    half.setFromPixels(part);
  }
}

}  // namespace

CardDeck::~CardDeck() {
  Stop();
}

void CardDeck::Load() {
  Stop();
  for (int k = 0; k < kCards; ++k) {
    cards[k] = Card();
    paths[k] = ofToDataPath(std::to_string(k) + ".png");
  }
  loaded = true;
  std::unique_lock<std::mutex> lock(mutex);
  Request(0, lock);
  worker = std::thread(&CardDeck::Decode, this);
}

const ofImage& CardDeck::Top(int card) {
  return Ready(card).top;
}

const ofImage& CardDeck::Bottom(int card) {
  return Ready(card).bottom;
}

void CardDeck::Keep(int first) {
  for (int k = 0; k < std::min(first, kCards); ++k) {
    Card& card = cards[k];
    if (card.state == State::kBroken || card.state == State::kGone)
      continue;
    card.top.clear();
    card.bottom.clear();
    card.state = State::kGone;
  }
}

CardDeck::Card& CardDeck::Ready(int index) {
  Card& card = cards[index];
  if (!loaded || card.state == State::kShown || card.state == State::kBroken)
    return card;
  std::unique_lock<std::mutex> lock(mutex);
  if (decoded != index && decoding != index && requested != index)
    Request(index, lock);
  changed.wait(lock, [this, index] { return decoded == index; });
  // The worker is idle until the next request: the buffer is ours.
  decoded = -1;
  if (failure) {
    card.state = State::kBroken;
    std::rethrow_exception(std::exchange(failure, nullptr));
  }
  card.state = decoded_whole ? State::kShown : State::kBroken;
  if (decoded_whole) {
    MakeHalf(card.top, buffer, 0);
    MakeHalf(card.bottom, buffer, kHeight / 2);
  }
  const int next = NextWaiting(index);
  if (next >= 0) {
    Request(next, lock);
  } else {
    buffer.clear();
  }
  return card;
}

void CardDeck::Request(int card, std::unique_lock<std::mutex>&) {
  // Allocated here, on the frame thread, and only while the worker is idle.
  if (decoding < 0 && !buffer.isAllocated())
    buffer.allocate(kWidth, kHeight, OF_IMAGE_COLOR_ALPHA);
  requested = card;
  changed.notify_all();
}

int CardDeck::NextWaiting(int card) const {
  for (int k = card + 1; k < kCards; ++k) {
    if (cards[k].state == State::kWaiting)
      return k;
  }
  return -1;
}

void CardDeck::Decode() {
  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return stopping || requested >= 0; });
    if (stopping)
      return;
    decoding = std::exchange(requested, -1);
    decoded = -1;
    const std::string& path = paths[decoding];
    lock.unlock();
    bool whole = false;
    std::exception_ptr thrown;
    try {
      whole = ofLoadImage(buffer, path);
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    decoded = std::exchange(decoding, -1);
    decoded_whole = whole;
    failure = thrown;
    changed.notify_all();
  }
}

void CardDeck::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  if (worker.joinable())
    worker.join();
  stopping = false;
  requested = decoding = decoded = -1;
  failure = nullptr;
}
