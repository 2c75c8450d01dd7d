/*
 * Lets drawing go into a texture instead of the window. allocate makes the texture and its
 * framebuffer and, when samples are asked for and supported, a second multisampled framebuffer
 * that takes the drawing in its place. begin saves the matrices and pushes the target; end
 * flushes, resolves the samples into the texture, and puts target and matrices back. Pairs can
 * nest but must close in reverse order, since the saved matrices form one stack shared by all
 * buffers.
 */
#include "kit/image/offbo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/graphics/ofgraphics.h"
#include "kit/graphics/ofmatrixstack.h"
#include "kit/graphics/ofpixeldensity.h"
#include "kit/graphics/ofrenderer.h"
#include "kit/utils/oflog.h"

namespace {

// The matrices of whoever drew before each open begin().
std::vector<ofMatrixStack::State>& savedMatrices() {
  static std::vector<ofMatrixStack::State> saved;
  return saved;
}

}  // namespace

ofFbo::~ofFbo() {
  clear();
}

void ofFbo::clear() {
  ofRenderer& renderer = ofGetRenderer();
  // GL names are deleted only under the generation that made them; otherwise they are just
  // forgotten below.
  if (isAllocated()) {
    renderer.flush();
    glDeleteFramebuffers(1, &framebuffer_);
    if (multisampleFramebuffer_ != 0) {
      glDeleteFramebuffers(1, &multisampleFramebuffer_);
      glDeleteRenderbuffers(1, &multisampleColor_);
    }
  }
  framebuffer_ = multisampleFramebuffer_ = multisampleColor_ = 0;
  width_ = height_ = deviceWidth_ = deviceHeight_ = samples_ = 0;
  texture_.clear();
}

bool ofFbo::isAllocated() const {
  return framebuffer_ != 0 && generation_ == ofGetRenderer().getGeneration();
}

void ofFbo::allocate(int w, int h, int internalFormat, int numSamples) {
  (void)internalFormat;  // always RGBA: what the pictures read back from it need
  clear();
  ofRenderer& renderer = ofGetRenderer();
  if (!renderer.hasContext() || w <= 0 || h <= 0)
    return;
  renderer.flush();
  const float density = ofGetPixelDensity();
  // At density 1.5 a width of 100 becomes 150 texels. The lower bound of 1 covers a small size
  // that a density below 1 would round to 0.
  const int deviceWidth = std::max(1, static_cast<int>(std::lround(w * density)));
  const int deviceHeight = std::max(1, static_cast<int>(std::lround(h * density)));
  texture_.allocate(deviceWidth, deviceHeight, GL_RGBA);
  // This and the bottom-up mark live in the storage allocate has just made, so they have to come
  // after it.
  texture_.setDisplaySize(static_cast<float>(w), static_cast<float>(h));
  texture_.setStoredBottomUp(true);

  // Kept in a local until everything has worked, so isAllocated stays false when the buffer cannot
  // be made.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         texture_.getTextureId(), 0);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

  if (complete && numSamples > 0) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver allows 4 gives 4.
    samples_ = std::min<int>(numSamples, maxSamples);
  }
  if (complete && samples_ > 0) {
    glGenRenderbuffers(1, &multisampleColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, multisampleColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, deviceWidth,
                                     deviceHeight);
    glGenFramebuffers(1, &multisampleFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampleFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              multisampleColor_);
    // Failing here costs only the multisampling: with samples_ back at 0, begin draws straight
    // into the texture.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glDeleteFramebuffers(1, &multisampleFramebuffer_);
      glDeleteRenderbuffers(1, &multisampleColor_);
      multisampleFramebuffer_ = multisampleColor_ = 0;
      samples_ = 0;
    }
  }
  // Goes back to the current target rather than to 0, because allocate may be called between
  // another buffer's begin and end.
  glBindFramebuffer(GL_FRAMEBUFFER, renderer.getTarget().framebuffer);
  if (!complete) {
    ofLogLine("image", "cannot make an off-screen buffer of " + std::to_string(deviceWidth) +
                           " x " + std::to_string(deviceHeight));
    glDeleteFramebuffers(1, &framebuffer);
    texture_.clear();
    samples_ = 0;
    return;
  }
  framebuffer_ = framebuffer;
  width_ = w;
  height_ = h;
  deviceWidth_ = deviceWidth;
  deviceHeight_ = deviceHeight;
  generation_ = renderer.getGeneration();
}

void ofFbo::begin(bool setupScreen) {
  if (!isAllocated())
    return;
  ofMatrixStack& stack = ofGetMatrixStack();
  savedMatrices().push_back(stack.save());
  ofRenderTarget target;
  // The multisampled framebuffer takes the drawing when there is one; the texture then gets it
  // only through resolve.
  target.framebuffer = samples_ > 0 ? multisampleFramebuffer_ : framebuffer_;
  target.width = deviceWidth_;
  target.height = deviceHeight_;
  ofGetRenderer().pushTarget(target);
  // The target is measured in device pixels but the view in the size asked for, so drawing code
  // uses the same coordinates at any density.
  if (setupScreen)
    ofSetupScreenPerspective(static_cast<float>(width_), static_cast<float>(height_));
}

void ofFbo::end() {
  if (!isAllocated() || savedMatrices().empty())
    return;
  ofRenderer& renderer = ofGetRenderer();
  // The order matters: pending triangles must land in this buffer before its samples are resolved,
  // and both must happen before the target changes.
  renderer.flush();
  resolve();
  renderer.popTarget();
  ofGetMatrixStack().restore(savedMatrices().back());
  savedMatrices().pop_back();
}

void ofFbo::resolve() const {
  if (samples_ == 0)
    return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampleFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // The scissor box would clip the copy as well, so it is off just for the blit.
  glDisable(GL_SCISSOR_TEST);
  // Source and destination are the same rectangle, as combining samples allows no scaling.
  glBlitFramebuffer(0, 0, deviceWidth_, deviceHeight_, 0, 0, deviceWidth_, deviceHeight_,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
  // The blit needed its own bindings; later draws expect the current target's framebuffer.
  glBindFramebuffer(GL_FRAMEBUFFER, ofGetRenderer().getTarget().framebuffer);
}

void ofFbo::readToPixels(ofPixels& pixels, int attachmentPoint) const {
  (void)attachmentPoint;  // one colour attachment
  if (!isAllocated()) {
    pixels.clear();
    return;
  }
  ofRenderer& renderer = ofGetRenderer();
  // Flushing and resolving here lets the pixels be read between begin and end too, with what has
  // been drawn so far.
  renderer.flush();
  resolve();
  // Sized in device pixels, so at density 2 a 100 x 50 buffer gives 200 x 100 pixels.
  pixels.allocate(deviceWidth_, deviceHeight_, 4);
  // Read from the texture's framebuffer, since glReadPixels cannot read a multisampled one.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, deviceWidth_, deviceHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.getPixels());
  glBindFramebuffer(GL_FRAMEBUFFER, renderer.getTarget().framebuffer);
  pixels.mirror(true, false);  // GL rows run bottom-up
}

void ofFbo::draw(float x, float y) const {
  draw(x, y, getWidth(), getHeight());
}

void ofFbo::draw(float x, float y, float w, float h) const {
  // The texture carries the bottom-up mark from allocate, so it flips the rows and the picture
  // stands upright.
  texture_.draw(x, y, w, h);
}
