#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// The tree people's meadow at the end of the day.
Canvas PaintTreeBackdrop();
}  // namespace assetgen
