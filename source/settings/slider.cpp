#include "settings/slider.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "kit/app/app.h"
#include "kit/graphics/graphics.h"
#include "kit/math/math.h"
#include "kit/text/text.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofnumbertext.h"
#include "kit/utils/utils.h"

namespace {

constexpr int kLetterWidth = 8;

// A long name gives way to the value rather than running under it; its end is kept
// longer than its start, since names such as "IntroductionModel::gravity" differ there.
std::string Shortened(const std::string& name, int letters) {
  if (letters < 5 || int(name.size()) <= letters) {
    return name;
  }
  std::size_t start = std::size_t(letters - 2) / 3;
  std::size_t end = std::size_t(letters - 2) - start;
  return name.substr(0, start) + ".." + name.substr(name.size() - end);
}

// Index of the entry saved under name, or -1; the document is at its root level.
int FindEntry(ofxXmlSettings& settings, const std::string& name) {
  const int count = settings.getNumTags(SliderXml::entry);
  for (int i = 0; i < count; ++i) {
    if (settings.getAttribute(SliderXml::entry, SliderXml::name, std::string(), i) == name) {
      return i;
    }
  }
  return -1;
}

// The shortest text that reads back as the same value.
template <typename T>
std::string Text(T value) {
  return ofShortestText(value);
}

// The whole text, spaces around it aside, must be a finite number.
template <typename T>
bool Parse(const std::string& text, T& value) {
  std::size_t first = text.find_first_not_of(" \t\r\n");
  std::size_t last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) {
    return false;
  }
  if (text[first] == '+') {
    ++first;
  }
  T read{};
  if (!ofParseNumber(text.substr(first, last + 1 - first), read) || !std::isfinite(double(read)))
    return false;
  value = read;
  return true;
}

}  // namespace

template <typename T>
Slider<T>::Slider(Parameter<T>* parameter, float width, float height) : parameter(parameter) {
  name = parameter->GetName();
  b.set(0, 0, width, height);
  bGuiActive = false;
  ofRegisterMouseEvents<ofxBaseGui>(this);
}

template <typename T>
Slider<T>::~Slider() {
  ofUnregisterMouseEvents<ofxBaseGui>(this);
}

template <typename T>
void Slider<T>::mouseMoved(ofMouseEventArgs&) {}

template <typename T>
void Slider<T>::mousePressed(ofMouseEventArgs& args) {
  setValue(float(args.x), float(args.y), true);
}

template <typename T>
void Slider<T>::mouseDragged(ofMouseEventArgs& args) {
  setValue(float(args.x), float(args.y), false);
}

template <typename T>
void Slider<T>::mouseReleased(ofMouseEventArgs&) {
  bGuiActive = false;
}

template <typename T>
void Slider<T>::setValue(float mx, float my, bool check) {
  // An empty range would set 0, which for the window's size breaks the whole view.
  if (!wasDrawnRecently() || isReadOnly()) {
    bGuiActive = false;
    return;
  }
  if (check) {
    bGuiActive = b.inside(mx, my);
  }
  if (bGuiActive) {
    float minimum = float(parameter->GetMinimum());
    float maximum = float(parameter->GetMaximum());
    // Truncated towards zero for int parameters.
    *parameter = T(ofMap(mx, b.x, b.x + b.width, minimum, maximum, true));
  }
}

template <typename T>
void Slider<T>::draw() {
  currentFrame = ofGetFrameNum();
  T value = *parameter;
  ofPushStyle();
  ofPushMatrix();
  ofFill();
  ofSetColor(backgroundColor);
  ofRect(b.x, b.y, b.width, b.height);
  ofTranslate(b.x, b.y);
  ofEnableAlphaBlending();
  if (!isReadOnly()) {
    ofSetColor(fillColor);
    float bar = ofMap(float(value), float(parameter->GetMinimum()), float(parameter->GetMaximum()),
                      0, b.width - 2, true);
    ofRect(1, 1, bar, b.height - 2);
  }
  ofTranslate(0, b.height / 2 + 4);
  // Read-only values are dimmed: the mouse cannot change them.
  ofSetColor(isReadOnly() ? ofColor(textColor, 150) : textColor);
  std::string text = ofToString(value);
  float valueX = b.width - float(textPadding) - float(kLetterWidth * text.size());
  ofDrawBitmapString(Shortened(name, int((valueX - float(textPadding)) / kLetterWidth) - 1),
                     float(textPadding), 0);
  ofDrawBitmapString(text, valueX, 0);
  ofPopMatrix();
  ofPopStyle();
}

template <typename T>
void Slider<T>::saveToXml(ofxXmlSettings& settings) {
  if (!settings.tagExists(SliderXml::root)) {
    settings.addTag(SliderXml::root);
  }
  settings.pushTag(SliderXml::root);
  int index = FindEntry(settings, name);
  if (index < 0) {
    index = settings.addTag(SliderXml::entry);
    settings.setAttribute(SliderXml::entry, SliderXml::name, name, index);
  }
  settings.setValue(SliderXml::entry, Text(T(*parameter)), index);
  settings.popTag();
}

template <typename T>
void Slider<T>::loadFromXml(ofxXmlSettings& settings) {
  if (!settings.pushTag(SliderXml::root)) {
    return;
  }
  int index = FindEntry(settings, name);
  std::string text =
      index < 0 ? std::string() : settings.getValue(SliderXml::entry, std::string(), index);
  settings.popTag();
  if (index < 0) {
    return;
  }
  T value{};
  if (!Parse(text, value)) {
    ofLogLinef("settings", "ignored %s: \"%s\" is not %s", name.c_str(),
               ofQuoteForMessage(text).c_str(),
               std::is_integral_v<T> ? "a whole number" : "a number");
    return;
  }
  // A derived value that already follows from the loaded inputs stays on its formula.
  if (value == T(*parameter)) {
    return;
  }
  if (value < parameter->GetMinimum() || value > parameter->GetMaximum()) {
    ofLogLinef("settings", "ignored %s = %s: outside its range %s to %s", name.c_str(),
               ofQuoteForMessage(text).c_str(), Text(parameter->GetMinimum()).c_str(),
               Text(parameter->GetMaximum()).c_str());
    return;
  }
  *parameter = value;
}

template class Slider<int>;
template class Slider<float>;
