#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// The opening picture: a night drive seen through the windscreen, a lit court far ahead.
Canvas PaintIntroScreen();
}  // namespace assetgen
