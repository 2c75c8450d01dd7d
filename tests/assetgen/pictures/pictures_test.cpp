// The generated pictures as the game loads them: present, decodable by stb_image, the sizes
// the views rely on, transparent where they are laid over a scene, and with enough contrast
// where the game draws its court, ball and text over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "support/temporaryfolder.h"
#include "tools/assetgen/keepout.h"

namespace {

namespace fs = std::filesystem;
namespace keepout = assetgen::keepout;

struct Rgba {
  double r, g, b, a;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;

  bool Loaded() const { return !pixels.empty(); }
  Rgba At(int x, int y) const {
    const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
  }
};

Picture Load(const std::string& name) {
  Picture picture;
  int channels = 0;
  std::string path = std::string(VELTRANE_DATA_DIR) + "/" + name;
  unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (!data)
    return picture;
  picture.pixels.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
  stbi_image_free(data);
  return picture;
}

double Linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const Rgba& c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}
double Contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Rect {
  int x0, y0, x1, y1;
};

double MeanLuminance(const Picture& picture, Rect r) {
  double sum = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x)
      sum += Luminance(picture.At(x, y));
  return sum / ((r.x1 - r.x0) * (r.y1 - r.y0));
}

struct Expected {
  std::string name;
  int width, height;
  bool full_ground;  // drawn as a whole background: every pixel opaque
};

std::vector<Expected> AllPictures() {
  std::vector<Expected> all{{"intro_drivingScreen 2.png", 1024, 640, true},
                            {"scene1.png", 1024, 640, true},
                            {"TITLE ivel request.png", 1024, 640, false},
                            {"500ball.png", 1024, 640, true},
                            {"tree bg.png", 1024, 640, true}};
  // Cards are cropped into an upper and a lower half of 1024 x 320 by the flap display.
  for (int k = 0; k <= 9; ++k)
    all.push_back({std::to_string(k) + ".png", 1024, 2 * 320, true});
  return all;
}

TEST(Pictures, EveryPictureDecodesAtItsSizeAndBackgroundsAreOpaque) {
  for (const Expected& expected : AllPictures()) {
    SCOPED_TRACE(expected.name);
    Picture picture = Load(expected.name);
    ASSERT_TRUE(picture.Loaded()) << stbi_failure_reason();
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.height, expected.height);
    if (!expected.full_ground)
      continue;
    bool opaque = true;
    for (std::size_t i = 3; i < picture.pixels.size() && opaque; i += 4)
      opaque = picture.pixels[i] == 255;
    EXPECT_TRUE(opaque) << "a hole in a background shows the black screen behind it";
  }
}

TEST(Pictures, TitleIsInkOnClearGroundAndStaysOnScreenWhileItGrows) {
  Picture title = Load("TITLE ivel request.png");
  ASSERT_TRUE(title.Loaded());
  int min_x = title.width, max_x = -1, min_y = title.height, max_y = -1, solid = 0;
  for (int y = 0; y < title.height; ++y)
    for (int x = 0; x < title.width; ++x) {
      Rgba c = title.At(x, y);
      if (c.a == 0)
        continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
      if (c.a == 1 && Luminance(c) < 0.1)
        ++solid;
    }
  EXPECT_EQ(title.At(0, 0).a, 0);
  EXPECT_EQ(title.At(1023, 639).a, 0);
  EXPECT_GT(solid, 10000) << "the lettering must be opaque dark ink";
  // It is drawn centred and scaled up to 0.2 + 0.8 * 1.275 = 1.22 times.
  const double largest = 1.22;
  EXPECT_LE((512 - min_x) * largest, 512);
  EXPECT_LE((max_x + 1 - 512) * largest, 512);
  EXPECT_LE((320 - min_y) * largest, 320);
  EXPECT_LE((max_y + 1 - 320) * largest, 320);
}

TEST(Pictures, TreePeopleStandInTheWindowOnTheFloorOnClearGround) {
  // Where the tree people view puts each picture's top-left corner once it has risen.
  struct Place {
    int x, top;
  };
  const Place places[5] = {{870, 157}, {785, 201}, {706, 272}, {596, 273}, {490, 334}};
  const int floor_top = 618;  // the court's floor line in window pixels
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    Picture tree = Load("tree" + std::to_string(k) + ".png");
    ASSERT_TRUE(tree.Loaded());
    const Place& place = places[k - 1];
    EXPECT_LE(place.x + tree.width, 1024);
    EXPECT_LE(place.top + tree.height, 640);
    EXPECT_GE(place.top + tree.height, floor_top) << "the figure would float above the floor";
    EXPECT_EQ(tree.At(0, 0).a, 0);
    EXPECT_EQ(tree.At(tree.width - 1, 0).a, 0);
    int opaque = 0;
    for (std::size_t i = 3; i < tree.pixels.size(); i += 4)
      opaque += tree.pixels[i] == 255;
    EXPECT_GT(opaque, tree.width * tree.height / 5) << "the figure must cover what is behind it";
  }
}

TEST(Pictures, TheFallingWhiteSquaresStandOutOnTheOpeningPicture) {
  Picture intro = Load("intro_drivingScreen 2.png");
  ASSERT_TRUE(intro.Loaded());
  EXPECT_GE(Contrast(MeanLuminance(intro, {0, 0, 1024, 640}), 1), 3.0);
}

// Every picture the game draws text or play over, where its top-left corner lies in the window,
// and the generator's zones over it.
struct Placed {
  std::string name;
  int x = 0, y = 0;
  std::vector<keepout::Zone> zones;
  bool overlay = false;  // laid over a backdrop: clear under text, its figure meant to be seen
};

std::vector<Placed> PicturesUnderZones() {
  std::vector<Placed> all{{"scene1.png", 0, 0, keepout::FirstMatch()},
                          {"500ball.png", 0, 0, keepout::Practice()},
                          {"tree bg.png", 0, 0, keepout::TreePeople()}};
  for (int k = 0; k <= 9; ++k)
    all.push_back({std::to_string(k) + ".png", 0, 0, keepout::Card(k)});
  // Where the tree people view puts each risen picture.
  const int places[5][2] = {{870, 157}, {785, 201}, {706, 272}, {596, 273}, {490, 334}};
  for (int k = 1; k <= 5; ++k)
    all.push_back({"tree" + std::to_string(k) + ".png", places[k - 1][0], places[k - 1][1],
                   keepout::TreePeople(), true});
  return all;
}

double InkLuminance(keepout::Ink ink) {
  switch (ink) {
    case keepout::Ink::kWhite:
      return 1;
    case keepout::Ink::kRed:
      return 0.2126;
    default:
      return 0;
  }
}

// Calm ground for text: no pixel stands out from the zone's middle tone by more than this, as
// lettering, an ink outline or a bright dot would.
constexpr double kCalm = 1.6;

TEST(Pictures, ZonesKeepTheirContrastAndTextZonesStayCalm) {
  for (const Placed& placed : PicturesUnderZones()) {
    Picture picture = Load(placed.name);
    ASSERT_TRUE(picture.Loaded()) << placed.name;
    double least = 21;
    for (const keepout::Zone& zone : placed.zones) {
      SCOPED_TRACE(placed.name + ": " + zone.what);
      std::vector<double> tones;
      int opaque = 0, worst_x = -1, worst_y = -1;
      double worst = 21;
      for (int y = std::max(zone.y0 - placed.y, 0);
           y < std::min(zone.y1 - placed.y, picture.height); ++y)
        for (int x = std::max(zone.x0 - placed.x, 0);
             x < std::min(zone.x1 - placed.x, picture.width); ++x) {
          Rgba c = picture.At(x, y);
          if (c.a == 0)
            continue;
          ++opaque;
          tones.push_back(Luminance(c));
          if (zone.ink == keepout::Ink::kBoxed || placed.overlay)
            continue;
          double ratio = Contrast(tones.back(), InkLuminance(zone.ink));
          if (ratio < worst) {
            worst = ratio;
            worst_x = x;
            worst_y = y;
          }
        }
      if (placed.overlay) {
        if (zone.use == keepout::Use::kText) {
          EXPECT_EQ(opaque, 0) << "the figure reaches under the text";
        }
        continue;
      }
      EXPECT_GE(worst, keepout::kLeastContrast) << "at " << worst_x << ", " << worst_y;
      least = std::min(least, worst);
      if (zone.use != keepout::Use::kText || tones.empty())
        continue;
      std::nth_element(tones.begin(), tones.begin() + tones.size() / 2, tones.end());
      const double middle = tones[tones.size() / 2];
      auto [low, high] = std::minmax_element(tones.begin(), tones.end());
      EXPECT_LE(std::max(Contrast(*low, middle), Contrast(*high, middle)), kCalm);
    }
    if (!placed.overlay)
      ::testing::Test::RecordProperty(placed.name + " least contrast", std::to_string(least));
  }
}

// A white spot about the ball's size on a card passes for the ball the opponents play.
TEST(Pictures, NoCardDecorationLooksLikeTheBall) {
  const int ball = 6;  // the ball's diameter in window pixels
  for (int k = 0; k <= 9; ++k) {
    SCOPED_TRACE(k);
    Picture card = Load(std::to_string(k) + ".png");
    ASSERT_TRUE(card.Loaded());
    std::vector<char> seen(static_cast<std::size_t>(card.width) * card.height, 0);
    auto bright = [&](int x, int y) { return Luminance(card.At(x, y)) > 0.5; };
    for (int y = 0; y < card.height; ++y)
      for (int x = 0; x < card.width; ++x) {
        if (seen[y * card.width + x] || !bright(x, y))
          continue;
        // One bright patch, gathered four-connected.
        std::vector<std::pair<int, int>> stack{{x, y}};
        seen[y * card.width + x] = 1;
        int area = 0, x0 = x, x1 = x, y0 = y, y1 = y;
        while (!stack.empty()) {
          auto [px, py] = stack.back();
          stack.pop_back();
          ++area;
          x0 = std::min(x0, px);
          x1 = std::max(x1, px);
          y0 = std::min(y0, py);
          y1 = std::max(y1, py);
          const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
          for (const auto& n : next)
            if (n[0] >= 0 && n[0] < card.width && n[1] >= 0 && n[1] < card.height &&
                !seen[n[1] * card.width + n[0]] && bright(n[0], n[1])) {
              seen[n[1] * card.width + n[0]] = 1;
              stack.push_back({n[0], n[1]});
            }
        }
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        const bool ball_sized = w >= 4 && h >= 4 && w <= 4 * ball && h <= 4 * ball;
        const bool round = std::max(w, h) <= 1.4 * std::min(w, h) && area >= 0.6 * w * h;
        EXPECT_FALSE(ball_sized && round)
            << "a " << w << " x " << h << " disc at " << x0 << ", " << y0;
      }
  }
}

TEST(Pictures, TheGameFontIsInTheDataFolder) {
  std::ifstream font(std::string(VELTRANE_DATA_DIR) + "/UbuntuMono-R.ttf", std::ios::binary);
  ASSERT_TRUE(font.good());
  char magic[4] = {};
  font.read(magic, 4);
  EXPECT_EQ(std::string(magic, 4), std::string("\0\1\0\0", 4)) << "not a TrueType file";
}

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int RunGenerator(const std::string& arguments) {
  std::string command = std::string("\"") + ASSETGEN_BINARY + "\" " + arguments;
  return std::system(command.c_str());
}

class Generator : public ::testing::Test {
 protected:
  TemporaryFolder scratch_{"assetgen"};
  const fs::path root_ = scratch_.Path();
};

TEST_F(Generator, TwoRunsWriteTheSameBytes) {
  fs::path first = root_ / "first", second = root_ / "second";
  ASSERT_EQ(RunGenerator("\"" + first.string() + "\""), 0);
  ASSERT_EQ(RunGenerator("\"" + second.string() + "\""), 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(first))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const Expected& expected : AllPictures())
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), expected.name)) << expected.name;
  std::size_t second_count =
      std::distance(fs::directory_iterator(second), fs::directory_iterator());
  EXPECT_EQ(second_count, names.size());
  for (const std::string& name : names)
    EXPECT_EQ(Bytes(first / name), Bytes(second / name)) << name;
}

TEST_F(Generator, AnOutputThatIsAFileIsRefused) {
  fs::path blocker = root_ / "taken";
  std::ofstream(blocker) << "not a folder";
  EXPECT_NE(RunGenerator("\"" + blocker.string() + "\" 2>/dev/null"), 0);
  EXPECT_EQ(Bytes(blocker),
            std::vector<char>({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'}));
}

}  // namespace
