/*
 * Keeps a GL texture, its size, its format and what is known of its transparency in one shared
 * Data block, and turns draws into textured quads for the shape batch. Uploads end in the raw
 * loadData, which reuses the storage when it can and calls allocate when it cannot; the draw
 * overloads end in the longer drawSubsection. The renderer's generation is recorded with the GL
 * name, and a name from another generation counts as not allocated. Drawing is batched, so the
 * renderer is flushed before texels are replaced or the texture is deleted.
 */
#include "kit/graphics/oftexture.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofpixels.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/graphics/ofshapebatch.h"
#include "kit/graphics/oftexelbands.h"

// Shared by the copies of an ofTexture; the GL texture is deleted when the last of them lets go.
struct ofTexture::Data {
  GLuint id = 0;
  int width = 0;
  int height = 0;
  // The units draws and subsections are measured in; width and height above count stored texels
  // and may differ.
  float displayWidth = 0;
  float displayHeight = 0;
  GLenum format = GL_RGBA;
  bool bottomUp = false;
  // Known to have no see-through texel: pixels loaded without alpha or with all of it full.
  // A buffer's texture is drawn into, so it is never known to be.
  bool opaque = false;
  // Where loaded pixels are not see-through, when that leaves out enough to matter.
  ofTexelBands bands;
  unsigned int generation = 0;

  ~Data() {
    ofRenderer& renderer = ofGetRenderer();
    // A name made under another generation is left alone: deleting it now could hit a texture that
    // belongs to the present one.
    if (id == 0 || renderer.getGeneration() != generation)
      return;
    renderer.flush();  // pending triangles may still sample this texture
    glDeleteTextures(1, &id);
  }
};

namespace {

GLenum formatOfChannels(int channels) {
  switch (channels) {
    case 1:
      return GL_LUMINANCE;
    case 2:
      return GL_LUMINANCE_ALPHA;
    case 3:
      return GL_RGB;
    default:
      return GL_RGBA;
  }
}

// Also covers GL_ALPHA, which formatOfChannels never gives; a format not listed counts as four
// channels.
int channelsOfFormat(GLenum format) {
  switch (format) {
    case GL_LUMINANCE:
    case GL_ALPHA:
      return 1;
    case GL_LUMINANCE_ALPHA:
      return 2;
    case GL_RGB:
      return 3;
    default:
      return 4;
  }
}

bool everyTexelOpaque(const unsigned char* pixels, int w, int h, GLenum format) {
  const int channels = channelsOfFormat(format);
  if (format == GL_RGB || format == GL_LUMINANCE)
    return true;
  const unsigned char* end = pixels + std::size_t(w) * std::size_t(h) * std::size_t(channels);
  // Steps from alpha byte to alpha byte: two RGBA texels end at 8, so bytes 3 and 7 are looked at.
  for (const unsigned char* alpha = pixels + channels - 1; alpha < end; alpha += channels) {
    if (*alpha != 255)
      return false;
  }
  return true;
}

#ifdef __EMSCRIPTEN__
// WebGL reads textures only through a framebuffer, and only as RGBA.
void readTexels(GLuint id, int w, int h, GLenum format, unsigned char* out) {
  // Pending triangles are meant for the framebuffer bound now, so they go out before another is
  // bound.
  ofGetRenderer().flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
  std::vector<unsigned char> rgba(std::size_t(w) * std::size_t(h) * 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  const int channels = channelsOfFormat(format);
  for (std::size_t i = 0; i < std::size_t(w) * std::size_t(h); ++i) {
    const unsigned char* texel = &rgba[4 * i];
    unsigned char* pixel = out + channels * i;
    // Alpha alone is the fourth byte, and luminance with alpha the first and fourth. The other
    // formats are the beginning of RGBA, so their first one, three or four bytes are copied.
    switch (format) {
      case GL_ALPHA:
        pixel[0] = texel[3];
        break;
      case GL_LUMINANCE_ALPHA:
        pixel[0] = texel[0];
        pixel[1] = texel[3];
        break;
      default:
        std::copy(texel, texel + channels, pixel);
    }
  }
}
#else
void readTexels(GLuint id, int, int, GLenum format, unsigned char* out) {
  glBindTexture(GL_TEXTURE_2D, id);
  glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, out);
}
#endif

}  // namespace

void ofTexture::allocate(int w, int h, int internalFormat) {
  ofRenderer& renderer = ofGetRenderer();
  // Lets go of this copy's storage only; other copies keep the old texture. Coming before the
  // checks, it also leaves the texture unallocated when they fail.
  data_.reset();
  if (!renderer.hasContext() || w <= 0 || h <= 0)
    return;
  auto data = std::make_shared<Data>();
  data->width = w;
  data->height = h;
  data->displayWidth = static_cast<float>(w);
  data->displayHeight = static_cast<float>(h);
  data->format = static_cast<GLenum>(internalFormat);
  data->generation = renderer.getGeneration();
  glGenTextures(1, &data->id);
  glBindTexture(GL_TEXTURE_2D, data->id);
  // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Keeps filtering at one edge from blending in texels of the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Reserves the storage without filling it; the texels are undefined until something is uploaded
  // or drawn.
  glTexImage2D(GL_TEXTURE_2D, 0, data->format, w, h, 0, data->format, GL_UNSIGNED_BYTE, nullptr);
  data_ = std::move(data);
}

void ofTexture::loadData(const unsigned char* pixels, int w, int h, int glFormat) {
  // A use count above 1 means another copy shows these pixels, so this one takes new storage
  // rather than changing the other's picture.
  if (!data_ || data_.use_count() > 1 || data_->width != w || data_->height != h ||
      data_->format != static_cast<GLenum>(glFormat) ||
      data_->generation != ofGetRenderer().getGeneration()) {
    allocate(w, h, glFormat);
  }
  if (!data_)
    return;
  ofGetRenderer().flush();  // earlier draws of this frame must see the old pixels
  // Loaded rows run from the top, and reused storage may still carry the mark from before.
  data_->bottomUp = false;
  data_->opaque = pixels != nullptr && everyTexelOpaque(pixels, w, h, data_->format);
  data_->bands = data_->opaque
                     ? ofTexelBands()
                     : ofTexelBands::measure(pixels, w, h, channelsOfFormat(data_->format));
  data_->displayWidth = static_cast<float>(w);
  data_->displayHeight = static_cast<float>(h);
  glBindTexture(GL_TEXTURE_2D, data_->id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, data_->format, GL_UNSIGNED_BYTE, pixels);
}

void ofTexture::loadData(const ofPixels& pixels) {
  loadData(pixels.getPixels(), pixels.getWidth(), pixels.getHeight(),
           static_cast<int>(formatOfChannels(pixels.getNumChannels())));
}

void ofTexture::clear() {
  data_.reset();
}

bool ofTexture::isAllocated() const {
  return data_ && data_->generation == ofGetRenderer().getGeneration();
}

// Asks only for data_, so the size is still answered after the generation has moved on, when
// isAllocated is already false.
float ofTexture::getWidth() const {
  return data_ ? data_->displayWidth : 0;
}

float ofTexture::getHeight() const {
  return data_ ? data_->displayHeight : 0;
}

void ofTexture::setDisplaySize(float w, float h) {
  if (!data_)
    return;
  data_->displayWidth = w;
  data_->displayHeight = h;
}

unsigned int ofTexture::getTextureId() const {
  return isAllocated() ? data_->id : 0;
}

int ofTexture::getNumChannels() const {
  return data_ ? channelsOfFormat(data_->format) : 0;
}

void ofTexture::setStoredBottomUp(bool bottomUp) {
  if (data_)
    data_->bottomUp = bottomUp;
}

bool ofTexture::readToPixels(ofPixels& pixels) const {
  if (!isAllocated()) {
    pixels.clear();
    return false;
  }
  pixels.allocate(data_->width, data_->height, channelsOfFormat(data_->format));
  readTexels(data_->id, data_->width, data_->height, data_->format, pixels.getPixels());
  // Rows came out in stored order, the lowest first; turning them over puts the top row first.
  if (data_->bottomUp)
    pixels.mirror(true, false);
  return true;
}

void ofTexture::draw(float x, float y, float w, float h) const {
  draw(x, y, 0, w, h);
}

void ofTexture::draw(float x, float y, float z, float w, float h) const {
  drawSubsection(x, y, z, w, h, 0, 0, getWidth(), getHeight());
}

void ofTexture::drawSubsection(float x, float y, float w, float h, float sx, float sy, float sw,
                               float sh) const {
  drawSubsection(x, y, 0, w, h, sx, sy, sw, sh);
}

void ofTexture::drawSubsection(float x, float y, float z, float w, float h, float sx, float sy,
                               float sw, float sh) const {
  if (!isAllocated())
    return;
  // Here (x, y) is the middle: a quad 40 wide at x = 100 starts at 80.
  if (ofGetRectMode() == OF_RECTMODE_CENTER) {
    x -= w / 2;
    y -= h / 2;
  }
  // Dividing by the display size cancels its units: shown 100 wide, a part with sx = 25 and sw =
  // 50 runs from 0.25 to 0.75 however many texels there are.
  float u0 = sx / data_->displayWidth, u1 = (sx + sw) / data_->displayWidth;
  float v0 = sy / data_->displayHeight, v1 = (sy + sh) / data_->displayHeight;
  // The picture's top row lies at v = 1 in such a texture, so a part from 0 to 0.25 becomes 1 to
  // 0.75.
  if (data_->bottomUp) {
    v0 = 1 - v0;
    v1 = 1 - v1;
  }
  // The corners go round from (x, y), and uv holds a pair for each in the same order. A negative w
  // or h swaps sides, which mirrors the picture.
  const ofVec3f corners[4] = {{x, y, z}, {x + w, y, z}, {x + w, y + h, z}, {x, y + h, z}};
  const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
  ofQuadPicture picture;
  picture.texture = data_->id;
  picture.texelsWide = data_->width;
  picture.texelsHigh = data_->height;
  picture.opaque = data_->opaque;
  // Null when no rectangles were kept; otherwise borrowed from data_, which owns them.
  picture.bands = data_->bands.empty() ? nullptr : &data_->bands;
  ofShapeBatch::texturedQuad(picture, corners, uv);
}
