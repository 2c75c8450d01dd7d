#include "kit/graphics/ofrenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "kit/graphics/ofgl.h"
#include "kit/utils/oflog.h"

namespace {

// Bounds the batch's memory; a frame of thousands of shapes still fits in a few calls.
constexpr std::size_t kMaxBatchVertices = 3 * 100000;

// One source for both programs: smooth shapes carry their edges' distances, every other
// batch (pictures on the pixel grid, the atlas's discs and glyphs) draws without them, for
// less of the rasteriser's work per pixel.
const char* const kVertexShader = R"(
attribute vec4 position;
attribute vec2 texcoord;
attribute vec4 color;
varying vec2 fragmentTexcoord;
varying vec4 fragmentColor;
#ifdef SMOOTH
attribute vec4 edges;
varying vec4 fragmentEdges;
varying float fragmentW;
#endif
void main() {
  gl_Position = position;
  fragmentTexcoord = texcoord;
  fragmentColor = color;
#ifdef SMOOTH
  // Distances are in pixels, so they must run linearly across the window, not across the
  // shape in depth: interpolated times w and divided by w again, they do.
  fragmentEdges = edges * position.w;
  fragmentW = position.w;
#endif
}
)";

// A pixel's coverage by the band between two opposite edges is the sum of its shares inside
// each, less one; the two bands' coverages multiply.
const char* const kFragmentShader = R"(
uniform sampler2D picture;
varying vec2 fragmentTexcoord;
varying vec4 fragmentColor;
#ifdef SMOOTH
varying vec4 fragmentEdges;
varying float fragmentW;
#endif
void main() {
  vec4 colour = texture2D(picture, fragmentTexcoord) * fragmentColor;
#ifdef SMOOTH
  vec4 inside = min(fragmentEdges / fragmentW + 0.5, 1.0);
  vec2 bands = clamp(inside.xz + inside.yw - 1.0, 0.0, 1.0);
  colour.a *= bands.x * bands.y;
#endif
  gl_FragColor = colour;
}
)";

// The atlas: a solid white block in the corner, then white discs whose alpha is their
// coverage, each in a square cell one texel wider than the disc and at least a clear texel
// apart from its neighbours, so linear filtering never reads another cell.
constexpr int kAtlasWidth = 64;
constexpr int kAtlasHeight = 32;
constexpr int kBlockSize = 4;

struct DiscCell {
  int radius;   // texels
  int centreX;  // texel corners
  int centreY;
};

// Radii an octave apart; a circle takes the smallest disc at least its size, so its edge is
// between half a pixel and a pixel wide.
constexpr std::array<DiscCell, 3> kDiscs = {{{2, 8, 4}, {4, 18, 6}, {8, 34, 10}}};

constexpr int cellHalf(const DiscCell& disc) {
  return disc.radius + 1;
}

std::vector<unsigned char> atlasPixels() {
  std::vector<unsigned char> pixels(4 * kAtlasWidth * kAtlasHeight, 0);
  auto texel = [&](int x, int y) { return pixels.data() + 4 * (y * kAtlasWidth + x); };
  for (int y = 0; y < kBlockSize; ++y)
    for (int x = 0; x < kBlockSize; ++x)
      for (int c = 0; c < 4; ++c)
        texel(x, y)[c] = 255;
  // Alpha falls from 1 to 0 across the texel on the rim, linearly in the distance from the
  // centre, so that linear filtering between texels keeps the edge one texel wide.
  for (const DiscCell& disc : kDiscs) {
    int half = cellHalf(disc);
    for (int y = disc.centreY - half; y < disc.centreY + half; ++y)
      for (int x = disc.centreX - half; x < disc.centreX + half; ++x) {
        float d = std::hypot(x + 0.5f - disc.centreX, y + 0.5f - disc.centreY);
        float coverage = std::min(1.0f, std::max(0.0f, disc.radius + 0.5f - d));
        unsigned char* t = texel(x, y);
        t[0] = t[1] = t[2] = 255;
        t[3] = static_cast<unsigned char>(std::lround(255 * coverage));
      }
  }
  return pixels;
}

GLuint compile(GLenum type, const char* source, bool smooth) {
  GLuint shader = glCreateShader(type);
  const char* const parts[] = {ofShaderHeader(), smooth ? "#define SMOOTH\n" : "", source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    ofLogLine("graphics", std::string("drawing shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

void ofRenderer::contextCreated() {
  generation_ = nextGeneration_++;
  vertices_.clear();
  clearWaiting_ = false;
  targets_.clear();

  for (int smooth = 0; smooth < 2; ++smooth) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, smooth != 0);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader, smooth != 0);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "texcoord");
    glBindAttribLocation(program, 2, "color");
    glBindAttribLocation(program, 3, "edges");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    programs_[smooth] = program;
    textureUniforms_[smooth] = glGetUniformLocation(program, "picture");
  }

  glGenBuffers(1, &buffer_);
  std::vector<unsigned char> atlas = atlasPixels();
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasWidth, kAtlasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               atlas.data());

  // Painter's order, both faces: shapes and pages are drawn back to front by the caller.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Alpha accumulates as "over", so pictures read back from a buffer stay opaque where
  // they were drawn on an opaque background.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batchTexture_ = 0;
  drawCalls_ = 0;
}

void ofRenderer::warmUp() {
  const int frameDrawCalls = drawCalls_;  // not the frame's own work
  // Drivers key their variants on whether each side of a texture is a power of two: the
  // whole-window pictures are 1024 by 640, the cut-out ones (the trees) neither.
  GLuint pictures[2] = {0, 0};
  glGenTextures(2, pictures);
  const std::array<unsigned char, 4 * 3 * 3> texels{};
  const int wide[2] = {2, 3};
  for (int i = 0; i < 2; ++i) {
    glBindTexture(GL_TEXTURE_2D, pictures[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, wide[i], 3, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
  }
  const GLuint window = pictures[0], cutOut = pictures[1];
  struct Variant {
    GLuint texture;
    bool blending;
    bool nearest;
    bool smooth;
  };
  // Smooth edges are always blended: shapes, and pictures turned or between pixels.
  const Variant variants[] = {
      {whiteTexture_, false, false, false}, {whiteTexture_, true, false, false},
      {window, false, false, false},        {window, true, false, false},
      {window, false, true, false},         {window, true, true, false},
      {cutOut, true, false, false},         {cutOut, true, true, false},
      {whiteTexture_, true, false, true},   {window, true, false, true},
      {cutOut, true, false, true}};
  const ofTexcoord white = getWhiteTexcoord();
  for (const Variant& variant : variants) {
    ofVertex* v =
        addTriangles(variant.texture, variant.blending, 1, variant.nearest, variant.smooth);
    // A sliver in the corner, fully transparent.
    const float far = ofVertex::kFar;
    v[0] = {-1, -1, 0, 1, white.u, white.v, 0, 0, 0, 0, {far, far, far, far}};
    v[1] = {-0.99f, -1, 0, 1, white.u, white.v, 0, 0, 0, 0, {far, far, far, far}};
    v[2] = {-1, -0.99f, 0, 1, white.u, white.v, 0, 0, 0, 0, {far, far, far, far}};
    flush();
  }
  clear(ofColor::black);
  flush();
  glDeleteTextures(2, pictures);
  drawCalls_ = frameDrawCalls;
}

void ofRenderer::contextDestroyed() {
  if (generation_ != 0) {
    glDeleteProgram(programs_[0]);
    glDeleteProgram(programs_[1]);
    glDeleteBuffers(1, &buffer_);
    glDeleteTextures(1, &whiteTexture_);
  }
  generation_ = 0;
  programs_[0] = programs_[1] = buffer_ = whiteTexture_ = 0;
  vertices_.clear();
  clearWaiting_ = false;
  targets_.clear();
}

ofTexcoord ofRenderer::getWhiteTexcoord() {
  // The block's centre: all four texels that linear filtering mixes there are white.
  return {0.5f * kBlockSize / kAtlasWidth, 0.5f * kBlockSize / kAtlasHeight};
}

ofDiscMask ofRenderer::getDiscMask(float radiusPixels) {
  const DiscCell* chosen = &kDiscs.back();
  for (const DiscCell& disc : kDiscs) {
    if (radiusPixels <= disc.radius) {
      chosen = &disc;
      break;
    }
  }
  float half = static_cast<float>(cellHalf(*chosen));
  return {(chosen->centreX - half) / kAtlasWidth, (chosen->centreY - half) / kAtlasHeight,
          (chosen->centreX + half) / kAtlasWidth, (chosen->centreY + half) / kAtlasHeight,
          half / chosen->radius};
}

ofVertex* ofRenderer::addTriangles(unsigned int texture, bool blending, std::size_t count,
                                   bool nearest, bool smooth) {
  std::size_t needed = 3 * count;
  // The atlas's discs need their soft edges whatever the size.
  nearest = nearest && texture != whiteTexture_;
  // Triangles without smooth edges carry edges that cover everything: they can join a smooth
  // batch rather than start one of their own.
  smooth = smooth || (batchSmooth_ && !vertices_.empty() && texture == batchTexture_ &&
                      blending == batchBlending_ && nearest == batchNearest_);
  if (!vertices_.empty() &&
      (texture != batchTexture_ || blending != batchBlending_ || nearest != batchNearest_ ||
       smooth != batchSmooth_ || vertices_.size() + needed > kMaxBatchVertices)) {
    flush();
  }
  batchTexture_ = texture;
  batchBlending_ = blending;
  batchNearest_ = nearest;
  batchSmooth_ = smooth;
  std::size_t start = vertices_.size();
  vertices_.resize(start + needed);
  return vertices_.data() + start;
}

void ofRenderer::flush() {
  clearWaitingRows();
  if (vertices_.empty())
    return;
  if (generation_ == 0) {
    vertices_.clear();
    return;
  }
  const int program = batchSmooth_ ? 1 : 0;
  glUseProgram(programs_[program]);
  glUniform1i(textureUniforms_[program], 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  const GLint filter = batchNearest_ ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  if (batchBlending_) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(ofVertex), vertices_.data(),
               GL_STREAM_DRAW);
  const GLsizei stride = sizeof(ofVertex);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  if (batchSmooth_) {
    glEnableVertexAttribArray(3);
  } else {
    glDisableVertexAttribArray(3);
  }
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(ofVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(ofVertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(ofVertex, r)));
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(ofVertex, edges)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
}

void ofRenderer::bindTarget(const ofRenderTarget& target) {
  if (generation_ == 0)
    return;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.x, target.y, target.width, target.height);
  glScissor(target.x, target.y, target.width, target.height);
}

void ofRenderer::setWindowTarget(const ofRenderTarget& target) {
  flush();
  windowTarget_ = target;
  if (targets_.empty())
    bindTarget(windowTarget_);
}

void ofRenderer::pushTarget(const ofRenderTarget& target) {
  flush();
  targets_.push_back(target);
  bindTarget(target);
}

void ofRenderer::popTarget() {
  flush();
  if (!targets_.empty())
    targets_.pop_back();
  bindTarget(getTarget());
}

const ofRenderTarget& ofRenderer::getTarget() const {
  return targets_.empty() ? windowTarget_ : targets_.back();
}

void ofRenderer::clear(const ofColor& color) {
  // A clear still waiting is wholly cleared over.
  if (!vertices_.empty())
    flush();
  if (generation_ == 0)
    return;
  clearWaiting_ = true;
  clearColor_ = color;
  clearTop_ = 0;
  clearBottom_ = getTarget().height;
}

void ofRenderer::overwrite(float left, float top, float right, float bottom) {
  const ofRenderTarget& target = getTarget();
  if (!clearWaiting_ || left > 0 || right < static_cast<float>(target.width))
    return;
  // Only whole rows: a row partly covered still needs its clear.
  const int first = static_cast<int>(std::ceil(top));
  const int last = static_cast<int>(std::floor(bottom));
  if (first <= clearTop_ && last > clearTop_)
    clearTop_ = std::min(last, clearBottom_);
  if (last >= clearBottom_ && first < clearBottom_)
    clearBottom_ = std::max(first, clearTop_);
  if (clearTop_ >= clearBottom_)
    clearWaiting_ = false;
}

void ofRenderer::clearWaitingRows() {
  if (!clearWaiting_)
    return;
  clearWaiting_ = false;
  const ofRenderTarget& target = getTarget();
  const bool whole = clearTop_ == 0 && clearBottom_ == target.height;
  if (!whole)
    glScissor(target.x, target.y + target.height - clearBottom_, target.width,
              clearBottom_ - clearTop_);
  glClearColor(clearColor_.r / 255.0f, clearColor_.g / 255.0f, clearColor_.b / 255.0f,
               clearColor_.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!whole)
    glScissor(target.x, target.y, target.width, target.height);
}

void ofRenderer::endFrame() {
  flush();
  lastFrameDrawCalls_ = drawCalls_;
  drawCalls_ = 0;
}

ofRenderer& ofGetRenderer() {
  static ofRenderer renderer;
  return renderer;
}
