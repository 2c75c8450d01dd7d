#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// The first match's background: a light summer day behind the court (the court is inked black over
// it).
Canvas PaintFirstMatchBackdrop();
}  // namespace assetgen
