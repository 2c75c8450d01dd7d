#pragma once
// Panels of controls for tuning a running game.
#include "kit/gui/ofxbasegui.h"
#include "kit/gui/ofxpanel.h"
