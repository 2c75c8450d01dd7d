#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// The title, "Veltrane" in brush lettering, on transparent ground.
Canvas PaintTitlePicture();
}  // namespace assetgen
