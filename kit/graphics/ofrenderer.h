#pragma once
// The batch every drawing call feeds: triangles already in clip space, gathered in one
// vertex array and sent to one streaming vertex buffer. A draw call is made only when the
// texture, its filtering or the blending changes, when drawing moves to another target, on a
// clear and at the end of the frame. Untextured shapes share one small atlas texture, so plain
// shapes and small discs batch together: plain shapes sample its solid white block, small filled
// circles are single quads on one of its antialiased discs.
//
// Edges are smoothed by the shapes themselves, not by a multisampled window: each vertex
// carries its signed distances, in pixels of the target, to up to four edges of its shape
// (positive inside), and each fragment takes its coverage from them. The distances come in two
// pairs of opposite edges: a pair covers what lies between its two edges, and the pairs
// multiply, which is the exact area of a pixel for an upright rectangle. kFar leaves an edge
// out.
//
//   ofRenderer& renderer = ofGetRenderer();
//   ofTexcoord white = ofRenderer::getWhiteTexcoord();
//   ofVertex* v = renderer.addTriangles(renderer.getWhiteTexture(), true, 1);
//   v[0] = {x0, y0, 0, 1, white.u, white.v, 255, 0, 0, 255, ofVertex::kFar, ...}; v[1] = ...;
//   renderer.flush();

#include <cstddef>
#include <vector>

#include "kit/math/ofcolor.h"

struct ofVertex {
  // Far enough from any pixel of any target that the edge covers it whole.
  static constexpr float kFar = 1e5f;
  float x, y, z, w;
  float u, v;
  unsigned char r, g, b, a;
  float edges[4];
};

struct ofTexcoord {
  float u, v;
};

// One white disc of the atlas, alpha its coverage: a quad from (u0, v0) to (u1, v1) shows the
// disc centred, the quad's half size being padding times the disc's radius; outside is clear.
struct ofDiscMask {
  float u0, v0, u1, v1;
  float padding;
};

// Where drawing goes: a framebuffer (0: the window) and the part of it in device pixels.
struct ofRenderTarget {
  unsigned int framebuffer = 0;
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

class ofRenderer {
 public:
  // GL objects of a new context; every later texture and buffer belongs to it.
  void contextCreated();
  // Forgets the context's objects (it is being destroyed) and drops the pending batch.
  void contextDestroyed();
  // Draws invisible triangles into the current target, then clears it to black: with the
  // atlas, blended and not; with a texture shaped like the game's whole-window pictures (a
  // power of two wide but not high), blended or not, filtered or not; and, blended, filtered
  // or not, with one shaped like its cut-out pictures (neither side a power of two). Software
  // GL drivers compile a shader variant for each on first use, which would otherwise stall
  // the first frame, the first frame a picture turns or the first a tree stands still.
  void warmUp();
  bool hasContext() const { return generation_ != 0; }
  // Changes with every context, so GL names of an older one are never deleted in a newer one.
  unsigned int getGeneration() const { return generation_; }

  // Room for count triangles drawn with texture (a GL name) and blending; the caller fills
  // the 3 * count vertices returned, before the next call. A picture is filtered linearly
  // unless nearest says its texels land one on each pixel, where the nearest texel is the
  // same picture for a quarter of the rasteriser's reads.
  // Smooth triangles take their coverage from their vertices' edges (see above); the others
  // cover whole pixels and leave their edges unread.
  ofVertex* addTriangles(unsigned int texture, bool blending, std::size_t count,
                         bool nearest = false, bool smooth = false);
  // Whether shapes smooth their own edges (the window's "samples"); on until told.
  void setSmoothEdges(bool smooth) { smoothEdges_ = smooth; }
  bool getSmoothEdges() const { return smoothEdges_; }
  // The atlas of untextured shapes.
  unsigned int getWhiteTexture() const { return whiteTexture_; }
  // Inside the atlas's solid white block, where plain shapes sample.
  static ofTexcoord getWhiteTexcoord();
  // The disc whose soft edge is at most a pixel wide at this on-screen radius.
  static ofDiscMask getDiscMask(float radiusPixels);
  void flush();

  // Binds the target (flushing first); the window's target changes with its size.
  void setWindowTarget(const ofRenderTarget& target);
  void pushTarget(const ofRenderTarget& target);
  void popTarget();
  const ofRenderTarget& getTarget() const;
  // Clears the current target, only inside its rectangle. The clear waits for the next draw
  // call, so that rows that unblended pictures overwrite in between are not filled twice.
  void clear(const ofColor& color);
  // Says that triangles drawn from now on write every sample of the rectangle (target pixels
  // from the top left, with no blending): the rows of a clear still waiting that it spans
  // from side to side need no clearing.
  void overwrite(float left, float top, float right, float bottom);

  // Ends the frame's batch and keeps its count of draw calls.
  void endFrame();
  int getLastFrameDrawCalls() const { return lastFrameDrawCalls_; }

 private:
  void bindTarget(const ofRenderTarget& target);
  void clearWaitingRows();

  std::vector<ofVertex> vertices_;
  unsigned int batchTexture_ = 0;
  bool batchBlending_ = false;
  bool batchNearest_ = false;
  bool batchSmooth_ = false;
  bool smoothEdges_ = true;

  // The clear not done yet: its colour and the rows from the target's top it still has to fill.
  bool clearWaiting_ = false;
  ofColor clearColor_;
  int clearTop_ = 0;
  int clearBottom_ = 0;

  ofRenderTarget windowTarget_;
  std::vector<ofRenderTarget> targets_;

  unsigned int generation_ = 0;
  unsigned int nextGeneration_ = 1;
  // Without smooth edges, and with them.
  unsigned int programs_[2] = {0, 0};
  unsigned int buffer_ = 0;
  unsigned int whiteTexture_ = 0;
  int textureUniforms_[2] = {-1, -1};
  int drawCalls_ = 0;
  int lastFrameDrawCalls_ = 0;
};

ofRenderer& ofGetRenderer();
