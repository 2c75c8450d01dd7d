/*
 * Paints colours into a float buffer and turns it into an 8-bit PNG. Paint, PaintShaded and Shade
 * all end in BlendPixel, where straight colours are combined with the premultiplied pixels.
 * Regrade rewrites opaque pixels directly, and Save encodes the straight bytes that Rgba8 makes,
 * leaving the canvas itself unchanged.
 */
#include "tools/assetgen/canvas.h"

#include <spng.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void Canvas::BlendPixel(std::size_t index, const Colour& colour, float coverage, Blend blend) {
  float alpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  if (alpha <= 0)
    return;
  float* p = &pixels_[index];
  // Stored alpha is not touched in this branch, so a transparent pixel stays transparent. With
  // alpha 0.5, a colour channel of 0.4 multiplies the pixel by 0.5 + 0.2 = 0.7.
  if (blend == Blend::kMultiply) {
    // Pigment on paper: each channel is filtered by the colour, scaled in by alpha.
    p[0] *= 1 - alpha + alpha * colour.r;
    p[1] *= 1 - alpha + alpha * colour.g;
    p[2] *= 1 - alpha + alpha * colour.b;
    return;
  }
  // Source over, premultiplying the colour as it is added. Painting alpha 0.5 twice on a
  // transparent pixel gives 0.5, then 0.5 + 0.5 * 0.5 = 0.75.
  float keep = 1 - alpha;
  p[0] = colour.r * alpha + p[0] * keep;
  p[1] = colour.g * alpha + p[1] * keep;
  p[2] = colour.b * alpha + p[2] * keep;
  p[3] = alpha + p[3] * keep;
}

void Canvas::Paint(const Mask& mask, const Colour& colour, Blend blend) {
  PaintShaded(
      mask, [&colour](int, int) { return colour; }, blend);
}

void Canvas::PaintShaded(const Mask& mask, const Shader& shader, Blend blend) {
  // A mask may lie partly or wholly off the canvas; only the overlap is visited.
  int x0 = std::max(0, mask.X0()), y0 = std::max(0, mask.Y0());
  int x1 = std::min(width_, mask.X0() + mask.Width()),
      y1 = std::min(height_, mask.Y0() + mask.Height());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float coverage = mask.Local(x - mask.X0(), y - mask.Y0());
      if (coverage > 0)
        BlendPixel((static_cast<std::size_t>(y) * width_ + x) * 4, shader(x, y), coverage, blend);
    }
}

void Canvas::Shade(const Shader& shader, Blend blend) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      BlendPixel((static_cast<std::size_t>(y) * width_ + x) * 4, shader(x, y), 1, blend);
}

void Canvas::Regrade(const Change& change) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
      // At full alpha the premultiplied and straight values are equal, so change can take and
      // return them without conversion.
      if (p[3] < 1)
        continue;
      Colour c = change(x, y, {p[0], p[1], p[2], 1});
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
}

std::vector<std::uint8_t> Canvas::Rgba8(const Colour& matte) const {
  auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  std::vector<std::uint8_t> bytes(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    std::uint8_t alpha = byte(pixels_[i + 3]);
    // Alpha under about 0.002 rounds to 0 and takes the matte, which also keeps the division below
    // away from zero.
    if (alpha == 0) {
      bytes[i] = byte(matte.r);
      bytes[i + 1] = byte(matte.g);
      bytes[i + 2] = byte(matte.b);
      bytes[i + 3] = 0;
      continue;
    }
    // Divides by the float alpha, not the rounded byte: 0.2 stored at alpha 0.5 gives 0.4, written
    // as 102.
    float a = pixels_[i + 3];
    for (int c = 0; c < 3; ++c)
      bytes[i + c] = byte(pixels_[i + c] / a);
    bytes[i + 3] = alpha;
  }
  return bytes;
}

bool Canvas::Save(const std::string& file, const Colour& matte) const {
  std::vector<std::uint8_t> bytes = Rgba8(matte);
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(SPNG_CTX_ENCODER),
                                                         spng_ctx_free);
  // Closes the file if an earlier step fails; otherwise release() below gives up ownership, so
  // fclose runs once and its result can be checked.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  // From here each step runs only while status is 0, so the first error is kept and a null file
  // never reaches fflush.
  int status = context && out ? 0 : SPNG_EMEM;
  if (status == 0)
    status = spng_set_png_file(context.get(), out.get());
  spng_ihdr header{};
  header.width = std::uint32_t(width_);
  header.height = std::uint32_t(height_);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  if (status == 0)
    status = spng_set_ihdr(context.get(), &header);
  if (status == 0) {
    status = spng_encode_image(context.get(), bytes.data(), bytes.size(), SPNG_FMT_PNG,
                               SPNG_ENCODE_FINALIZE);
  }
  // Every write is checked, and the close that flushes the last of them: a picture cut
  // short by a full disk is removed rather than left for the game to find.
  const bool written = status == 0 && std::fflush(out.get()) == 0 && !std::ferror(out.get()) &&
                       std::fclose(out.release()) == 0;
  if (!written) {
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.c_str(),
                 status != 0 ? spng_strerror(status) : std::strerror(errno));
    std::remove(file.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen
