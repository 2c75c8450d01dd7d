#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// The practice hall behind the court, with the scoreboard the ball counter is written on and the
// ball machine.
Canvas PaintPracticeBackdrop();
}  // namespace assetgen
