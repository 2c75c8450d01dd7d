#pragma once
// Drawing, styles, the matrix stack, textures and pixels in memory.
#include "kit/graphics/ofgl.h"
#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofimagetype.h"
#include "kit/graphics/ofpixeldensity.h"
#include "kit/graphics/ofpixels.h"
#include "kit/graphics/ofstyle.h"
#include "kit/graphics/oftexture.h"
