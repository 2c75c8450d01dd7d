/*
 * Keeps the master volume as whole tenths, passes it on as a fraction, and draws the level until a
 * frame deadline that Press sets anew.
 */
#include "app/volumekeys.h"

#include <algorithm>
#include <string>

#include "kit/of.h"
#include "parameters/constants.h"

namespace {

constexpr int kDownKey = '-';
constexpr int kUpKey = '=';
constexpr int kShiftedUpKey = '+';
constexpr int kShownFrames = 60;

}  // namespace

bool VolumeKeys::IsVolumeKey(int key) {
  return key == kDownKey || key == kUpKey || key == kShiftedUpKey;
}

void VolumeKeys::Press(int key) {
  // Any key but '-' counts as up, so callers filter with IsVolumeKey first; at 10 another step up
  // stays 10.
  tenths = std::clamp(tenths + (key == kDownKey ? -1 : 1), 0, 10);
  ofSetVolume(tenths / 10.0f);
  shown_until = ofGetFrameNum() + kShownFrames;
}

void VolumeKeys::Draw() const {
  if (ofGetFrameNum() >= shown_until)
    return;
  const std::string level = "volume " + std::to_string(tenths * 10) + "%";
  ofPushStyle();
  ofDrawBitmapStringHighlight(level, float(window_width) - 8.0f * float(level.size()) - 24.0f,
                              30.0f, ofColor(0, 0, 0, 160), ofColor(255));
  ofPopStyle();
}
