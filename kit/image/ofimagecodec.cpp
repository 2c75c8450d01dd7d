/*
 * Turns PNG files into RGBA pixels and pixels into PNG files. Loading reads the whole file under a
 * byte limit, and decode() checks the header before it allocates the picture; saving encodes into
 * memory first and only then writes to disk. The inner steps report a bare reason, and load() and
 * save() put the quoted path in front of it.
 */
#include "kit/image/ofimagecodec.h"

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "kit/utils/ofdatafile.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofoutputfile.h"

namespace {

// The game's largest picture is a few megabytes.
constexpr long long kMaxFileBytes = 32LL << 20;
// Larger than any texture the game draws.
constexpr std::uint32_t kMaxSide = 8192;
// 64 MB once decoded: with the texture's copy and the driver's, one picture stays far
// below the quarter gigabyte any one data file may cost.
constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;
// No chunk of a picture, and not all its ancillary chunks together, need more than this.
constexpr std::size_t kMaxChunkBytes = 16u << 20;
constexpr std::size_t kMaxCacheBytes = 32u << 20;

// Lets unique_ptr free the libspng context on every way out, early returns and exceptions
// included.
struct ContextFree {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

// Assigns pixels only once the whole picture has decoded, so a failure leaves the caller's pixels
// untouched.
bool decode(const std::string& bytes, ofPixels& pixels, std::string& reason) {
  Context context(spng_ctx_new(0));
  if (!context)
    throw std::bad_alloc();
  spng_set_image_limits(context.get(), kMaxSide, kMaxSide);
  spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxCacheBytes);
  spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
  spng_ihdr header{};
  int status = spng_get_ihdr(context.get(), &header);
  // The product is taken in 64 bits and checked apart from the sides: 8192 x 2048 is exactly
  // 16777216 pixels and passes, while 8192 x 8192 has allowed sides but 67108864 pixels and is
  // refused. Status 0 here means only the pixel count was too large, which picks the message
  // below.
  if (status == SPNG_EWIDTH || status == SPNG_EHEIGHT || status == SPNG_EUSER_WIDTH ||
      status == SPNG_EUSER_HEIGHT ||
      (status == 0 && std::uint64_t(header.width) * header.height > kMaxPixels)) {
    reason = status == 0
                 ? std::to_string(header.width) + " x " + std::to_string(header.height) +
                       " is more than the " + std::to_string(kMaxPixels) +
                       " pixels a picture may have"
                 : std::string("larger than ") + std::to_string(kMaxSide) + " pixels on a side";
    return false;
  }
  std::size_t size = 0;
  if (status == 0)
    status = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size);
  if (status != 0) {
    reason = spng_strerror(status);
    return false;
  }
  ofPixels decoded;
  // Four channels give width x height x 4 bytes, the size libspng reports for RGBA8.
  decoded.allocate(int(header.width), int(header.height), 4);
  // SPNG_DECODE_TRNS carries the file's tRNS transparency into alpha; without it such pixels would
  // come out opaque.
  status =
      spng_decode_image(context.get(), decoded.getPixels(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
  if (status != 0) {
    reason = spng_strerror(status);
    return false;
  }
  pixels = std::move(decoded);
  return true;
}

}  // namespace

bool ofImageCodec::load(const std::string& path, ofPixels& pixels, std::string& error) {
  std::string reason;
  try {
    std::string bytes;
    if (ofReadDataFile(path, kMaxFileBytes, bytes, reason) && decode(bytes, pixels, reason)) {
      return true;
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory while reading or decoding becomes an ordinary failed load instead of
    // an exception for the caller.
    reason = "out of memory";
  }
  error = "cannot load picture " + ofQuoteForMessage(path) + ": " + reason;
  return false;
}

bool ofImageCodec::encode(const unsigned char* data, int width, int height, int channels,
                          std::string& png, std::string& error) {
  static constexpr std::uint8_t kColourTypes[] = {
      SPNG_COLOR_TYPE_GRAYSCALE, SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, SPNG_COLOR_TYPE_TRUECOLOR,
      SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
  if (width <= 0 || height <= 0 || channels < 1 || channels > 4) {
    error = "the image is empty";
    return false;
  }
  Context context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context)
    throw std::bad_alloc();
  spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{};
  header.width = std::uint32_t(width);
  header.height = std::uint32_t(height);
  header.bit_depth = 8;
  // The table is indexed by channels - 1, which the check above keeps within 0..3: 3 channels take
  // entry 2, truecolour without alpha.
  header.color_type = kColourTypes[channels - 1];
  int status = spng_set_ihdr(context.get(), &header);
  // Widened before multiplying, since 30000 x 30000 x 4 is 3600000000 and would overflow an int.
  // The data must hold this many bytes, with no padding between rows.
  const std::size_t size = std::size_t(width) * std::size_t(height) * std::size_t(channels);
  if (status == 0) {
    // Finalizing writes the closing chunk, without which the PNG would be incomplete.
    status = spng_encode_image(context.get(), data, size, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  }
  std::size_t length = 0;
  void* buffer = status == 0 ? spng_get_png_buffer(context.get(), &length, &status) : nullptr;
  if (buffer == nullptr) {
    error = spng_strerror(status);
    return false;
  }
  png.assign(static_cast<const char*>(buffer), length);
  // libspng hands over ownership of the buffer, so it is freed here once png has its own copy.
  std::free(buffer);
  return true;
}

bool ofImageCodec::save(const std::string& path, const ofPixels& pixels, std::string& error) {
  std::string png, reason;
  // An empty image or a failed encode stops before writeWhole(), so the path is not touched.
  if (!pixels.isAllocated()) {
    reason = "the image is empty";
  } else if (encode(pixels.getPixels(), pixels.getWidth(), pixels.getHeight(),
                    pixels.getNumChannels(), png, reason) &&
             ofOutputFile::writeWhole(path, png, reason)) {
    return true;
  }
  error = "cannot save picture " + ofQuoteForMessage(path) + ": " + reason;
  return false;
}
