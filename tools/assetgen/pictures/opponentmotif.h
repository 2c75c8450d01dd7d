#pragma once
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/font.h"
#include "tools/assetgen/vec2.h"

namespace assetgen {
// The little picture of an opponent's rule (0 to 9) on its card, about 360 x 310 pixels times
// `scale` around centre, in paper and ink line work; `inverted` for a card with a dark face.
void PaintOpponentMotif(Canvas& canvas, int opponent, Vec2 centre, float scale, bool inverted,
                        const Font& font);
}  // namespace assetgen
