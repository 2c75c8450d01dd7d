#include "kit/xml/ofxxmlsettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

enum class FileState { kRead, kMissing, kUnreadable };

FileState ReadWholeFile(const std::string& path, std::string& text, int& error) {
  text.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = errno;
    // A path through something that is not a folder cannot hold a file either.
    return error == ENOENT || error == ENOTDIR ? FileState::kMissing : FileState::kUnreadable;
  }
  char buffer[1 << 16];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, count);
  }
  bool failed = std::ferror(file) != 0;
  error = errno;
  std::fclose(file);
  return failed ? FileState::kUnreadable : FileState::kRead;
}

bool WellFormed(const std::string& text) {
  tinyxml2::XMLDocument document;
  return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool Fail(const char* what, const std::string& path, int error) {
  std::fprintf(stderr, "ofxXmlSettings: cannot %s %s: %s\n", what, path.c_str(),
               std::strerror(error));
  return false;
}

bool WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += written;
    left -= std::size_t(written);
  }
  return true;
}

// A temporary file beside path, flushed to disk, with the permissions a new file gets;
// returns its name, or an empty string (errno set) when it cannot be written.
std::string WriteTemporary(const std::string& path, const std::string& text) {
  std::string name = path + ".XXXXXX";
  int fd = mkstemp(name.data());
  if (fd < 0) {
    return std::string();
  }
  mode_t mask = umask(0);
  umask(mask);
  bool written = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(name.c_str());
    errno = error;
    return std::string();
  }
  return name;
}

// Once the rename is flushed with its folder, a crash leaves the old file or the new one.
void FlushFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    fsync(fd);
    ::close(fd);
  }
}

std::string NumberText(double value) {
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

ofxXmlSettings::ofxXmlSettings() = default;

ofxXmlSettings::ofxXmlSettings(const std::string& xmlFile) { loadFile(xmlFile); }

bool ofxXmlSettings::loadFile(const std::string& xmlFile) {
  clear();
  fileName = xmlFile;
  std::string text;
  int error = 0;
  switch (ReadWholeFile(xmlFile, text, error)) {
    case FileState::kMissing:
      return false;
    case FileState::kUnreadable:
      return Fail("read", xmlFile, error);
    case FileState::kRead:
      break;
  }
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    std::fprintf(stderr, "ofxXmlSettings: %s is not well-formed XML (%s, line %d); ignored\n",
                 xmlFile.c_str(), document.ErrorName(), document.ErrorLineNum());
    clear();
    return false;
  }
  return true;
}

bool ofxXmlSettings::saveFile(const std::string& xmlFile) {
  fileName = xmlFile;
  std::string old;
  int error = 0;
  FileState state = ReadWholeFile(xmlFile, old, error);
  if (state == FileState::kUnreadable) {
    std::fprintf(stderr, "ofxXmlSettings: cannot read %s (%s), so it is not replaced\n",
                 xmlFile.c_str(), std::strerror(error));
    return false;
  }
  std::string text;
  copyXmlToString(text);
  std::string temporary = WriteTemporary(xmlFile, text);
  if (temporary.empty()) {
    return Fail("save", xmlFile, errno);
  }
  if (state == FileState::kRead && !WellFormed(old)) {
    std::string kept = xmlFile + ".bad";
    if (std::rename(xmlFile.c_str(), kept.c_str()) != 0) {
      error = errno;
      ::unlink(temporary.c_str());
      return Fail("keep the old file as", kept, error);
    }
    std::fprintf(stderr, "ofxXmlSettings: %s was not well-formed XML; kept it as %s\n",
                 xmlFile.c_str(), kept.c_str());
  }
  if (std::rename(temporary.c_str(), xmlFile.c_str()) != 0) {
    error = errno;
    ::unlink(temporary.c_str());
    return Fail("save", xmlFile, error);
  }
  FlushFolder(xmlFile);
  return true;
}

bool ofxXmlSettings::saveFile() { return saveFile(fileName); }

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
  document.Clear();
  levels.clear();
}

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
  const XMLElement* element = current()->FirstChildElement(tag.c_str());
  for (int i = 0; element != nullptr && i < which; ++i) {
    element = element->NextSiblingElement(tag.c_str());
  }
  return element;
}

XMLElement* ofxXmlSettings::find(const std::string& tag, int which) {
  return const_cast<XMLElement*>(std::as_const(*this).find(tag, which));
}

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
  return text == nullptr ? std::string() : std::string(text);
}

int ofxXmlSettings::setValue(const std::string& tag, int value, int which) {
  return setValue(tag, std::to_string(value), which);
}

int ofxXmlSettings::setValue(const std::string& tag, double value, int which) {
  return setValue(tag, NumberText(value), which);
}

int ofxXmlSettings::setValue(const std::string& tag, const std::string& value, int which) {
  int index = 0;
  findOrAdd(tag, which, index)->SetText(value.c_str());
  return index;
}

int ofxXmlSettings::addValue(const std::string& tag, int value) {
  return setValue(tag, value, getNumTags(tag));
}

int ofxXmlSettings::addValue(const std::string& tag, double value) {
  return setValue(tag, value, getNumTags(tag));
}

int ofxXmlSettings::addValue(const std::string& tag, const std::string& value) {
  return setValue(tag, value, getNumTags(tag));
}

int ofxXmlSettings::addTag(const std::string& tag) {
  current()->InsertEndChild(document.NewElement(tag.c_str()));
  return getNumTags(tag) - 1;
}

int ofxXmlSettings::getNumTags(const std::string& tag) const {
  int count = 0;
  for (const XMLElement* element = current()->FirstChildElement(tag.c_str());
       element != nullptr; element = element->NextSiblingElement(tag.c_str())) {
    ++count;
  }
  return count;
}

bool ofxXmlSettings::tagExists(const std::string& tag, int which) const {
  return find(tag, which) != nullptr;
}

void ofxXmlSettings::removeTag(const std::string& tag, int which) {
  if (XMLElement* element = find(tag, which)) {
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
  if (!levels.empty()) {
    levels.pop_back();
  }
  return getPushLevel();
}

int ofxXmlSettings::getPushLevel() const { return int(levels.size()); }

int ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute,
                                 int defaultValue, int which) const {
  const XMLElement* element = find(tag, which);
  int value = defaultValue;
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

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute,
                                 int value, int which) {
  return setAttribute(tag, attribute, std::to_string(value), which);
}

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute,
                                 double value, int which) {
  return setAttribute(tag, attribute, NumberText(value), which);
}

int ofxXmlSettings::setAttribute(const std::string& tag, const std::string& attribute,
                                 const std::string& value, int which) {
  int index = 0;
  findOrAdd(tag, which, index)->SetAttribute(attribute.c_str(), value.c_str());
  return index;
}

bool ofxXmlSettings::attributeExists(const std::string& tag, const std::string& attribute,
                                     int which) const {
  const XMLElement* element = find(tag, which);
  return element != nullptr && element->Attribute(attribute.c_str()) != nullptr;
}

int ofxXmlSettings::getNumAttributes(const std::string& tag, int which) const {
  const XMLElement* element = find(tag, which);
  int count = 0;
  for (const tinyxml2::XMLAttribute* attribute =
           element == nullptr ? nullptr : element->FirstAttribute();
       attribute != nullptr; attribute = attribute->Next()) {
    ++count;
  }
  return count;
}

void ofxXmlSettings::removeAttribute(const std::string& tag, const std::string& attribute,
                                     int which) {
  if (XMLElement* element = find(tag, which)) {
    element->DeleteAttribute(attribute.c_str());
  }
}
