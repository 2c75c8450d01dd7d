#pragma once
// Describes the window ofSetupOpenGL opens. The display string asks for the frame buffer
// the way GLUT display strings do; the kit reads its "samples" request (for example
// "rgba double depth alpha samples>=4") as the smooth edges it stands for, which the shapes
// draw themselves, and always opens a plain RGBA double-buffered window (neither
// multisampled nor with a depth buffer: the kit never depth-tests). A string that names no samples
// gets smooth edges; "samples=0" leaves them hard.
//
// The icon is a picture file (in the data folder when relative) that the window manager
// shows for the window; none when not set. Grown to the desktop, the window opens at the
// largest whole multiple of its size that fits in four fifths of the usable desktop (on a
// 3840 x 2160 screen a 1024 x 640 game opens at 2048 x 1280); otherwise at its own size.
//
//   ofAppGlutWindow window;
//   window.setDisplayString("rgba double depth alpha samples>=4");
//   window.setIconFile("icon.png");
//   window.setGrownToDesktop(true);
//   ofSetupOpenGL(&window, 1024, 640, OF_WINDOW);

#include <string>

enum ofWindowMode { OF_WINDOW = 0, OF_FULLSCREEN = 1 };

class ofAppGlutWindow {
 public:
  void setDisplayString(const std::string& displayString);
  // Samples the display string asks for (smooth edges when more than none); 4 when it does
  // not say.
  int getRequestedSamples() const;
  void setIconFile(const std::string& file) { iconFile_ = file; }
  const std::string& getIconFile() const { return iconFile_; }
  void setGrownToDesktop(bool grown) { grownToDesktop_ = grown; }
  bool isGrownToDesktop() const { return grownToDesktop_; }

 private:
  std::string displayString_;
  std::string iconFile_;
  bool grownToDesktop_ = false;
};
