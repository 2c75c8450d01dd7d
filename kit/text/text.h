#pragma once
// Bitmap text and TrueType fonts.
#include "kit/text/ofbitmapstring.h"
#include "kit/text/oftruetypefont.h"
