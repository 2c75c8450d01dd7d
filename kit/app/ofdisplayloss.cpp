#include "kit/app/ofdisplayloss.h"

// A page cannot lose its display.
#ifdef __EMSCRIPTEN__

void ofEndOnLostDisplay() {}

#else

#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// Only what is safe at any point of any thread: the connection is gone, nothing more can be
// drawn or saved through it, and Xlib does not expect the handler to return.
int endProcess(Display*) {
  static const char line[] = "lost the connection to the display: the game ends\n";
  const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
  static_cast<void>(written);
  _exit(1);
}

}  // namespace

void ofEndOnLostDisplay() {
  XSetIOErrorHandler(endProcess);
}

#endif
