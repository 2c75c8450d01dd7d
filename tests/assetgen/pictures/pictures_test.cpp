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

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "kit/text/fontlookup.h"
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

TEST(Pictures, TitleIsInkTheBallStandsOutFromAndStaysOnScreenWhileItGrows) {
  Picture title = Load("TITLE ivel request.png");
  ASSERT_TRUE(title.Loaded());
  int min_x = title.width, max_x = -1, min_y = title.height, max_y = -1, solid = 0;
  double worst_ball = 21;
  int worst_x = -1, worst_y = -1;
  for (int y = 0; y < title.height; ++y)
    for (int x = 0; x < title.width; ++x) {
      Rgba c = title.At(x, y);
      if (c.a == 0)
        continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
      if (c.a == 1)
        ++solid;
      // The rally goes on under the growing title and the black ball may cross it anywhere.
      const double ball = Contrast(Luminance(c), 0);
      if (ball < worst_ball) {
        worst_ball = ball;
        worst_x = x;
        worst_y = y;
      }
    }
  EXPECT_EQ(title.At(0, 0).a, 0);
  EXPECT_EQ(title.At(1023, 639).a, 0);
  EXPECT_GT(solid, 10000) << "the lettering must be opaque ink";
  EXPECT_GE(worst_ball, keepout::kLeastContrast)
      << "the ball is lost on the title at " << worst_x << ", " << worst_y;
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

// A spot of the ball's tone between the ball's and the racket's size passes for one of them
// where they play: on the cards, where the opponents play a white ball anywhere, a white
// spot; on the backdrops, where a black ball and black rackets fly, a spot too dark for them
// to stand out from.
struct PlayArea {
  std::string picture;
  std::vector<Rect> areas;
};

struct LookAlike {
  const char* name;
  std::vector<PlayArea> pictures;
  bool dark;
};

const Rect kWhole{0, 0, 1024, 640};

std::vector<Rect> PlayZones(const std::vector<keepout::Zone>& zones) {
  std::vector<Rect> areas;
  for (const keepout::Zone& zone : zones)
    if (zone.use == keepout::Use::kPlay)
      areas.push_back({zone.x0, zone.y0, zone.x1, zone.y1});
  return areas;
}

class NoFalseBall : public ::testing::TestWithParam<LookAlike> {};

TEST_P(NoFalseBall, NoDecorationLooksLikeTheBallOrARacket) {
  const int ball = 6;  // the ball's diameter in window pixels; a racket's is about 20
  const LookAlike& look = GetParam();
  for (const PlayArea& play : look.pictures) {
    SCOPED_TRACE(play.picture);
    Picture picture = Load(play.picture);
    ASSERT_TRUE(picture.Loaded());
    std::vector<char> seen(static_cast<std::size_t>(picture.width) * picture.height, 0);
    auto alike = [&](int x, int y) {
      const double luminance = Luminance(picture.At(x, y));
      return look.dark ? Contrast(luminance, 0) < keepout::kLeastContrast : luminance > 0.5;
    };
    auto in_play = [&](int x, int y) {
      return std::any_of(play.areas.begin(), play.areas.end(), [&](const Rect& r) {
        return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
      });
    };
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        if (seen[y * picture.width + x] || !in_play(x, y) || !alike(x, y))
          continue;
        // One patch, gathered four-connected.
        std::vector<std::pair<int, int>> stack{{x, y}};
        seen[y * picture.width + x] = 1;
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
            if (n[0] >= 0 && n[0] < picture.width && n[1] >= 0 && n[1] < picture.height &&
                !seen[n[1] * picture.width + n[0]] && alike(n[0], n[1])) {
              seen[n[1] * picture.width + n[0]] = 1;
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

std::vector<PlayArea> Cards() {
  std::vector<PlayArea> cards;
  for (int k = 0; k <= 9; ++k)
    cards.push_back({std::to_string(k) + ".png", {kWhole}});
  return cards;
}

// The practice's machine fires its balls high over the whole wall.
INSTANTIATE_TEST_SUITE_P(
    Pictures, NoFalseBall,
    ::testing::Values(LookAlike{"WhiteOnTheCards", Cards(), false},
                      LookAlike{"DarkOnTheBackdrops",
                                {{"scene1.png", PlayZones(keepout::FirstMatch())},
                                 {"500ball.png", {kWhole}},
                                 {"tree bg.png", PlayZones(keepout::TreePeople())}},
                                true}),
    [](const ::testing::TestParamInfo<LookAlike>& info) { return info.param.name; });

// The outline box of a text in a face file, in ems: from the pen's start on the baseline.
struct TextBox {
  bool loaded = false;
  double left = 0, right = 0, bottom = 0, top = 0;
};

TextBox MeasureText(const std::string& path, const std::string& text) {
  TextBox box;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    return box;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    const double em = face->units_per_EM;
    double pen = 0;
    box = {true, 1e9, -1e9, 1e9, -1e9};
    for (char c : text) {
      if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_NO_SCALE) != 0)
        continue;
      FT_BBox glyph;
      FT_Outline_Get_CBox(&face->glyph->outline, &glyph);
      box.left = std::min(box.left, pen + glyph.xMin / em);
      box.right = std::max(box.right, pen + glyph.xMax / em);
      box.bottom = std::min(box.bottom, glyph.yMin / em);
      box.top = std::max(box.top, glyph.yMax / em);
      pen += face->glyph->metrics.horiAdvance / em;
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return box;
}

// The practice writes its count in red on the board (source/scenes/practice/scene2view.cpp):
// the 2-point face, 2.67 m to the em, from x = -9 m on a baseline half_court_height up, the
// court tilting it by up to 5 degrees either way about the ground's middle. The widest count,
// four digits, a slash and the goal, stays on the dark board with a margin and at 4.5:1, in
// the game's face and in the one that stands in for it.
TEST(Pictures, TheWidestCountStaysOnItsBoardAsTheCourtTilts) {
  Picture wall = Load("500ball.png");
  ASSERT_TRUE(wall.Loaded());
  const double metre = 1024 / 23.78, em = 2 * 96 / 72.0, baseline = 14.8625 / 2;
  constexpr int kMargin = 4;
  // The game's face from its data folder; the stand-in from the system, where the game finds it.
  for (const std::string& face : {std::string(VELTRANE_DATA_DIR) + "/UbuntuMono-R.ttf",
                                  ofFindFontFile("DejaVu Sans Mono", "Book")}) {
    SCOPED_TRACE(face);
    const TextBox text = MeasureText(face, "1200/1200");
    ASSERT_TRUE(text.loaded);
    double left = 1024, right = 0, top = 640, bottom = 0;
    for (double degrees : {-5.0, 0.0, 5.0}) {
      const double a = degrees * M_PI / 180;
      for (double x : {-9 + text.left * em, -9 + text.right * em})
        for (double y : {baseline + text.bottom * em, baseline + text.top * em}) {
          const double sx = 512 + (x * std::cos(a) - y * std::sin(a)) * metre;
          const double sy = 640 - (x * std::sin(a) + y * std::cos(a)) * metre;
          left = std::min(left, sx);
          right = std::max(right, sx);
          top = std::min(top, sy);
          bottom = std::max(bottom, sy);
        }
    }
    const Rect box{static_cast<int>(left) - kMargin, static_cast<int>(top) - kMargin,
                   static_cast<int>(right) + 1 + kMargin, static_cast<int>(bottom) + 1 + kMargin};
    ASSERT_GE(box.x0, 0);
    ASSERT_LE(box.x1, wall.width);
    int off_board = 0;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        off_board += Contrast(Luminance(wall.At(x, y)), 0.2126) < keepout::kLeastContrast;
    EXPECT_EQ(off_board, 0) << "the count spans " << box.x0 << ".." << box.x1 << " x " << box.y0
                            << ".." << box.y1;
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
