#pragma once
// The one way the game and the kit report a problem: one line on stderr, flushed at once,
// of the form "veltrane: module: message". Text that came from outside (file contents,
// names) is quoted with ofQuoteForMessage before it goes into the message.
//
//   ofLogLine("court", "wall length leaves no room for a court");
//   ofLogLinef("settings", "ignored %s: outside its range", name.c_str());

#include <string>

void ofLogLine(const std::string& module, const std::string& message);
// The same line, with the message formatted as printf does.
void ofLogLinef(const char* module, const char* format, ...) __attribute__((format(printf, 2, 3)));
