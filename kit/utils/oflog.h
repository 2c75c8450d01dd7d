#pragma once
// The one way the game and the kit report a problem: one line on stderr, flushed at once,
// of the form "veltrane: module: message". Text that came from outside (paths, file
// contents, names, the environment, a library's error text) is quoted with
// ofQuoteForMessage where it goes into the message; the line itself never carries a raw
// control byte, whatever a message holds, so that it stays one line and cannot drive the
// terminal.
//
//   ofLogLine("court", "wall length leaves no room for a court");
//   ofLogLinef("settings", "ignored %s: outside its range", name.c_str());
//   ofLogLine("app", "cannot read " + ofQuoteForMessage(path) + ": " + reason);

#include <string>

void ofLogLine(const std::string& module, const std::string& message);
// The same line, with the message formatted as printf does.
void ofLogLinef(const char* module, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Outside text as a message quotes it: at most 80 characters, control bytes as \xNN, and
// "..." when there was more.
std::string ofQuoteForMessage(const std::string& text);
