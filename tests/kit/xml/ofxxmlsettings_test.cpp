/*
 * Exercises the settings document in memory and on disk. The in-memory tests build or parse a
 * document, then read it by tag and index, where a value that can't be had gives the caller's
 * default. The file tests each work in a folder of their own and capture standard error, because
 * the number of lines written there is part of what is checked. They cover saving and reloading,
 * loads that fail, and saves that must not destroy what is already there.
 */
#include "kit/xml/ofxxmlsettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "support/temporaryfolder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class XmlFileTest : public ::testing::Test {
 protected:
  // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the file is complete when this returns.
  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts direct entries only, which is enough to reveal a leftover temporary file.
  std::size_t Entries() const {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  }

  // The order matters: folder is initialised from scratch, and file from folder.
  TemporaryFolder scratch{"xmltest"};
  const fs::path folder = scratch.Path();
  const std::string file = (folder / "settings.xml").string();
};

// Counts newline characters, so a last line without one is not counted.
int Lines(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

TEST(XmlSettingsTest, ValuesAndAttributesByTagAndIndex) {
  ofxXmlSettings xml;
  xml.addTag("parameters");
  // From here until popTag, tag names are looked up inside "parameters".
  ASSERT_TRUE(xml.pushTag("parameters"));
  EXPECT_EQ(xml.getPushLevel(), 1);
  EXPECT_EQ(xml.setValue("parameter", "23.78"), 0);
  // Only index 0 exists, so asking for 5 adds the value at index 1 and returns that, leaving no
  // gap.
  EXPECT_EQ(xml.setValue("parameter", 8, 5), 1) << "a missing index appends";
  EXPECT_EQ(xml.addValue("parameter", 0.5), 2);
  EXPECT_EQ(xml.setAttribute("parameter", "name", "court_length", 0), 0);
  xml.setAttribute("parameter", "name", "IntroductionModel::gravity", 1);
  xml.setAttribute("parameter", "weight", 2.25, 2);
  EXPECT_EQ(xml.popTag(), 0);

  std::string text;
  xml.copyXmlToString(text);
  // Reading through a second object proves that the values travel in the text.
  ofxXmlSettings copy;
  ASSERT_TRUE(copy.loadFromBuffer(text));
  EXPECT_FALSE(copy.pushTag("missing"));
  ASSERT_TRUE(copy.pushTag("parameters"));
  EXPECT_EQ(copy.getNumTags("parameter"), 3);
  EXPECT_EQ(copy.getValue("parameter", std::string()), "23.78");
  EXPECT_DOUBLE_EQ(copy.getValue("parameter", 0.0), 23.78);
  EXPECT_EQ(copy.getValue("parameter", 0, 1), 8);
  EXPECT_DOUBLE_EQ(copy.getValue("parameter", 0.0, 2), 0.5);
  EXPECT_EQ(copy.getAttribute("parameter", "name", std::string(), 1), "IntroductionModel::gravity");
  EXPECT_DOUBLE_EQ(copy.getAttribute("parameter", "weight", 0.0, 2), 2.25);
  EXPECT_EQ(copy.getNumAttributes("parameter", 2), 1);
  EXPECT_TRUE(copy.attributeExists("parameter", "name", 0));
  copy.removeAttribute("parameter", "name", 0);
  EXPECT_FALSE(copy.attributeExists("parameter", "name", 0));
  copy.removeTag("parameter", 0);
  // Removing index 0 moves the later tags down: the 8 that was at index 1 is now at 0.
  EXPECT_EQ(copy.getValue("parameter", 0, 0), 8);
  EXPECT_EQ(copy.getNumTags("parameter"), 2);
}

TEST(XmlSettingsTest, DefaultsWhereThereIsNoSuchValue) {
  ofxXmlSettings xml;
  ASSERT_TRUE(xml.loadFromBuffer("<a>text</a><b/><c n=\"x\">7</c>"));
  // In turn: text that is no number, an index past the only "a", an empty tag, no such tag, and a
  // negative index, which gives the default although "c" holds 7.
  struct Case {
    const char* tag;
    int which;
  } cases[] = {{"a", 0}, {"a", 1}, {"b", 0}, {"missing", 0}, {"c", -1}};
  for (const Case& test : cases) {
    EXPECT_EQ(xml.getValue(test.tag, -3, test.which), -3) << test.tag << test.which;
    EXPECT_EQ(xml.getValue(test.tag, -0.5, test.which), -0.5) << test.tag << test.which;
    EXPECT_EQ(xml.getAttribute(test.tag, "n", 9, test.which), 9) << test.tag << test.which;
  }
  EXPECT_EQ(xml.getValue("missing", std::string("none")), "none");
  EXPECT_EQ(xml.getValue("b", std::string("none")), "") << "present but empty";
  EXPECT_EQ(xml.getAttribute("c", "n", 9), 9) << "x is not a number";
  EXPECT_EQ(xml.getAttribute("c", "n", std::string()), "x");
  EXPECT_FALSE(xml.loadFromBuffer("<a><b></a>"));
  // A failed parse also drops the document loaded before it, which had an "a".
  EXPECT_FALSE(xml.tagExists("a"));
}

TEST_F(XmlFileTest, SavesWholeFilesAndLoadsThemBack) {
  ofxXmlSettings xml;
  xml.setValue("speed", 2.5);
  CaptureStderr();
  ASSERT_TRUE(xml.saveFile(file));
  xml.setValue("speed", 4.0);
  // Without a name it writes to the file saved last, so the load below finds 4.0 rather than 2.5.
  ASSERT_TRUE(xml.saveFile());
  ofxXmlSettings loaded;
  EXPECT_TRUE(loaded.loadFile(file));
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(loaded.getValue("speed", 0.0), 4.0);
  EXPECT_EQ(Entries(), 1u) << "no temporary file left behind";
}

// Every row must fail to load, but a missing file does so silently. The binary row passes its
// length, 6, because a plain C string would end at the embedded zero byte.
TEST_F(XmlFileTest, FilesThatCannotBeUsedLoadEmpty) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    int stderr_lines;
  } cases[] = {
      {"missing", [](const fs::path&) {}, 0},
      {"not well-formed", [](const fs::path& path) { Write(path, "<parameters><parameter>"); }, 1},
      {"empty", [](const fs::path& path) { Write(path, ""); }, 1},
      {"binary", [](const fs::path& path) { Write(path, std::string("\x89PNG\0\x01", 6)); }, 1},
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }, 1},
  };
  for (const Case& test : cases) {
    // Clears what the row before made, be it a file or a folder; a path that doesn't exist is no
    // error here.
    fs::remove_all(file);
    test.make(file);
    ofxXmlSettings xml;
    // Set before the load, to show that a failed load empties the object too.
    xml.setValue("stale", 1);
    CaptureStderr();
    EXPECT_FALSE(xml.loadFile(file)) << test.what;
    std::string errors = GetCapturedStderr();
    EXPECT_EQ(Lines(errors), test.stderr_lines) << test.what << ": " << errors;
    EXPECT_FALSE(xml.tagExists("stale")) << test.what;
  }
}

// The failed load leaves the file alone; the save then puts its bytes in settings.xml.bad before
// writing the new document under the old name.
TEST_F(XmlFileTest, CorruptFileIsKeptBeforeItIsReplaced) {
  const std::string corrupt = "<parameters><parameter name=\"court_length\">20";
  Write(file, corrupt);
  ofxXmlSettings xml;
  CaptureStderr();
  xml.loadFile(file);
  xml.setValue("speed", 1);
  EXPECT_TRUE(xml.saveFile(file));
  EXPECT_EQ(Lines(GetCapturedStderr()), 2) << "one line for the load, one for the save";
  EXPECT_EQ(Read(file + ".bad"), corrupt);
  ofxXmlSettings saved(file);
  EXPECT_EQ(saved.getValue("speed", 0), 1);
}

// The three targets lie under a plain file, under a folder that doesn't exist, and on a folder
// itself. None depends on permissions, so the saves fail for root too.
TEST_F(XmlFileTest, SaveThatCannotWriteLeavesEverythingAsItWas) {
  const std::string blocker = (folder / "not a folder").string();
  Write(blocker, "x");
  fs::create_directory(folder / "unreadable");
  struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"folder cannot be written", blocker + "/settings.xml"},
      {"folder does not exist", (folder / "missing" / "settings.xml").string()},
      {"target cannot be read", (folder / "unreadable").string()},
  };
  ofxXmlSettings xml;
  xml.setValue("speed", 1);
  for (const Case& test : cases) {
    CaptureStderr();
    EXPECT_FALSE(xml.saveFile(test.path)) << test.what;
    EXPECT_EQ(Lines(GetCapturedStderr()), 1) << test.what;
  }
  EXPECT_EQ(Read(blocker), "x");
  EXPECT_TRUE(fs::is_directory(folder / "unreadable"));
  // Just the blocker and the "unreadable" folder: the missing folder was not created, and no
  // temporary or .bad file was left in this one.
  EXPECT_EQ(Entries(), 2u);
}

}  // namespace
