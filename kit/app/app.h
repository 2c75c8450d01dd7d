#pragma once
// The window, the frame loop and input events.
#include "kit/app/ofappglutwindow.h"
#include "kit/app/ofapprunner.h"
#include "kit/app/ofbaseapp.h"
#include "kit/app/ofcoreevents.h"
#include "kit/app/ofevent.h"
#include "kit/app/ofeventargs.h"
#include "kit/app/ofeventqueue.h"
#include "kit/app/ofinputevent.h"
#include "kit/app/ofkeys.h"
#include "kit/app/ofplatform.h"
#include "kit/app/ofrunoptions.h"
