#pragma once
// A picture on the GPU, drawn through the same batch as the shapes: tinted by the current
// colour, placed by the current matrix and the rect mode. Copies share the GL texture until
// one of them loads new pixels.
//
//   ofTexture texture;
//   texture.loadData(rgba, 64, 32, GL_RGBA);        // 64 x 32 pixels, rows from the top
//   texture.draw(10, 10, 64, 32);                   // at its own size
//   texture.draw(10, 60, 128, -64);                 // twice as big, upside down
//   texture.drawSubsection(200, 10, 32, 32, 0, 0, 32, 32);  // its left half

#include <memory>

#include "kit/graphics/ofgl.h"

class ofPixels;

class ofTexture {
 public:
  // Makes an empty texture of w x h pixels (internalFormat: GL_RGBA, GL_RGB, GL_LUMINANCE,
  // GL_LUMINANCE_ALPHA or GL_ALPHA).
  void allocate(int w, int h, int internalFormat);
  // Uploads w x h pixels of format glFormat (same choices), rows from the top; allocates
  // (again) when the size or format differ.
  void loadData(const unsigned char* data, int w, int h, int glFormat);
  // 1, 2, 3 or 4 channels.
  void loadData(const ofPixels& pixels);
  void clear();
  bool isAllocated() const;

  // The size it is measured and drawn at: its pixels' unless set apart.
  float getWidth() const;
  float getHeight() const;
  // Kit extension: measured and drawn as w x h whatever its pixels (an ofFbo's at a high
  // pixel density); subsections are then in those units too. Loading pixels ends it.
  void setDisplaySize(float w, float h);
  // Kit extension: the GL name, 0 when not allocated.
  unsigned int getTextureId() const;
  int getNumChannels() const;
  // Kit extension: rows are stored bottom-up (the texture of an ofFbo); drawing flips back.
  void setStoredBottomUp(bool bottomUp);
  // The pixels (all of them, whatever the display size), rows from the top, with the
  // channels of the format; false (pixels cleared) when not allocated.
  bool readToPixels(ofPixels& pixels) const;

  void draw(float x, float y, float w, float h) const;
  void draw(float x, float y, float z, float w, float h) const;
  // The part (sx, sy, sw, sh), in texture pixels from the top left, drawn into (x, y, w, h).
  void drawSubsection(float x, float y, float w, float h, float sx, float sy, float sw,
                      float sh) const;
  void drawSubsection(float x, float y, float z, float w, float h, float sx, float sy, float sw,
                      float sh) const;

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};
