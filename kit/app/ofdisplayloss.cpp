#include "kit/app/ofdisplayloss.h"

// A page cannot lose its display.
#ifdef __EMSCRIPTEN__

void ofEndOnLostDisplay() {}

#else

#include <X11/Xlib.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <utility>

#include "kit/utils/oflog.h"

namespace {

// Only what is safe at any point of any thread: the connection is gone, nothing more can be
// drawn or saved through it, and Xlib does not expect the handler to return.
int endProcess(Display*) {
  static const char line[] = "lost the connection to the display: the game ends\n";
  const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
  static_cast<void>(written);
  _exit(1);
}

// Called inside whichever Xlib call met the error, so it may not talk to the server: the
// codes are told as numbers, each kind once, so a request refused every frame is one line.
int tellRefusal(Display*, XErrorEvent* error) {
  static std::mutex told;
  static std::set<std::pair<int, int> > kinds;
  const std::lock_guard<std::mutex> lock(told);
  if (kinds.emplace(error->error_code, error->request_code).second) {
    ofLogLinef("app", "the display refused a request (X error %d, request %d): going on without it",
               error->error_code, error->request_code);
  }
  return 0;
}

}  // namespace

void ofEndOnLostDisplay() {
  XSetIOErrorHandler(endProcess);
  XSetErrorHandler(tellRefusal);
}

#endif
