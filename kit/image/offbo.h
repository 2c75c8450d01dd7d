#pragma once
// An off-screen picture to draw into. begin(true) sets up the same screen as the window's
// (origin top left, y down, 60 degree perspective) for the buffer's size; readToPixels gives
// rows from the top, as the picture looks. Its pixels are at the window's pixel density when
// allocated (ofGetPixelDensity), so a picture shown at twice its size is drawn at twice its
// size: w x h is the size it is drawn in and measured at, readToPixels gives all its pixels.
//
//   ofFbo fbo;
//   fbo.allocate(1024, 640, GL_RGBA);
//   fbo.begin(true);
//   ofBackground(0);
//   scene.Draw();
//   fbo.end();
//   ofImage picture;
//   picture.setFromTexture(fbo.getTextureReference());   // the picture keeps the texture
//   fbo.clear();                                         // and the buffer lets it go

#include "kit/graphics/ofgl.h"
#include "kit/graphics/ofpixels.h"
#include "kit/graphics/oftexture.h"

class ofFbo {
 public:
  ofFbo() = default;
  ~ofFbo();
  ofFbo(const ofFbo&) = delete;
  ofFbo& operator=(const ofFbo&) = delete;

  // RGBA colour of w x h pixels (internalFormat GL_RGBA or GL_RGB); samples > 0 draws
  // multisampled and resolves at end(). Allocating again replaces the buffer. Needs a window.
  void allocate(int w, int h, int internalFormat = GL_RGBA, int numSamples = 0);
  // False once the GL context it was made in is gone, with whatever was drawn in it.
  bool isAllocated() const;
  // Frees the buffer; its texture lives on in whatever shares it.
  void clear();
  // Drawing goes into the buffer until end(); with setupScreen the matrices are set up for
  // its size, otherwise the current ones stay. begin/end pairs nest.
  void begin(bool setupScreen = true);
  void end();
  // RGBA, rows from the top; attachment 0 is the only one.
  void readToPixels(ofPixels& pixels, int attachmentPoint = 0) const;

  void draw(float x, float y) const;
  void draw(float x, float y, float w, float h) const;
  float getWidth() const { return static_cast<float>(width_); }
  float getHeight() const { return static_cast<float>(height_); }
  ofTexture& getTextureReference() { return texture_; }

 private:
  void resolve() const;

  int width_ = 0;
  int height_ = 0;
  // Its pixels.
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  int samples_ = 0;
  unsigned int framebuffer_ = 0;
  // Multisampled drawing goes here, then is resolved into framebuffer_.
  unsigned int multisampleFramebuffer_ = 0;
  unsigned int multisampleColor_ = 0;
  unsigned int generation_ = 0;
  ofTexture texture_;
};
