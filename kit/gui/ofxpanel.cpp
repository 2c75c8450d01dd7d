/*
 * Arranges controls under a header in one or more columns and passes drawing, mouse events, saving
 * and loading on to them. Control shapes are relative to the panel's corner: draw translates by it
 * and toPanel subtracts it from the mouse, while the header and its buttons are tested in window
 * coordinates. Changes to the list or the maximum height end in layout, which places everything
 * anew. Header presses and drags pass through setValue, which needs a recent draw or markShown.
 */
#include "kit/gui/ofxpanel.h"

#include <algorithm>

#include "kit/app/ofcoreevents.h"
#include "kit/graphics/ofgraphics.h"
#include "kit/text/ofbitmapstring.h"
#include "kit/utils/ofclock.h"

ofxPanel::ofxPanel() {
  b.set(0, 0, float(defaultWidth), headerHeight);
}

ofxPanel::~ofxPanel() {
  // The event source would otherwise go on calling a panel that no longer exists.
  ofUnregisterMouseEvents<ofxBaseGui>(this);
}

ofxPanel* ofxPanel::setup(const std::string& collectionName, const std::string& filename, float x,
                          float y) {
  name = collectionName;
  this->filename = filename;
  setPosition(x, y);
  ofRegisterMouseEvents<ofxBaseGui>(this);
  return this;
}

void ofxPanel::add(ofxBaseGui* element) {
  // Left registered, the control would get each event twice, once in window coordinates and once
  // through the panel.
  ofUnregisterMouseEvents<ofxBaseGui>(element);
  collection.push_back(element);
  layout();
}

void ofxPanel::clear() {
  collection.clear();
  layout();
}

ofxBaseGui* ofxPanel::getControl(int num) {
  return num >= 0 && num < getNumControls() ? collection[std::size_t(num)] : nullptr;
}

// With duplicate names the control added first is found; null when none matches.
ofxBaseGui* ofxPanel::getControl(const std::string& name) {
  for (ofxBaseGui* control : collection) {
    if (control->getName() == name) {
      return control;
    }
  }
  return nullptr;
}

void ofxPanel::setMaxHeight(float height) {
  maxHeight = height;
  layout();
}

void ofxPanel::layout() {
  float width = float(defaultWidth);
  float tallest = 0;
  for (ofxBaseGui* control : collection) {
    // A control stretched here reports its new width on the next run, so columns do not narrow
    // again by themselves.
    width = std::max(width, control->getWidth());
    tallest = std::max(tallest, control->getHeight());
  }
  // As many rows as fit, then the controls shared evenly between the columns needed.
  std::size_t count = collection.size();
  std::size_t rows = std::max<std::size_t>(count, 1);
  // An empty panel skips this, since tallest stays 0, and so keeps one row.
  if (maxHeight > 0 && tallest > 0) {
    float room = maxHeight - headerHeight - spacing;
    // The last row has no gap after it, hence the spacing added to room. With maxHeight 100 and
    // controls 16 high, room is 81 and 82 / 17 gives 4 rows.
    std::size_t fit = std::max<std::size_t>(1, std::size_t((room + spacing) / (tallest + spacing)));
    std::size_t columns = (count + fit - 1) / fit;
    // Evens out the columns: 9 controls at 4 a column need 3 columns, and 3 rows fill them as 3,
    // 3, 3 instead of 4, 4, 1.
    rows = std::max<std::size_t>(1, (count + columns - 1) / std::max<std::size_t>(columns, 1));
  }
  float bottom = headerHeight;
  float y = headerHeight + spacing;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && i % rows == 0) {
      y = headerHeight + spacing;
    }
    ofxBaseGui* control = collection[i];
    control->setShape(
        ofRectangle(float(i / rows) * (width + spacing), y, width, control->getHeight()));
    y += control->getHeight() + spacing;
    // The tallest column decides the height; y already includes the gap after the control, which
    // is taken off.
    bottom = std::max(bottom, y - spacing);
  }
  std::size_t columns = count == 0 ? 1 : (count + rows - 1) / rows;
  // Three columns 200 wide make 3 * 201 - 1 = 602. An empty panel keeps one column and the
  // header's height.
  setSize(float(columns) * (width + spacing) - spacing, bottom);
}

ofRectangle ofxPanel::getSaveButton() const {
  // For a panel 200 wide at x = 10 this button starts at 170 and the load button at 130.
  return ofRectangle(b.x + b.width - buttonWidth - 2, b.y + 2, buttonWidth, headerHeight - 4);
}

ofRectangle ofxPanel::getLoadButton() const {
  ofRectangle save = getSaveButton();
  return ofRectangle(save.x - buttonWidth - 2, save.y, buttonWidth, save.height);
}

void ofxPanel::draw() {
  currentFrame = ofGetFrameNum();
  ofPushStyle();
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofFill();
  ofSetColor(headerBackgroundColor);
  ofRect(b.x, b.y, b.width, headerHeight);
  ofSetColor(textColor);
  ofDrawBitmapString(name, b.x + float(textPadding), b.y + headerHeight - 5);
  for (const auto& [button, label] :
       {std::pair(getLoadButton(), "load"), std::pair(getSaveButton(), "save")}) {
    ofSetColor(backgroundColor);
    ofRect(button);
    ofSetColor(textColor);
    ofDrawBitmapString(label, button.x + 3, button.y + button.height - 3);
  }
  ofPushMatrix();
  ofTranslate(b.x, b.y);
  for (ofxBaseGui* control : collection) {
    control->draw();
  }
  ofPopMatrix();
  // Popped after the controls have drawn, so their style changes end with the panel too.
  ofPopStyle();
}

void ofxPanel::markShown() {
  ofxBaseGui::markShown();
  for (ofxBaseGui* control : collection) {
    control->markShown();
  }
}

ofMouseEventArgs ofxPanel::toPanel(const ofMouseEventArgs& args) const {
  // Works on a copy, so args keeps its window coordinates for whoever receives it next.
  ofMouseEventArgs local = args;
  local.x = args.x - int(b.x);
  local.y = args.y - int(b.y);
  return local;
}

void ofxPanel::mouseMoved(ofMouseEventArgs& args) {
  ofMouseEventArgs local = toPanel(args);
  for (ofxBaseGui* control : collection) {
    control->mouseMoved(local);
  }
}

void ofxPanel::mousePressed(ofMouseEventArgs& args) {
  // The header is tried first; the press still goes to the controls afterwards, and their own
  // bounds decide.
  setValue(float(args.x), float(args.y), true);
  ofMouseEventArgs local = toPanel(args);
  for (ofxBaseGui* control : collection) {
    control->mousePressed(local);
  }
}

void ofxPanel::mouseDragged(ofMouseEventArgs& args) {
  // The panel moves before toPanel runs, so the controls get the position relative to its new
  // corner.
  setValue(float(args.x), float(args.y), false);
  ofMouseEventArgs local = toPanel(args);
  for (ofxBaseGui* control : collection) {
    control->mouseDragged(local);
  }
}

void ofxPanel::mouseReleased(ofMouseEventArgs& args) {
  bGrabbed = false;
  ofMouseEventArgs local = toPanel(args);
  for (ofxBaseGui* control : collection) {
    control->mouseReleased(local);
  }
}

void ofxPanel::setValue(float mx, float my, bool bCheckBounds) {
  if (!wasDrawnRecently()) {
    // A panel hidden during a drag lets go, so it does not jump to the mouse when shown again.
    bGrabbed = false;
    return;
  }
  if (!bCheckBounds) {
    if (bGrabbed) {
      // Pressed at (30, 15) on a panel at (10, 10), the offset is (20, 5); dragging to (50, 40)
      // moves the panel to (30, 35).
      setPosition(mx - grabOffset.x, my - grabOffset.y);
    }
    return;
  }
  if (!ofRectangle(b.x, b.y, b.width, headerHeight).inside(mx, my)) {
    return;
  }
  if (getLoadButton().inside(mx, my)) {
    loadFromFile(filename);
  } else if (getSaveButton().inside(mx, my)) {
    saveToFile(filename);
  } else {
    bGrabbed = true;
    grabOffset = ofPoint(mx - b.x, my - b.y);
  }
}

void ofxPanel::saveToXml(ofxXmlSettings& xml) {
  for (ofxBaseGui* control : collection) {
    control->saveToXml(xml);
  }
}

void ofxPanel::loadFromXml(ofxXmlSettings& xml) {
  for (ofxBaseGui* control : collection) {
    control->loadFromXml(xml);
  }
}
