/*
 * Checks how pictures travel between files and memory: saving and loading through ofImage,
 * decoding through ofImageCodec, cropping, copying, and turning names into paths in the data
 * folder. The ImageFiles tests share a fixture that points the data path root at a temporary
 * folder, so the bare names given to loadImage and saveImage reach the same files that write()
 * puts there. The failure tests capture stderr around the calls and count its lines. The test of
 * PNG kinds reads pictures from the source tree with the codec itself, past the data path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/image/ofimage.h"
#include "kit/image/ofimagecodec.h"
#include "kit/utils/ofdatapath.h"
#include "support/stateguard.h"
#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;

class ImageFiles : public ::testing::Test {
 protected:
  void SetUp() override { ofSetDataPathRoot(dir_.string()); }
  // Binary mode keeps the "\r\n" in test bytes as written on every platform. The stream is a
  // temporary, so the file is closed before the caller goes on to load it.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  StateGuard kept_;
  TemporaryFolder scratch_{"kit_image"};
  // Members are built in declaration order, so scratch_ must stay above dir_, which takes its path
  // from it.
  const fs::path dir_ = scratch_.Path();
};

// Counts newline characters, so a last line without one would not be counted.
int lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(ImageFiles, MissingOrCorruptPictureSaysSoOnceAndStaysEmpty) {
  // The eight signature bytes are right and only what follows is wrong, so the signature alone
  // cannot reject this file.
  write("corrupt.png", "\x89PNG\r\n\x1a\nthis is not a picture");
  write("empty.png", "");
  for (const char* name : {"missing.png", "corrupt.png", "empty.png"}) {
    ofImage image;
    ::testing::internal::CaptureStderr();
    bool loaded = image.loadImage(name);
    // Drawing the image that failed to load falls inside the capture too: the one line expected
    // below covers both calls, so draw must add nothing.
    image.draw(0, 0);
    std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(loaded) << name;
    EXPECT_FALSE(image.isAllocated()) << name;
    EXPECT_EQ(lines(error), 1) << error;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

TEST_F(ImageFiles, SavedPictureLoadsBackAsRgba) {
  ofImage colour;
  // Two rows of three RGB pixels. Pixel (2, 1) starts at byte (1 * 3 + 2) * 3 = 15, which gives
  // the 70, 80, 90 checked below.
  const unsigned char rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  colour.setFromPixels(rgb, 3, 2, OF_IMAGE_COLOR);
  ofImage translucent;
  translucent.allocate(2, 2, OF_IMAGE_COLOR_ALPHA);
  // Only this pixel is set; (0, 1) is checked later to show that an untouched pixel comes back as
  // transparent black.
  translucent.setColor(1, 0, ofColor(1, 2, 3, 4));

  ASSERT_TRUE(colour.saveImage("colour.png"));
  ASSERT_TRUE(translucent.saveImage("translucent.png"));
  ofImage a("colour.png"), b("translucent.png");
  ASSERT_EQ(a.getWidth(), 3);
  ASSERT_EQ(a.getHeight(), 2);
  // Three channels went out and four come back, with alpha filled in as 255.
  EXPECT_EQ(a.getImageType(), OF_IMAGE_COLOR_ALPHA);
  EXPECT_EQ(a.getColor(0, 0), ofColor(255, 0, 0, 255));
  EXPECT_EQ(a.getColor(2, 1), ofColor(70, 80, 90, 255));
  EXPECT_EQ(b.getColor(1, 0), ofColor(1, 2, 3, 4));
  EXPECT_EQ(b.getColor(0, 1), ofColor(0, 0, 0, 0));
}

TEST_F(ImageFiles, UnwritablePathFailsWithOneLine) {
  ofImage image;
  image.allocate(2, 2, OF_IMAGE_COLOR_ALPHA);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(image.saveImage("no/such/folder/out.png"));
  // An image with no pixels cannot be saved either. With the missing folder above, that makes the
  // two lines counted below.
  EXPECT_FALSE(ofImage().saveImage("empty.png"));
  EXPECT_EQ(lines(::testing::internal::GetCapturedStderr()), 2);
}

// Damage that would let a few bytes ask the decoder for gigabytes, or reach its untidy paths.
TEST_F(ImageFiles, DamagedChunksAreRefusedBeforeDecoding) {
  ofImage original;
  original.allocate(3, 2, OF_IMAGE_COLOR_ALPHA);
  original.setColor(2, 1, ofColor(9, 8, 7));
  ASSERT_TRUE(original.saveImage("good.png"));
  std::ifstream in(dir_ / "good.png", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The signature is 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum 4.
  const std::size_t idat = 33;  // after the signature and the header chunk
  // The offsets below hold only if the encoder puts the data chunk straight after the header, so
  // stop here if it does not.
  ASSERT_EQ(good.substr(idat + 4, 4), "IDAT");
  // PNG stores its numbers with the high byte first: i = 0 writes the top eight bits, i = 3 the
  // lowest.
  auto setWord = [](std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
      bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
  };
  auto withWord = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = good;
    setWord(bytes, at, value);
    return bytes;
  };
  // A header of another size, with its checksum made right, so that only the size is wrong.
  auto withSize = [&](std::uint32_t width, std::uint32_t height) {
    std::string bytes = good;
    // Width and height open the header data, which begins at 8 + 4 + 4 = 16.
    setWord(bytes, 16, width);
    setWord(bytes, 20, height);
    std::uint32_t crc = 0xffffffffu;
    // The checksum is a CRC-32 over the chunk's type and data, bytes 12 to 28, without the length
    // before them. It is complemented and stored right after, at 29.
    for (std::size_t i = 12; i < 29; ++i) {
      crc ^= static_cast<unsigned char>(bytes[i]);
      for (int bit = 0; bit < 8; ++bit)
        crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    setWord(bytes, 29, ~crc);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The first length claims far more data than the file holds, and the cut file ends after the
  // chunk's length and type. 8192 by 8192 keeps each side at the limit, so only the total of
  // 67108864 pixels can be refused, while 9000 by 2 has few pixels but too long a side.
  const Case refused[] = {
      {"long.png", withWord(idat, 0x7ffffff0), "end of stream"},
      {"cut.png", good.substr(0, idat + 8), "end of stream"},
      {"many.png", withSize(8192, 8192), "pixels a picture may have"},
      {"wide.png", withSize(9000, 2), "larger than 8192"},
  };
  for (const Case& c : refused) {
    write(c.name, c.bytes);
    ofImage image;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(image.loadImage(c.name)) << c.name;
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(error), 1) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // An empty data chunk carries nothing: the picture is the same without it.
  std::string empty = good;
  // Twelve bytes: a zero length, the type, and the checksum of the type alone. The count must be
  // given, as the literal starts with NUL bytes and would otherwise end at once.
  empty.insert(idat, std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12));
  write("empty.png", empty);
  ofImage loaded;
  ASSERT_TRUE(loaded.loadImage("empty.png"));
  EXPECT_EQ(loaded.getColor(2, 1), ofColor(9, 8, 7));
}

// PNGs of every colour type and depth the format has, made by another encoder (ImageMagick):
// all load as 8-bit RGBA, transparency applied, interlacing undone, 16 bits cut to 8.
TEST(ImageKinds, EveryKindOfPngLoadsAsRgba) {
  const ofColor red(255, 0, 0), halfGreen(0, 255, 0, 128), blue(0, 0, 255), white(255, 255, 255);
  const ofColor dark(40, 40, 40), light(200, 200, 200), halfDark(40, 40, 40, 128);
  struct Case {
    const char* file;
    ofColor expected[4];  // (0, 0), (1, 0), (0, 1), (1, 1)
  } cases[] = {
      {"palette.png", {red, halfGreen, blue, white}},  // two bits a pixel and a tRNS chunk
      {"deep.png", {red, halfGreen, blue, white}},
      {"interlaced.png", {red, halfGreen, blue, white}},
      {"grey.png", {dark, light, dark, white}},
      {"grey16.png", {dark, light, dark, white}},
      {"greyalpha.png", {halfDark, light, halfDark, white}},
  };
  const fs::path folder = fs::path(VELTRANE_SOURCE_DIR) / "tests/kit/image/pictures";
  for (const Case& c : cases) {
    ofPixels pixels;
    std::string error;
    ASSERT_TRUE(ofImageCodec::load((folder / c.file).string(), pixels, error)) << error;
    ASSERT_EQ(pixels.getNumChannels(), 4) << c.file;
    // i runs along the rows, matching the order of expected: i = 2 is pixel (0, 1).
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pixels.getColor(i % 2, i / 2), c.expected[i]) << c.file << " pixel " << i;
    }
  }
}

TEST(Image, CropTakesThePartAndClipsAtTheEdges) {
  ofImage source;
  source.allocate(4, 3, OF_IMAGE_COLOR_ALPHA);
  // Each colour holds its own position times ten, so a cropped pixel tells where it came from.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      source.setColor(x, y, ofColor(x * 10, y * 10, 0));

  struct Case {
    int x, y, w, h;
    int width, height;
    ofColor first;
  };
  // The third crop asks for 10 by 10 from (2, 1), and only 4 - 2 by 3 - 1 pixels are there. The
  // last starts at (-1, -1), so just the source's (0, 0) is left and becomes the part's first
  // pixel.
  const Case cases[] = {
      {1, 1, 2, 2, 2, 2, ofColor(10, 10, 0)},
      {0, 0, 4, 3, 4, 3, ofColor(0, 0, 0)},
      {2, 1, 10, 10, 2, 2, ofColor(20, 10, 0)},
      {-1, -1, 2, 2, 1, 1, ofColor(0, 0, 0)},
  };
  for (const Case& c : cases) {
    ofImage part;
    part.cropFrom(source, c.x, c.y, c.w, c.h);
    EXPECT_EQ(part.getWidth(), c.width);
    EXPECT_EQ(part.getHeight(), c.height);
    EXPECT_EQ(part.getColor(0, 0), c.first);
  }
  // A crop that misses the source altogether leaves the image unallocated.
  ofImage outside;
  outside.cropFrom(source, 10, 10, 2, 2);
  EXPECT_FALSE(outside.isAllocated());
}

TEST(Image, CopiesOwnTheirPixels) {
  ofImage a;
  a.allocate(2, 2, OF_IMAGE_COLOR_ALPHA);
  ofImage b = a;
  b.setColor(0, 0, ofColor::red);
  EXPECT_EQ(a.getColor(0, 0), ofColor(0, 0, 0, 0));
  EXPECT_EQ(b.getColor(0, 0), ofColor::red);
}

TEST(DataPath, RelativeNamesGoIntoTheDataFolderOnce) {
  const StateGuard kept;
  struct Case {
    const char* root;
    const char* name;
    const char* path;
  };
  // A root without its slash gets one, absolute names pass through unchanged, and a name that
  // already starts with the root is not prefixed again.
  const Case cases[] = {
      {"data/", "hit.wav", "data/hit.wav"},
      {"/opt/game/data", "tree bg.png", "/opt/game/data/tree bg.png"},
      {"/opt/game/data/", "/tmp/shot.png", "/tmp/shot.png"},
      {"/opt/game/data/", "/opt/game/data/1.png", "/opt/game/data/1.png"},
      {"data/", "data/1.png", "data/1.png"},
  };
  for (const Case& c : cases) {
    ofSetDataPathRoot(c.root);
    EXPECT_EQ(ofToDataPath(c.name), c.path);
  }
  ofSetDataPathRoot("data/");
  // The second argument asks for an absolute path even though the root is relative.
  EXPECT_TRUE(fs::path(ofToDataPath("x.png", true)).is_absolute());
}

}  // namespace
