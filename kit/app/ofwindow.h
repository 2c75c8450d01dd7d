#pragma once
// The SDL window with its OpenGL context. The logical picture (the size given to
// ofSetupOpenGL) is letterboxed into whatever size the window has, keeping its aspect;
// mouse positions are mapped back to logical pixels. Grown to the desktop, the window opens
// at the largest whole multiple of the logical size that fits in 80 % of the usable desktop
// (in device pixels on high-density screens); the cursor is hidden in full screen.
//
//   auto window = ofWindow::open(1024, 640, false, "Veltrane");   // null, with a line on stderr
//   renderer.setWindowTarget(window->getTarget());
//   ...
//   window->swap();

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "kit/graphics/ofpixels.h"
#include "kit/graphics/ofrenderer.h"

class ofWindow {
 public:
  // An RGBA double-buffered window, without multisampling (shapes smooth their own edges) and
  // without a depth buffer. Null, with one line on stderr, when no window can be opened.
  static std::unique_ptr<ofWindow> open(int width, int height, bool fullscreen,
                                        const std::string& title, bool grownToDesktop = false);
  struct Size {
    int width;
    int height;
  };
  // The size the window opens at on a usable desktop of that size: the logical size times the
  // largest whole number that fits in four fifths of it, at least once; where even the logical
  // size is larger than the desktop, the largest size of the same shape that fits.
  static Size windowSize(int logicalWidth, int logicalHeight, int usableWidth, int usableHeight);
  ~ofWindow();
  ofWindow(const ofWindow&) = delete;
  ofWindow& operator=(const ofWindow&) = delete;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  void setTitle(const std::string& title);
  std::string getTitle() const;
  // The window manager's icon, from RGB or RGBA pixels; false for grey ones. A larger icon
  // is averaged down to at most kLargestIcon pixels a side first: no desktop shows more, and
  // the X request for a 2048-pixel one is more than the server takes.
  bool setIcon(const ofPixels& icon);
  static constexpr int kLargestIcon = 256;
  void setSwapInterval(int interval);
  void swap();
  // Desktop full screen, or back to the window's size before (where no window manager
  // restores it, the kit does). The picture stays letterboxed either way.
  void setFullscreen(bool fullscreen);
  bool isFullscreen() const;

  // The letterboxed part of the window's drawable, in GL device pixels.
  ofRenderTarget getTarget() const;
  // The whole drawable.
  ofRenderTarget getWholeTarget() const;
  // Window coordinates of a mouse event to logical pixels.
  void toLogical(int windowX, int windowY, int& x, int& y) const;

  // The largest logical-aspect rectangle centred in a drawable of the given size.
  static ofRenderTarget letterbox(int drawableWidth, int drawableHeight, int logicalWidth,
                                  int logicalHeight);

 private:
  ofWindow(SDL_Window* window, SDL_GLContext context, int width, int height, int windowedWidth,
           int windowedHeight);
  static void showCursorFor(bool fullscreen);

  SDL_Window* window_;
  SDL_GLContext context_;
  int width_;
  int height_;
  // The window's size when it last went full screen (or as it opened).
  int windowedWidth_;
  int windowedHeight_;
};
