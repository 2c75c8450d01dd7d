#pragma once
// Vectors, matrices, colours, rectangles and scalar helpers.
#include "kit/math/ofcolor.h"
#include "kit/math/ofmath.h"
#include "kit/math/ofmatrix4x4.h"
#include "kit/math/ofrectangle.h"
#include "kit/math/ofvec2f.h"
#include "kit/math/ofvec3f.h"
