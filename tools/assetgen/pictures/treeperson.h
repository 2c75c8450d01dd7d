#pragma once
#include "tools/assetgen/canvas.h"

namespace assetgen {
// Tree person 1 (the farthest from the net, the tallest) to 5 (the nearest), each sized to
// stand in the window where the tree people view puts it, on transparent ground.
Canvas PaintTreePerson(int number);
}  // namespace assetgen
