#pragma once
// A panel control that edits one int or float parameter: pressing or dragging sets the
// parameter from the pointer's place between the left edge (minimum) and the right edge
// (maximum); the bar shows where the value lies in that range, with the name on the left
// and the value on the right. A parameter whose range is empty is shown read-only.
//
//   ofxPanel panel;
//   panel.setup("float parameters", "settings.xml", 10, 10);
//   panel.add(new Slider<float>(&racket_speed, ofxBaseGui::defaultWidth,
//                               ofxBaseGui::defaultHeight));

#include "kit/gui/gui.h"
#include "kit/xml/xml.h"
#include "parameters/parameter.h"

// How sliders keep their values in a settings document: the name is an attribute, since
// names such as "IntroductionModel::gravity" are not valid tag names.
//   <parameters><parameter name="court_length">23.78</parameter>...</parameters>
struct SliderXml {
  static constexpr const char* root = "parameters";
  static constexpr const char* entry = "parameter";
  static constexpr const char* name = "name";
};

template <typename T>
class Slider : public ofxBaseGui {
 public:
  Slider(Parameter<T>* parameter, float width, float height);
  ~Slider() override;

  void mouseMoved(ofMouseEventArgs& args) override;
  void mousePressed(ofMouseEventArgs& args) override;
  void mouseDragged(ofMouseEventArgs& args) override;
  void mouseReleased(ofMouseEventArgs& args) override;
  void setValue(float mx, float my, bool check) override;
  void draw() override;
  // Writes the value under the parameter's name, replacing an earlier one.
  void saveToXml(ofxXmlSettings& settings) override;
  // Sets the saved value when there is one that differs from the current value; a value
  // that is not a number or lies outside the range is ignored with one line on stderr.
  void loadFromXml(ofxXmlSettings& settings) override;

  Parameter<T>* getParameter() const { return parameter; }
  bool isReadOnly() const { return parameter->GetMinimum() == parameter->GetMaximum(); }

 private:
  Parameter<T>* parameter;
};

extern template class Slider<int>;
extern template class Slider<float>;
