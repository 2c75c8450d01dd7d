#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// The game's icon at size x size pixels: the title picture's inked ball with its blue print
// offset, on a corner of paper. Painted at each size, so small icons stay sharp.
Canvas PaintIcon(int size);
}  // namespace assetgen
