#pragma once
// Kit extensions around ofSoundPlayer: the frame loop's once-per-frame update and the
// shutdown at exit, muting, recording the mix to a WAV, and choosing the output device.
//
//   ofSoundRecordTo("run.wav");     // before the first sound loads
//   ...
//   ofSoundUpdate();                // every frame: records exactly 1/60 s (735 frames)
//   ...
//   ofSoundShutdown();              // closes the WAV and the device

#include <string>

// Housekeeping once per frame; when recording, mixes the next 735 frames (1/60 s at
// 44.1 kHz) into the WAV, so that a recording follows the game's frames at any loop speed.
void ofSoundUpdate();
// Stops and unloads every player, ends the streaming thread, closes the WAV and the device.
// Safe to call twice or with nothing opened; a later loadSound opens the output again.
void ofSoundShutdown();
// No output (listener gain 0) while the players go on as before.
void ofSoundSetMute(bool mute);
// The gain of the whole mix (the listener gain, 0 to 1, 1 at start and after a shutdown):
// goes from where it is to `gain` in a straight line over `seconds`, a step per
// ofSoundUpdate (60 a second); 0 seconds sets it at once. The mute silences it whatever it
// is. The frame loop fades it out while the window is out of focus.
//
//   ofSoundSetMasterGain(0.0f, 0.5f);   // silent half a second of frames from now
void ofSoundSetMasterGain(float gain, float seconds = 0.0f);
float ofSoundGetMasterGain();
// Records the mix as a 16-bit 44.1 kHz stereo WAV instead of playing it. Call it before the
// first sound loads.
void ofSoundRecordTo(const std::string& path);
// The output device to open ("" for the system's default); a name that no device has means
// no sound. Takes effect when the output next opens.
void ofSoundSetDeviceName(const std::string& name);
// Worst-case frames (at 44.1 kHz) from play() to the speaker on the open device: what
// OpenAL reports as its output latency plus one mixing period. 0 when recording.
int ofSoundGetLatencyFrames();
