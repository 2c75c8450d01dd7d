#pragma once
// The platform layer in one include: every module the game draws on.
#if __has_include("kit/math/math.h")
#include "kit/math/math.h"
#endif
#if __has_include("kit/utils/utils.h")
#include "kit/utils/utils.h"
#endif
#if __has_include("kit/app/app.h")
#include "kit/app/app.h"
#endif
#if __has_include("kit/graphics/graphics.h")
#include "kit/graphics/graphics.h"
#endif
#if __has_include("kit/image/image.h")
#include "kit/image/image.h"
#endif
#if __has_include("kit/text/text.h")
#include "kit/text/text.h"
#endif
#if __has_include("kit/sound/sound.h")
#include "kit/sound/sound.h"
#endif
#if __has_include("kit/gui/gui.h")
#include "kit/gui/gui.h"
#endif
#if __has_include("kit/xml/xml.h")
#include "kit/xml/xml.h"
#endif
