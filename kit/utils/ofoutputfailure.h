#pragma once
// Outputs the player asked for (screenshots, the sound and input recordings, the settings
// save) that could not be written whole. Each failure is told on one line when it happens;
// the run then goes on, and ends with status 1 instead of 0, so that a script that asked
// for the output learns that it did not get it.
//
//   if (!written) ofReportOutputFailure("cannot save picture shot.png: No space left on device");
//   if (!panels.Save()) ofNoteOutputFailure();        // Save has told why already

#include <string>

void ofReportOutputFailure(const std::string& line);
void ofNoteOutputFailure();
// An output failed since the last time this was asked; asking clears it.
bool ofTakeOutputFailure();
