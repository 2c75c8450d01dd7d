#pragma once
// A panel of controls: a header with the panel's name and a load and a save button, and the
// controls stacked below it in the order they were added, each as wide as the widest. The
// header drags the panel; the buttons load and save the panel's file. The panel takes the
// mouse events from the window and hands them to its controls in panel coordinates; a panel
// that was not drawn (or marked shown) in this frame or the last ignores the mouse. With a maximum
// height the controls wrap into more columns instead of running off the window.
//
//   ofxPanel panel;
//   panel.setup("float parameters", "settings.xml", 10, 10);
//   panel.add(new MySlider(...));          // the caller keeps ownership
//   panel.draw();                          // in draw(), every frame it is shown
//   ...
//   for (int i = 0; i < panel.getNumControls(); ++i) delete panel.getControl(i);
//   panel.clear();

#include <string>
#include <vector>

#include "kit/gui/ofxbasegui.h"

class ofxPanel : public ofxBaseGui {
 public:
  static constexpr float headerHeight = 18;
  static constexpr float spacing = 1;

  ofxPanel();
  ~ofxPanel() override;

  // Names the panel, records its file (nothing is read here), places it and starts taking
  // the window's mouse events.
  ofxPanel* setup(const std::string& collectionName = "",
                  const std::string& filename = "settings.xml", float x = 10, float y = 10);
  // Takes over the control's mouse events and places it below (or beside) the others.
  void add(ofxBaseGui* element);
  // Forgets the controls without deleting them.
  void clear();
  int getNumControls() const { return int(collection.size()); }
  ofxBaseGui* getControl(int num);
  ofxBaseGui* getControl(const std::string& name);
  // Kit extension: the panel's whole height stays within this (0: one column, any height).
  void setMaxHeight(float height);

  void draw() override;
  // The panel and every control in it.
  void markShown() override;
  void mouseMoved(ofMouseEventArgs& args) override;
  void mousePressed(ofMouseEventArgs& args) override;
  void mouseDragged(ofMouseEventArgs& args) override;
  void mouseReleased(ofMouseEventArgs& args) override;
  // Header presses: the buttons, or the start of a drag.
  void setValue(float mx, float my, bool bCheckBounds) override;
  void saveToXml(ofxXmlSettings& xml) override;
  void loadFromXml(ofxXmlSettings& xml) override;

  // Where the buttons are, in window pixels.
  ofRectangle getLoadButton() const;
  ofRectangle getSaveButton() const;

 private:
  static constexpr float buttonWidth = 38;

  void layout();
  ofMouseEventArgs toPanel(const ofMouseEventArgs& args) const;

  std::vector<ofxBaseGui*> collection;
  std::string filename;
  float maxHeight = 0;
  bool bGrabbed = false;
  ofPoint grabOffset;
};
