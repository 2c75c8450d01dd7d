#pragma once
// Time, random numbers, noise and string conversion.
#include "kit/utils/ofclock.h"
#include "kit/utils/ofnoise.h"
#include "kit/utils/ofrandom.h"
#include "kit/utils/ofstring.h"
