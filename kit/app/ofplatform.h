#pragma once
// What the game asks of the process it runs in, set once, early in main (before any
// thread, window or sound exists), and the one tuning that has to be repeated.
//
// ofSetupPlatform:
//  - the allocator: blocks of a megabyte or more (pictures, sounds) come from the system and
//    go back to it when freed, instead of staying in glibc's pools, where a scene's peak would
//    hold the scenes before it too, by chance of timing;
//  - OpenAL Soft: short mixing periods, 384 frames three deep (at most about 27 ms from play()
//    to the speaker; its own default of 1024 frames is about 70 ms), and its log level at 0,
//    so that its errors (a device it could not open) give way to the kit's one line. Whoever
//    sets ALSOFT_CONF or ALSOFT_LOGLEVEL keeps their own; the environment is left as it was;
//  - ALSA: its complaints while OpenAL looks for a device (no sound card, say) are dropped,
//    unless ALSOFT_LOGLEVEL asks for logs. The process's standard error is left alone;
//  - a pipe whose reader has gone (an output piped to another program that quit) fails the
//    write, which is told as a failed output, instead of ending the game at once.
// Calling it again changes nothing.
//
// ofReleaseFreedMemory: hands back to the system what was freed into the allocator's pools
// (a worker thread's among them), which it would otherwise keep for good. For a moment when
// much has just gone, as a scene change.
//
//   int main(int argc, char** argv) {
//     ofSetupPlatform();
//     ...
//   }
//   scene.reset();
//   ofReleaseFreedMemory();

void ofSetupPlatform();
void ofReleaseFreedMemory();
