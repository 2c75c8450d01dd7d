#pragma once
// Drawing, styles, the matrix stack and textures.
#include "kit/graphics/ofgl.h"
#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofstyle.h"
#include "kit/graphics/oftexture.h"
