/*
 * Keeps a tinyxml2 document together with a stack of entered elements, and looks each tag up among
 * the children of the top of that stack, or of the document when the stack is empty. Getters go
 * through find and fall back to a default when it gives null; setters go through findOrAdd, which
 * appends a tag when the asked one is absent. The stack and the remembered cursor hold raw
 * pointers into the document, so they must be dropped when their nodes go. Saving first reads the
 * file already on disk, to decide whether it may be replaced.
 */
#include "kit/xml/ofxxmlsettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "kit/utils/ofdatafile.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofnumbertext.h"
#include "kit/utils/ofoutputfile.h"
#include "kit/utils/ofstorage.h"

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

// A save goes ahead over kMissing but stops at kUnreadable, because a file that cannot be read
// cannot be judged worth keeping.
enum class FileState { kRead, kMissing, kUnreadable };

// The missing case is told apart by the exact error text, so different wording from ofReadDataFile
// would make saveFile refuse to create a new file.
FileState ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  if (ofReadDataFile(path, ofxXmlSettings::kMaxFileBytes, text, error)) {
    return FileState::kRead;
  }
  // A path through something that is not a folder cannot hold a file either.
  return error == "no such file" ? FileState::kMissing : FileState::kUnreadable;
}

// A well-formed document with the same root element as ours; anything else was written by
// another program, or damaged, and is kept rather than replaced.
bool Ours(const std::string& text, const tinyxml2::XMLDocument& ours) {
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    return false;
  }
  const XMLElement* root = document.RootElement();
  const XMLElement* ourRoot = ours.RootElement();
  // A second top-level element makes the file foreign. So does a document of ours without a root:
  // there is nothing to compare with, so the old file is kept.
  return root != nullptr && ourRoot != nullptr && root->NextSiblingElement() == nullptr &&
         std::strcmp(root->Name(), ourRoot->Name()) == 0;
}

// Returns false so that a caller can log and leave in one statement.
bool Fail(const char* what, const std::string& path, const std::string& reason) {
  ofLogLinef("xml", "cannot %s %s: %s", what, ofQuoteForMessage(path).c_str(), reason.c_str());
  return false;
}

// Links the file under path.bad, or path.bad.2 and on when that is taken too, so that a file
// kept earlier is never overwritten; kept gets the name. The file itself is then replaced.
bool KeepAside(const std::string& path, std::string& kept) {
  // link refuses an existing name with EEXIST, so testing a name and taking it are one step. The
  // names run from path.bad through path.bad.2 to path.bad.100.
  for (int n = 1; n <= 100; ++n) {
    kept = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
    if (::link(path.c_str(), kept.c_str()) == 0) {
      return true;
    }
    if (errno == EEXIST) {
      continue;
    }
    // A file system without hard links: a free name is taken by renaming.
    struct stat status {};
    // lstat also counts a dangling symbolic link as a taken name, which stat would report as
    // absent.
    if (lstat(kept.c_str(), &status) == 0) {
      continue;
    }
    // After this rename nothing stands at path until commit puts the new file there; after link
    // the old file has both names.
    return std::rename(path.c_str(), kept.c_str()) == 0;
  }
  // The caller builds its message from errno, so running out of names must set one.
  errno = EEXIST;
  return false;
}

}  // namespace

ofxXmlSettings::ofxXmlSettings() = default;

ofxXmlSettings::ofxXmlSettings(const std::string& xmlFile) {
  loadFile(xmlFile);
}

bool ofxXmlSettings::loadFile(const std::string& xmlFile) {
  clear();
  // Kept even when the load fails, so saveFile() without a name still aims at this file.
  fileName = xmlFile;
  std::string text, error;
  try {
    switch (ReadWholeFile(xmlFile, text, error)) {
      case FileState::kMissing:
        return false;
      case FileState::kUnreadable:
        ofLogLinef("xml", "cannot read %s: %s", ofQuoteForMessage(xmlFile).c_str(), error.c_str());
        return false;
      case FileState::kRead:
        break;
    }
  } catch (const std::bad_alloc&) {
    ofLogLinef("xml", "cannot read %s: out of memory", ofQuoteForMessage(xmlFile).c_str());
    return false;
  }
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    ofLogLinef("xml", "%s is not well-formed XML (%s, line %d); ignored",
               ofQuoteForMessage(xmlFile).c_str(), document.ErrorName(), document.ErrorLineNum());
    // Must come after the log line, which takes the error's name and line from the document;
    // clearing resets them.
    clear();
    return false;
  }
  return true;
}

bool ofxXmlSettings::saveFile(const std::string& xmlFile) {
  fileName = xmlFile;
  std::string old, reason;
  // The old file is read before anything is opened for writing, so an unreadable one ends the save
  // with nothing touched.
  FileState state = ReadWholeFile(xmlFile, old, reason);
  if (state == FileState::kUnreadable) {
    ofLogLinef("xml", "cannot read %s (%s), so it is not replaced",
               ofQuoteForMessage(xmlFile).c_str(), reason.c_str());
    return false;
  }
  std::string text;
  copyXmlToString(text);
  ofOutputFile out;
  if (!out.open(xmlFile, reason))
    return Fail("save", xmlFile, reason);
  if (!out.write(text.data(), text.size()))
    return Fail("save", xmlFile, std::strerror(errno));
  // An empty old file has nothing to keep and is simply replaced. The new text has been handed to
  // the output by now, so a write that fails returns before the old file is set aside.
  if (state == FileState::kRead && !old.empty() && !Ours(old, document)) {
    std::string kept;
    if (!KeepAside(out.target(), kept))
      return Fail("keep the old file as", kept, std::strerror(errno));
    ofLogLinef("xml", "%s was not a settings file of ours; kept it as %s",
               ofQuoteForMessage(xmlFile).c_str(), ofQuoteForMessage(kept).c_str());
  }
  if (!out.commit(reason))
    return Fail("save", xmlFile, reason);
  // Runs only after a successful commit, so that the browser's storage is given the finished file.
  ofStoreWrittenFiles();
  return true;
}

bool ofxXmlSettings::saveFile() {
  // The argument refers to fileName itself, so the assignment at the start of the other overload
  // is a harmless self-assignment.
  return saveFile(fileName);
}

bool ofxXmlSettings::loadFromBuffer(const std::string& buffer) {
  clear();
  if (document.Parse(buffer.data(), buffer.size()) != tinyxml2::XML_SUCCESS) {
    clear();
    return false;
  }
  return true;
}

void ofxXmlSettings::copyXmlToString(std::string& text) const {
  tinyxml2::XMLPrinter printer;
  document.Print(&printer);
  text = printer.CStr();
}

void ofxXmlSettings::clear() {
  // The cursor and the levels point at nodes that document.Clear frees, so all three are reset
  // together.
  cursor = Cursor();
  document.Clear();
  levels.clear();
}

// At push level 0 the document node itself is the parent, so top-level tags are found and added
// like any others.
const XMLNode* ofxXmlSettings::current() const {
  return levels.empty() ? static_cast<const XMLNode*>(&document) : levels.back();
}

XMLNode* ofxXmlSettings::current() {
  return levels.empty() ? static_cast<XMLNode*>(&document) : levels.back();
}

const XMLElement* ofxXmlSettings::find(const std::string& tag, int which) const {
  if (which < 0) {
    return nullptr;
  }
  const XMLNode* parent = current();
  const XMLElement* element = nullptr;
  int at = 0;
  // The cursor serves only the same parent and tag, and only forwards, as the walk goes to later
  // siblings. After which = 3, asking for 5 takes two steps, while asking for 2 starts again at
  // the first child.
  if (cursor.element != nullptr && cursor.parent == parent && cursor.which <= which &&
      cursor.tag == tag) {
    element = cursor.element;
    at = cursor.which;
  } else {
    element = parent->FirstChildElement(tag.c_str());
  }
  for (; element != nullptr && at < which; ++at) {
    element = element->NextSiblingElement(tag.c_str());
  }
  // A miss leaves the cursor on its old element, which is still in the document. Tags are only
  // added at the end, so a remembered index stays right until a removal or a clear, and both reset
  // the cursor.
  if (element != nullptr) {
    cursor = Cursor{parent, tag, which, element};
  }
  return element;
}

XMLElement* ofxXmlSettings::find(const std::string& tag, int which) {
  // The element belongs to this object's own non-const document, so casting const away is legal
  // and one search serves both overloads.
  return const_cast<XMLElement*>(std::as_const(*this).find(tag, which));
}

// A which past the end does not pad the list: with two tags present, which = 5 appends a third and
// index becomes 2. A negative which appends as well. Callers must therefore go on with index, not
// with which.
XMLElement* ofxXmlSettings::findOrAdd(const std::string& tag, int which, int& index) {
  if (XMLElement* element = find(tag, which)) {
    index = which;
    return element;
  }
  index = addTag(tag);
  return find(tag, index);
}

int ofxXmlSettings::getValue(const std::string& tag, int defaultValue, int which) const {
  const XMLElement* element = find(tag, which);
  int value = defaultValue;
  if (element == nullptr || element->QueryIntText(&value) != tinyxml2::XML_SUCCESS) {
    return defaultValue;
  }
  return value;
}

double ofxXmlSettings::getValue(const std::string& tag, double defaultValue, int which) const {
  const XMLElement* element = find(tag, which);
  double value = defaultValue;
  if (element == nullptr || element->QueryDoubleText(&value) != tinyxml2::XML_SUCCESS) {
    return defaultValue;
  }
  return value;
}

std::string ofxXmlSettings::getValue(const std::string& tag, const std::string& defaultValue,
                                     int which) const {
  const XMLElement* element = find(tag, which);
  if (element == nullptr) {
    return defaultValue;
  }
  const char* text = element->GetText();
  // A tag that exists without text gives an empty string, not the default, whereas the numeric
  // getters return the default for it.
  return text == nullptr ? std::string() : std::string(text);
}

int ofxXmlSettings::setValue(const std::string& tag, int value, int which) {
  return setValue(tag, std::to_string(value), which);
}

int ofxXmlSettings::setValue(const std::string& tag, double value, int which) {
  return setValue(tag, ofShortestText(value), which);
}

int ofxXmlSettings::setValue(const std::string& tag, const std::string& value, int which) {
  int index = 0;
  findOrAdd(tag, which, index)->SetText(value.c_str());
  return index;
}

int ofxXmlSettings::addValue(const std::string& tag, double value) {
  // The count is one past the last index, so the lookup misses and findOrAdd appends.
  return setValue(tag, value, getNumTags(tag));
}

int ofxXmlSettings::addTag(const std::string& tag) {
  // The document allocates and owns the element; inserting it only links it under the current
  // parent.
  current()->InsertEndChild(document.NewElement(tag.c_str()));
  return getNumTags(tag) - 1;
}

int ofxXmlSettings::getNumTags(const std::string& tag) const {
  int count = 0;
  for (const XMLElement* element = current()->FirstChildElement(tag.c_str()); element != nullptr;
       element = element->NextSiblingElement(tag.c_str())) {
    ++count;
  }
  return count;
}

bool ofxXmlSettings::tagExists(const std::string& tag, int which) const {
  return find(tag, which) != nullptr;
}

void ofxXmlSettings::removeTag(const std::string& tag, int which) {
  if (XMLElement* element = find(tag, which)) {
    // The cursor may hold this element, about to be freed, or a later sibling whose index drops by
    // one. Entries in levels are unaffected, as the element is a child of the current one and so
    // has not been entered.
    cursor = Cursor();
    current()->DeleteChild(element);
  }
}

bool ofxXmlSettings::pushTag(const std::string& tag, int which) {
  XMLElement* element = find(tag, which);
  if (element == nullptr) {
    return false;
  }
  levels.push_back(element);
  return true;
}

int ofxXmlSettings::popTag() {
  // Popping at the top level changes nothing and returns 0.
  if (!levels.empty()) {
    levels.pop_back();
  }
  return getPushLevel();
}

int ofxXmlSettings::getPushLevel() const {
  return int(levels.size());
}

int ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute,
                                 int defaultValue, int which) const {
  const XMLElement* element = find(tag, which);
  int value = defaultValue;
  // A missing tag, a missing attribute and a value that is not an integer all end in defaultValue.
  if (element == nullptr ||
      element->QueryIntAttribute(attribute.c_str(), &value) != tinyxml2::XML_SUCCESS) {
    return defaultValue;
  }
  return value;
}

double ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute,
                                    double defaultValue, int which) const {
  const XMLElement* element = find(tag, which);
  double value = defaultValue;
  if (element == nullptr ||
      element->QueryDoubleAttribute(attribute.c_str(), &value) != tinyxml2::XML_SUCCESS) {
    return defaultValue;
  }
  return value;
}

std::string ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute,
                                         const std::string& defaultValue, int which) const {
  const XMLElement* element = find(tag, which);
  const char* value = element == nullptr ? nullptr : element->Attribute(attribute.c_str());
  return value == nullptr ? defaultValue : std::string(value);
}

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute, double value,
                                 int which) {
  return setAttribute(tag, attribute, ofShortestText(value), which);
}

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute,
                                 const std::string& value, int which) {
  int index = 0;
  // Setting an attribute on an absent tag creates that tag, without text.
  findOrAdd(tag, which, index)->SetAttribute(attribute.c_str(), value.c_str());
  return index;
}

bool ofxXmlSettings::attributeExists(const std::string& tag, const std::string& attribute,
                                     int which) const {
  const XMLElement* element = find(tag, which);
  // An attribute with an empty value still exists: Attribute gives null only when the name is
  // absent.
  return element != nullptr && element->Attribute(attribute.c_str()) != nullptr;
}

int ofxXmlSettings::getNumAttributes(const std::string& tag, int which) const {
  const XMLElement* element = find(tag, which);
  int count = 0;
  // An absent tag starts the loop at null, so the count is 0.
  for (const tinyxml2::XMLAttribute* attribute = element == nullptr ? nullptr
                                                                    : element->FirstAttribute();
       attribute != nullptr; attribute = attribute->Next()) {
    ++count;
  }
  return count;
}

void ofxXmlSettings::removeAttribute(const std::string& tag, const std::string& attribute,
                                     int which) {
  // Uses find and not findOrAdd, so removing from an absent tag does not create it.
  if (XMLElement* element = find(tag, which)) {
    element->DeleteAttribute(attribute.c_str());
  }
}
