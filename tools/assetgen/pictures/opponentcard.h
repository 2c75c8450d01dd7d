#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// The split-flap card of opponent 0 to 9: its number, a picture of its rule and the rule in
// a word. Every card shares the tile, the paper and the number's place, so the upper half of
// one card joins the lower half of any other.
Canvas PaintOpponentCard(int opponent);
}  // namespace assetgen
