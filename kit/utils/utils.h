#pragma once
// Time, random numbers, noise, string conversion and the log line.
#include "kit/utils/ofclock.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofnoise.h"
#include "kit/utils/ofrandom.h"
#include "kit/utils/ofstring.h"
