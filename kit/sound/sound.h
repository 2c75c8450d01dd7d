#pragma once
// Sound: ofSoundPlayer and the kit's sound controls (update, shutdown, mute, recording).
#include "kit/sound/ofsoundplayer.h"
#include "kit/sound/ofsoundsystem.h"
