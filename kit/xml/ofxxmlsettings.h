#pragma once
// A small XML document for settings: values and attributes reached by tag name among the
// children of the current element, which pushTag and popTag move. "which" picks among
// several tags of the same name, 0 first. Tag names must be valid XML names.
//
//   ofxXmlSettings xml;
//   xml.loadFile("settings.xml");          // missing or not well-formed: starts empty
//   if (!xml.tagExists("parameters")) xml.addTag("parameters");
//   xml.pushTag("parameters");
//   int i = xml.addTag("parameter");
//   xml.setAttribute("parameter", "name", "court_length", i);
//   xml.setValue("parameter", "23.78", i);
//   xml.popTag();
//   xml.saveFile("settings.xml");          // atomic: the old file or the new, never half

#include <tinyxml2.h>

#include <string>
#include <vector>

class ofxXmlSettings {
 public:
  // Settings files are a few kilobytes; this holds tens of thousands of entries.
  static constexpr long long kMaxFileBytes = 4LL << 20;

  ofxXmlSettings();
  explicit ofxXmlSettings(const std::string& xmlFile);
  ofxXmlSettings(const ofxXmlSettings&) = delete;
  ofxXmlSettings& operator=(const ofxXmlSettings&) = delete;

  // Replaces the document with the file's. A missing file gives an empty document; a file
  // that is not a regular file of at most 4 MB, cannot be read or is not well-formed XML
  // gives an empty document and one line on standard error. True when the file was read.
  bool loadFile(const std::string& xmlFile);
  // Writes the document to a temporary file in the same folder (with the old file's
  // permissions), flushes it to disk and renames it over xmlFile, then flushes the folder;
  // temporaries that earlier saves left behind when they were killed are removed. A file
  // already there that is not well-formed XML with the same root element as this document
  // (another program's, or a damaged one) is kept as xmlFile + ".bad" first (".bad.2" and on
  // when that is taken); one that cannot be read is left alone and nothing is saved.
  // Failures print one line on standard error and return false.
  bool saveFile(const std::string& xmlFile);
  // The file last loaded or saved.
  bool saveFile();
  bool loadFromBuffer(const std::string& buffer);
  void copyXmlToString(std::string& text) const;
  // An empty document at the top level.
  void clear();

  // The text of the which-th tag; defaultValue when there is no such tag or its text is
  // not a number of the asked kind.
  int getValue(const std::string& tag, int defaultValue, int which = 0) const;
  double getValue(const std::string& tag, double defaultValue, int which = 0) const;
  std::string getValue(const std::string& tag, const std::string& defaultValue,
                       int which = 0) const;

  // Sets the text of the which-th tag, or of a new tag at the end when there is none;
  // returns the tag's index.
  int setValue(const std::string& tag, int value, int which = 0);
  int setValue(const std::string& tag, double value, int which = 0);
  int setValue(const std::string& tag, const std::string& value, int which = 0);
  // A new tag at the end with this text; returns its index.
  int addValue(const std::string& tag, double value);
  int addTag(const std::string& tag);

  int getNumTags(const std::string& tag) const;
  bool tagExists(const std::string& tag, int which = 0) const;
  void removeTag(const std::string& tag, int which = 0);

  // Makes the which-th tag the current element; false (and nothing changed) when absent.
  bool pushTag(const std::string& tag, int which = 0);
  // Back to the parent; returns the new push level.
  int popTag();
  int getPushLevel() const;

  int getAttribute(const std::string& tag, const std::string& attribute, int defaultValue,
                   int which = 0) const;
  double getAttribute(const std::string& tag, const std::string& attribute, double defaultValue,
                      int which = 0) const;
  std::string getAttribute(const std::string& tag, const std::string& attribute,
                           const std::string& defaultValue, int which = 0) const;
  // Sets the attribute of the which-th tag, or of a new tag at the end when there is none;
  // returns the tag's index.
  int setAttribute(const std::string& tag, const std::string& attribute, double value,
                   int which = 0);
  int setAttribute(const std::string& tag, const std::string& attribute, const std::string& value,
                   int which = 0);
  bool attributeExists(const std::string& tag, const std::string& attribute, int which = 0) const;
  int getNumAttributes(const std::string& tag, int which = 0) const;
  void removeAttribute(const std::string& tag, const std::string& attribute, int which = 0);

 private:
  const tinyxml2::XMLNode* current() const;
  tinyxml2::XMLNode* current();
  const tinyxml2::XMLElement* find(const std::string& tag, int which) const;
  tinyxml2::XMLElement* find(const std::string& tag, int which);
  // The which-th tag, or a new one at the end; its index goes to index.
  tinyxml2::XMLElement* findOrAdd(const std::string& tag, int which, int& index);

  // The which-th tag is found by walking the siblings before it, so the last one found is
  // kept: a loop over every tag in turn then takes one step for each, not a walk.
  struct Cursor {
    const tinyxml2::XMLNode* parent = nullptr;
    std::string tag;
    int which = 0;
    const tinyxml2::XMLElement* element = nullptr;
  };

  tinyxml2::XMLDocument document;
  std::vector<tinyxml2::XMLElement*> levels;
  std::string fileName;
  mutable Cursor cursor;
};
