/*
 * Turns decoded cards into pairs of textures, one pending decode at a time. Top and Bottom both go
 * through Ready, which takes the pixels from the future, fills both halves and requests the next
 * waiting card. The state of each card decides whether it is decoded, returned as it is, or
 * skipped.
 */
#include "scenes/opponents/carddeck.h"

#include <algorithm>
#include <cstddef>

#include "kit/of.h"

namespace {

// Rows [first, first + CardDeck::kHeight / 2) of the card, clipped to it. The
// rows of a card no wider than the deck lie together in memory and go
// straight to the texture.
void MakeHalf(ofImage& half, const ofPixels& card, int first) {
  // A card 500 rows high gives the lower half 180 rows; one of 300 gives -20, and that half stays
  // empty.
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

void CardDeck::Load() {
  for (int k = 0; k < kCards; ++k) {
    cards[k] = Card();
    paths[k] = ofToDataPath(std::to_string(k) + ".png");
  }
  loaded = true;
  Request(0);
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
    // Broken cards keep their state, or Ready would decode them again.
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
  if (requested != index)
    Request(index);
  // get() can be called only once per future, so the request is forgotten before waiting, even if
  // the decode throws.
  requested = -1;
  // Broken unless its pixels come whole, also when the decode throws.
  card.state = State::kBroken;
  const ofPixels pixels = decoded.get();
  if (pixels.isAllocated()) {
    card.state = State::kShown;
    MakeHalf(card.top, pixels, 0);
    MakeHalf(card.bottom, pixels, kHeight / 2);
  }
  // Looks only at later cards still waiting, so released ones are not decoded ahead.
  const int next = NextWaiting(index);
  if (next >= 0)
    Request(next);
  return card;
}

void CardDeck::Request(int card) {
  // Clears requests not yet begun, so the wanted card waits at most for the one being decoded.
  loader.dropQueued();
  decoded = loader.load(paths[card]);
  requested = card;
}

int CardDeck::NextWaiting(int card) const {
  for (int k = card + 1; k < kCards; ++k) {
    if (cards[k].state == State::kWaiting)
      return k;
  }
  return -1;
}
