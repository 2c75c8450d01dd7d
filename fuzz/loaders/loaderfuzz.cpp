/*
 * Feeds raw bytes to the picture, sound, font, settings, panel and input loaders, one entry point
 * each. An entry writes the bytes to a file it keeps between calls, loads that file by path as the
 * game would, then uses the result so that later reads run on the loaded data too. The return
 * value tells whether the input was accepted. Files, the sound device and the panels are static,
 * so state outlives a call and has to be reset where an input can change it.
 */
#include "fuzz/loaders/loaderfuzz.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/loaders/memoryfile.h"
#include "kit/app/ofinputfile.h"
#include "kit/image/ofimage.h"
#include "kit/sound/sounddata.h"
#include "kit/sound/sounddevice.h"
#include "kit/sound/soundfile.h"
#include "kit/text/fontface.h"
#include "kit/text/oftruetypefont.h"
#include "kit/text/tessellate.h"
#include "kit/xml/ofxxmlsettings.h"
#include "parameters/constants.h"
#include "settings/settingspanels.h"
#include "settings/slider.h"

namespace {

// Glyphs whose outlines have holes, curves and several contours.
constexpr char32_t kShapeGlyphs[] = {U'A', U'o', U'8', U'%', U'g', U'@'};

template <typename T>
void MarkStale() {
  for (Parameter<T>* parameter : Parameter<T>::GetParameters())
    parameter->SetStale(true);
}

// Every parameter computes its default formula again on its next read.
void RestoreDefaults() {
  MarkStale<int>();
  MarkStale<float>();
  MarkStale<ofVec2f>();
  MarkStale<b2Vec2>();
  MarkStale<std::string>();
  MarkStale<ofMatrix4x4>();
}

// Reads each entry as an int, a double and a string whatever it holds, so all three conversions
// meet the same text.
void ReadSliderEntries(ofxXmlSettings& xml) {
  if (!xml.pushTag(SliderXml::root))
    return;
  for (int i = 0; i < xml.getNumTags(SliderXml::entry); ++i) {
    xml.getAttribute(SliderXml::entry, SliderXml::name, std::string(), i);
    xml.getNumAttributes(SliderXml::entry, i);
    xml.getValue(SliderXml::entry, 0, i);
    xml.getValue(SliderXml::entry, 0.0, i);
    xml.getValue(SliderXml::entry, std::string(), i);
  }
  // Goes back up to the level pushTag left, since the caller goes on using the same document.
  xml.popTag();
}

}  // namespace

bool FuzzPicture(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file("picture.png");
  file.write(data, size);
  ofImage picture;
  if (!picture.loadImage(file.path()))
    return false;
  // What the views read from a picture.
  picture.getColor(0, 0);
  // The far corner, at width - 1 and height - 1; in a picture of one pixel it is the same pixel as
  // above.
  picture.getColor(static_cast<int>(picture.getWidth()) - 1,
                   static_cast<int>(picture.getHeight()) - 1);
  return true;
}

bool FuzzSound(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file("sound.wav");
  // A device that mixes only when asked: the buffers are real and nothing plays.
  static SoundDevice device;
  // A static initialiser, so the device is opened on the first call only and serves every later
  // input.
  static bool opened = device.openLoopback();
  (void)opened;
  file.write(data, size);
  std::string error;
  std::unique_ptr<SoundFile> whole = SoundFile::open(file.path(), error);
  if (!whole)
    return false;
  bool decoded = SoundData::decode(*whole) != nullptr;
  // A second reader on the same file, so streaming starts afresh wherever decoding left the first.
  std::unique_ptr<SoundFile> stream = SoundFile::open(file.path(), error);
  if (!stream)
    return decoded;
  std::vector<short> left, right;
  while (stream->read(4096, left, right) > 0) {
  }
  // Rewinds after the end was reached and reads again, as a looping stream would.
  stream->seek(0);
  stream->read(4096, left, right);
  return decoded;
}

bool FuzzFont(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file("font.ttf");
  file.write(data, size);
  // What FreeType refuses goes to the stand-in face, the same for every such input.
  FontFace face;
  if (!face.open(file.path()))
    return false;
  for (char32_t c : kShapeGlyphs) {
    FontFace::Outline outline;
    // An outline is tessellated only when the face has the glyph and yields its outline; other
    // glyphs are passed over.
    if (face.hasGlyph(c) && face.outline(c, outline))
      tessellate(outline.contours, outline.evenOdd);
  }
  ofTrueTypeFont font;
  bool loaded = font.loadFont(file.path(), 12);
  font.getStringBoundingBox("Veltrane: \"quiet\" 1500!\nline two", 10, 20);
  return loaded;
}

bool FuzzSettings(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file("settings.xml");
  file.write(data, size);
  ofxXmlSettings xml;
  bool loaded = xml.loadFile(file.path());
  // Runs even when loading failed, so the document is also read, copied and saved in the state a
  // refused file leaves it.
  ReadSliderEntries(xml);
  std::string text;
  xml.copyXmlToString(text);
  xml.saveFile();
  std::error_code ignored;
  // The error code overload keeps a missing .bad file from throwing.
  std::filesystem::remove(file.path() + ".bad", ignored);
  return loaded;
}

bool FuzzPanels(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file("panels.xml");
  static SettingsPanels panels;
  // The comma expression runs Setup once, on the first call and before any input is written; later
  // calls only Load.
  static bool built = (panels.Setup(file.path()), true);
  (void)built;
  file.write(data, size);
  const bool loaded = panels.Load();
  // Parameters are shared by the whole process, so without this the values from one input would
  // carry over into the next.
  RestoreDefaults();
  return loaded;
}

bool FuzzInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file("input.txt");
  file.write(data, size);
  std::vector<ofInputEvent> events;
  std::string error;
  if (!ofInputFile::read(file.path(), events, error))
    return false;
  // What a replay does with each event before it is delivered.
  for (const ofInputEvent& event : events)
    ofFormatInputEvent(event);
  // A file that reads without error but holds no events counts as not accepted.
  return !events.empty();
}
