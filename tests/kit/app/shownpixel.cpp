/*
 * Questions the X server about the window whose GL context is current, over the display connection
 * SDL holds. The functions start from currentWindow, which supplies the connection, window id and
 * size, or fails away from X. keepShownPicture has to come before shownColour, because a window
 * has an off-screen pixmap to name just while it is redirected.
 */
#include "kit/app/shownpixel.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

namespace {

bool currentWindow(SDL_SysWMinfo& info, int& width, int& height) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  // SDL reads the version to learn the layout of info, so it is filled in before the query.
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  SDL_GetWindowSize(window, &width, &height);
  return true;
}

}  // namespace

bool keepShownPicture() {
  SDL_SysWMinfo info;
  int width = 0, height = 0;
  int event = 0, error = 0;
  if (!currentWindow(info, width, height) ||
      !XCompositeQueryExtension(info.info.x11.display, &event, &error)) {
    return false;
  }
  // Automatic redirection leaves the server copying the picture to the screen, so the window stays
  // visible.
  XCompositeRedirectWindow(info.info.x11.display, info.info.x11.window, CompositeRedirectAutomatic);
  XSync(info.info.x11.display, False);
  return true;
}

ofColor shownColour() {
  const ofColor unreadable(1, 2, 3);
  SDL_SysWMinfo info;
  int width = 0, height = 0;
  if (!currentWindow(info, width, height))
    return unreadable;
  Display* display = info.info.x11.display;
  const Pixmap picture = XCompositeNameWindowPixmap(display, info.info.x11.window);
  XImage* image = XGetImage(display, picture, width / 2, height / 2, 1, 1, AllPlanes, ZPixmap);
  XFreePixmap(display, picture);
  if (image == nullptr)
    return unreadable;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // Red is the top byte of 0xRRGGBB: 0xff8000 gives (255, 128, 0).
  return ofColor((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
}

long windowPropertyItems(const char* name) {
  SDL_SysWMinfo info;
  int width = 0, height = 0;
  if (!currentWindow(info, width, height))
    return -1;
  Display* display = info.info.x11.display;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  XSync(display, False);
  const int status =
      XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, name, False), 0,
                         1 << 20, False, AnyPropertyType, &type, &format, &items, &left, &data);
  if (data != nullptr)
    XFree(data);
  // An absent property still returns Success, with type None.
  return status == Success && type != None ? long(items) : -1;
}

bool sendRefusedRequest() {
  SDL_SysWMinfo info;
  int width = 0, height = 0;
  if (!currentWindow(info, width, height))
    return false;
  // The window's own id names no pixmap.
  XFreePixmap(info.info.x11.display, info.info.x11.window);
  // Without the wait, the refusal could arrive after the caller stops capturing standard error.
  XSync(info.info.x11.display, False);
  return true;
}
