/*
 * Opens an SDL window with an OpenGL context and converts between three sizes: the logical
 * picture, the window in SDL's coordinates and the drawable in device pixels. open() starts the
 * video subsystem, chooses a size and hands window and context to an ofWindow, whose destructor
 * undoes those steps in reverse. getTarget() and toLogical() share letterbox(), so drawing and
 * mouse positions agree on where the picture lies. Both ask SDL for the sizes at each call, so a
 * resize needs no bookkeeping.
 */
#include "kit/app/ofwindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "kit/graphics/ofgl.h"
#include "kit/utils/oflog.h"

namespace {

// A variable set to an empty string counts as not set.
bool hasVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Each pixel of the result the average of the block of the picture it covers.
ofPixels shrunk(const ofPixels& picture, int most) {
  const int width = picture.getWidth();
  const int height = picture.getHeight();
  const int channels = picture.getNumChannels();
  // The longer side becomes `most`: 2048 by 1024 with 256 gives a scale of 0.125 and a result of
  // 256 by 128. The lower bound of 1 keeps a very thin picture from losing a side.
  const double scale = double(most) / double(std::max(width, height));
  const int toWidth = std::max(1, int(std::lround(width * scale)));
  const int toHeight = std::max(1, int(std::lround(height * scale)));
  ofPixels out;
  out.allocate(toWidth, toHeight, channels);
  const unsigned char* from = picture.getPixels();
  unsigned char* to = out.getPixels();
  for (int y = 0; y < toHeight; ++y) {
    // Both edges come from the same formula, so neighbouring blocks meet without gap or overlap: 5
    // rows shrunk to 2 give rows 0 to 1 and 2 to 4. A block has at least one row and one column,
    // so the division by count is never by zero.
    const int top = int(long(y) * height / toHeight);
    const int bottom = std::max(top + 1, int(long(y + 1) * height / toHeight));
    for (int x = 0; x < toWidth; ++x) {
      const int left = int(long(x) * width / toWidth);
      const int right = std::max(left + 1, int(long(x + 1) * width / toWidth));
      for (int c = 0; c < channels; ++c) {
        long sum = 0;
        for (int row = top; row < bottom; ++row) {
          for (int column = left; column < right; ++column)
            sum += from[(std::size_t(row) * width + column) * channels + c];
        }
        // Half the count is added to round to the nearest value: a sum of 7 over 4 pixels gives 2,
        // not 1.
        const long count = long(bottom - top) * (right - left);
        to[(std::size_t(y) * toWidth + x) * channels + c] =
            static_cast<unsigned char>((sum + count / 2) / count);
      }
    }
  }
  return out;
}

// Both pointers are set or both are null, so testing the window is enough.
struct Attempt {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Attempt tryOpen(int width, int height, bool fullscreen, const std::string& title) {
  // SDL reads these attributes while it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // Shapes and pages are drawn in painter's order, never depth-tested: a depth buffer would
  // only take memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Shapes smooth their own edges: a multisampled window would pay for every pixel several
  // times over, and its resolve on every frame, which software GL runs as shader code.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_DisplayMode desktop;
  if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Opened at the desktop's size already, so it covers the screen even where no window
    // manager acts on the full-screen request.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    width = desktop.w;
    height = desktop.h;
  }
  Attempt attempt;
  attempt.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, flags);
  if (!attempt.window)
    return attempt;
  attempt.context = SDL_GL_CreateContext(attempt.window);
  if (!attempt.context) {
    SDL_DestroyWindow(attempt.window);
    attempt.window = nullptr;
  }
  return attempt;
}

}  // namespace

std::unique_ptr<ofWindow> ofWindow::open(int width, int height, bool fullscreen,
                                         const std::string& title, bool grownToDesktop) {
  // SDL would fall back to an invisible off-screen window: without a display server that
  // is only wanted when asked for by name (SDL_VIDEODRIVER=offscreen).
  // A page always has its canvas.
#ifdef __EMSCRIPTEN__
  const bool driverChosen = true;
#else
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
#endif
  if (!driverChosen) {
    if (!hasVariable("DISPLAY") && !hasVariable("WAYLAND_DISPLAY")) {
      ofLogLine("app", "cannot open a window: no display (DISPLAY is not set)");
      return nullptr;
    }
    // With only an X display to go by, SDL is held to its X11 driver and cannot settle for another
    // one.
    if (!hasVariable("WAYLAND_DISPLAY"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // The error can carry SDL_VIDEODRIVER's value.
    ofLogLine("app",
              "cannot open a window: no display (" + ofQuoteForMessage(SDL_GetError()) + ")");
    return nullptr;
  }
  std::string driver = SDL_GetCurrentVideoDriver();
  // With WAYLAND_DISPLAY set no driver was named, so SDL's choice is checked here. No ofWindow
  // exists yet to quit the subsystem, so each failing path from here on does it itself.
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ofLogLine("app", "cannot open a window: no display server answers");
    return nullptr;
  }
  int windowedWidth = width, windowedHeight = height;
  SDL_Rect usable;
  // When the desktop's bounds cannot be read, the window opens at the logical size.
  if (grownToDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const Size size = windowSize(width, height, usable.w, usable.h);
    windowedWidth = size.width;
    windowedHeight = size.height;
  }
  Attempt attempt = tryOpen(windowedWidth, windowedHeight, fullscreen, title);
  if (!attempt.window) {
    ofLogLine("app", "cannot open a window: " + ofQuoteForMessage(SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(attempt.window, attempt.context);
  // From here the object owns both handles and the started video subsystem. The logical size stays
  // fixed for its life; the windowed size is kept apart, for leaving full screen.
  std::unique_ptr<ofWindow> window(
      new ofWindow(attempt.window, attempt.context, width, height, windowedWidth, windowedHeight));
  window->showCursorFor(fullscreen);
  return window;
}

ofWindow::ofWindow(SDL_Window* window, SDL_GLContext context, int width, int height,
                   int windowedWidth, int windowedHeight)
    : window_(window),
      context_(context),
      width_(width),
      height_(height),
      windowedWidth_(windowedWidth),
      windowedHeight_(windowedHeight) {}

ofWindow::Size ofWindow::windowSize(int logicalWidth, int logicalHeight, int usableWidth,
                                    int usableHeight) {
  // Keeps the divisions below from dividing by zero.
  logicalWidth = std::max(1, logicalWidth);
  logicalHeight = std::max(1, logicalHeight);
  // A fifth of the desktop is left for the window's frame, panels and docks.
  const int across = usableWidth * 4 / 5 / logicalWidth;
  const int down = usableHeight * 4 / 5 / logicalHeight;
  // The tighter side decides: 320 by 200 on a usable 1920 by 900 fits 4 times across (1536 / 320)
  // but 3 times down (720 / 200), so the window is 960 by 600.
  const int scale = std::max(1, std::min(across, down));
  if (usableWidth <= 0 || usableHeight <= 0 ||
      (logicalWidth <= usableWidth && logicalHeight <= usableHeight)) {
    return {logicalWidth * scale, logicalHeight * scale};
  }
  // Smaller than the game: whole steps of its shape (16:10 is 8 by 5 pixels a step).
  const int common = std::gcd(logicalWidth, logicalHeight);
  // 1024 by 640 on a usable 1000 by 600 has steps of 8 by 5; 125 fit across and 120 down, so the
  // window is 960 by 600.
  const int stepWidth = logicalWidth / common, stepHeight = logicalHeight / common;
  const int steps = std::max(1, std::min(usableWidth / stepWidth, usableHeight / stepHeight));
  return {stepWidth * steps, stepHeight * steps};
}

void ofWindow::showCursorFor(bool fullscreen) {
  SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
}

std::string ofWindow::getTitle() const {
  return SDL_GetWindowTitle(window_);
}

bool ofWindow::setIcon(const ofPixels& picture) {
  const int channels = picture.getNumChannels();
  if (!picture.isAllocated() || channels < 3)
    return false;
  const bool large = std::max(picture.getWidth(), picture.getHeight()) > kLargestIcon;
  // The reference keeps the resulting picture alive to the end of the function, which the surface
  // needs: it borrows these pixels and does not copy them.
  const ofPixels& icon = large ? shrunk(picture, kLargestIcon) : picture;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(icon.getPixels()), icon.getWidth(), icon.getHeight(), channels * 8,
      icon.getWidth() * channels, channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!surface)
    return false;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
  return true;
}

// The context goes before the window it was made for, and the subsystem both depend on goes last.
ofWindow::~ofWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void ofWindow::setTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

void ofWindow::setSwapInterval(int interval) {
  SDL_GL_SetSwapInterval(interval);
}

void ofWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

void ofWindow::setFullscreen(bool fullscreen) {
  // A second request for full screen must stop here, or the desktop's size would overwrite the
  // windowed size kept for the way back.
  if (fullscreen == isFullscreen())
    return;
  if (fullscreen) {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    showCursorFor(true);
    return;
  }
  showCursorFor(false);
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowBordered(window_, SDL_TRUE);  // a window opened full screen has no border
  // For a window opened full screen this is the size open() worked out, as it never had one of its
  // own. The size is set before the position, since centring depends on it.
  SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool ofWindow::isFullscreen() const {
  // SDL's desktop full-screen flag contains this bit, so the test holds for both kinds of full
  // screen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

ofRenderTarget ofWindow::getWholeTarget() const {
  ofRenderTarget target;
  SDL_GL_GetDrawableSize(window_, &target.width, &target.height);
  return target;
}

ofRenderTarget ofWindow::getTarget() const {
  ofRenderTarget whole = getWholeTarget();
  return letterbox(whole.width, whole.height, width_, height_);
}

// Goes from window coordinates to device pixels, then into the letterboxed picture. With a 1024 by
// 640 picture in a 1280 by 640 window whose drawable is 2560 by 1280, the box is 2048 wide and
// starts at 256: window x 640 is device x 1280, logical x 512. Positions on the bars are not
// clamped and come out below 0 or past the logical size.
void ofWindow::toLogical(int windowX, int windowY, int& x, int& y) const {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  ofRenderTarget whole = getWholeTarget();
  ofRenderTarget box = letterbox(whole.width, whole.height, width_, height_);
  double deviceX = static_cast<double>(windowX) * whole.width / std::max(1, windowWidth);
  double deviceY = static_cast<double>(windowY) * whole.height / std::max(1, windowHeight);
  int boxTop = whole.height - box.y - box.height;  // GL counts rows from the bottom
  // floor, not a plain cast, which would turn -0.5 on the left bar into 0, inside the picture.
  x = static_cast<int>(std::floor((deviceX - box.x) * width_ / box.width));
  y = static_cast<int>(std::floor((deviceY - boxTop) * height_ / box.height));
}

// The smaller of the two ratios makes the whole picture fit: 1024 by 640 in 1920 by 1080 has
// ratios 1.875 and 1.6875, so the box is 1728 by 1080 with bars of 96 pixels left and right. The
// logical size has to be positive. A box side is at least 1 even for an empty drawable, because
// toLogical() divides by it.
ofRenderTarget ofWindow::letterbox(int drawableWidth, int drawableHeight, int logicalWidth,
                                   int logicalHeight) {
  double scale = std::min(static_cast<double>(drawableWidth) / logicalWidth,
                          static_cast<double>(drawableHeight) / logicalHeight);
  ofRenderTarget box;
  box.width = std::max(1, static_cast<int>(std::lround(logicalWidth * scale)));
  box.height = std::max(1, static_cast<int>(std::lround(logicalHeight * scale)));
  box.x = (drawableWidth - box.width) / 2;
  box.y = (drawableHeight - box.height) / 2;
  return box;
}
