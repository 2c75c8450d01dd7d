#pragma once
// Opens the files the game reads (pictures, sounds, fonts, settings, input) only when they
// are regular files no larger than a cap for their kind: a named pipe, a device or a folder
// in a file's place is refused at once instead of hanging the game or filling its memory.
//
//   std::string bytes, error;
//   if (!ofReadDataFile("data/card.png", 32 << 20, bytes, error)) ofLogLine("image", error);
//   // error: "not a regular file", "larger than 32 MB", "no such file", ...
//
//   long long size = 0;
//   int fd = ofOpenDataFile("data/hit.wav", 64 << 20, size, error);   // -1 on failure

#include <string>

// A read-only descriptor (close-on-exec) of a regular file of at most maxBytes, with its size;
// -1 and the reason when it is anything else. Never waits for a writer of a named pipe.
int ofOpenDataFile(const std::string& path, long long maxBytes, long long& size,
                   std::string& error);
// The whole file, under the same conditions; a read error is an error, never an end.
bool ofReadDataFile(const std::string& path, long long maxBytes, std::string& bytes,
                    std::string& error);
