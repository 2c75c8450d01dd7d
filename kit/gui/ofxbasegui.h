#pragma once
// The base of every panel control: a rectangle (relative to the panel that holds it), the
// frame in which it was last drawn, an active flag for the control being dragged, and the
// default size and colours controls share. A control draws itself, answers the mouse, and
// saves and loads its state through a settings document.
//
//   class Toggle : public ofxBaseGui {
//    public:
//     Toggle() {
//       b.set(0, 0, defaultWidth, defaultHeight);
//       ofRegisterMouseEvents<ofxBaseGui>(this);  // until a panel takes it
//     }
//     void mousePressed(ofMouseEventArgs& args) override { setValue(args.x, args.y, true); }
//     void setValue(float mx, float my, bool check) override {
//       if (wasDrawnRecently() && check && b.inside(mx, my)) on = !on;
//     }
//     void draw() override {
//       currentFrame = ofGetFrameNum();
//       ofSetColor(on ? fillColor : backgroundColor);
//       ofRect(b);
//     }
//     ...
//   };
//   panel.add(new Toggle);

#include <string>

#include "kit/app/ofeventargs.h"
#include "kit/math/ofcolor.h"
#include "kit/math/ofrectangle.h"
#include "kit/math/ofvec3f.h"

class ofxXmlSettings;

class ofxBaseGui {
 public:
  ofxBaseGui();
  virtual ~ofxBaseGui();

  virtual void mouseMoved(ofMouseEventArgs& args) = 0;
  virtual void mousePressed(ofMouseEventArgs& args) = 0;
  virtual void mouseDragged(ofMouseEventArgs& args) = 0;
  virtual void mouseReleased(ofMouseEventArgs& args) = 0;
  // (mx, my) in the coordinates of b; bCheckBounds asks whether a press hit the control.
  virtual void setValue(float mx, float my, bool bCheckBounds) = 0;
  virtual void draw() = 0;
  virtual void saveToXml(ofxXmlSettings& xml) = 0;
  virtual void loadFromXml(ofxXmlSettings& xml) = 0;
  // Counts this frame as one the control was drawn in, for a run that shows the control but
  // skips drawing: it then answers the mouse exactly as a drawn one would.
  virtual void markShown();

  // What a panel's save and load buttons do: saving reads the file, lets saveToXml add to
  // it and writes it back; loading hands the file to loadFromXml when it could be read.
  virtual void saveToFile(const std::string& filename);
  virtual void loadFromFile(const std::string& filename);

  const std::string& getName() const { return name; }
  ofPoint getPosition() const { return ofPoint(b.x, b.y); }
  void setPosition(float x, float y);
  float getWidth() const { return b.width; }
  float getHeight() const { return b.height; }
  ofRectangle getShape() const { return b; }
  void setSize(float width, float height);
  void setShape(const ofRectangle& shape) { b = shape; }

  static int textPadding;
  static int defaultWidth;
  static int defaultHeight;
  static ofColor headerBackgroundColor;
  static ofColor backgroundColor;
  static ofColor borderColor;
  static ofColor textColor;
  static ofColor fillColor;

 protected:
  // Controls react to the mouse only in the frame they were drawn (or marked shown) and the
  // one after, so a hidden panel never reacts.
  bool wasDrawnRecently() const;

  std::string name;
  ofRectangle b;
  // The frame this control was last drawn in; one never drawn ignores the mouse even in
  // the frames right after it was made.
  int currentFrame = -2;
  bool bGuiActive = false;
};
