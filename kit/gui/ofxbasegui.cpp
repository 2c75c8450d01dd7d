/*
 * Supplies what controls share: default sizes and colours, the file handling around saveToXml and
 * loadFromXml, and the frame test for mouse input.
 */
#include "kit/gui/ofxbasegui.h"

#include "kit/utils/ofclock.h"
#include "kit/xml/ofxxmlsettings.h"

int ofxBaseGui::textPadding = 4;
int ofxBaseGui::defaultWidth = 200;
int ofxBaseGui::defaultHeight = 16;
ofColor ofxBaseGui::headerBackgroundColor(80);
ofColor ofxBaseGui::backgroundColor(0);
ofColor ofxBaseGui::borderColor(120, 100);
ofColor ofxBaseGui::textColor(255);
ofColor ofxBaseGui::fillColor(128);

ofxBaseGui::ofxBaseGui() = default;

ofxBaseGui::~ofxBaseGui() = default;

void ofxBaseGui::saveToFile(const std::string& filename) {
  ofxXmlSettings xml;
  // Read first so that entries already in the file survive; the result is ignored, so saving goes
  // on when nothing could be read.
  xml.loadFile(filename);
  saveToXml(xml);
  xml.saveFile(filename);
}

void ofxBaseGui::loadFromFile(const std::string& filename) {
  ofxXmlSettings xml;
  if (xml.loadFile(filename)) {
    loadFromXml(xml);
  }
}

void ofxBaseGui::setPosition(float x, float y) {
  b.x = x;
  b.y = y;
}

void ofxBaseGui::setSize(float width, float height) {
  b.width = width;
  b.height = height;
}

void ofxBaseGui::markShown() {
  currentFrame = ofGetFrameNum();
}

bool ofxBaseGui::wasDrawnRecently() const {
  int frame = ofGetFrameNum();
  // Drawn in frame 7, a control answers in 7 and 8.
  return frame == currentFrame || frame == currentFrame + 1;
}
