// The generator's lettering faces are found by name, wherever the system keeps them; one it
// cannot find is told once, in one line, and its lettering left out.
#include <gtest/gtest.h>

#include <string>

#include "tools/assetgen/font.h"

namespace {

using assetgen::Font;

TEST(Font, FindsAnInstalledFaceByItsName) {
  const Font font("DejaVu Sans", "Bold");
  ASSERT_TRUE(font.IsLoaded());
  EXPECT_GT(font.Advance("gravity", 32), 32.0f);
}

TEST(Font, AMissingFaceIsToldOnceInOneLine) {
  ::testing::internal::CaptureStderr();
  const Font first("No Such Face", "Book");
  const Font second("No Such Face", "Book");
  const Font look_alike("DejaVu Sans", "No Such Style");
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(first.IsLoaded());
  EXPECT_FALSE(second.IsLoaded());
  EXPECT_FALSE(look_alike.IsLoaded()) << "never a face fontconfig puts in its place";
  EXPECT_EQ(first.Advance("text", 20), 0.0f);
  EXPECT_EQ(told,
            "assetgen: the face No Such Face Book is not installed; lettering in it is left out\n"
            "assetgen: the face DejaVu Sans No Such Style is not installed; lettering in it is "
            "left out\n");
}

}  // namespace
