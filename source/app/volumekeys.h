#pragma once

// The "-" and "=" keys ("+" with Shift): the master volume down and up in steps of a tenth,
// for this run only, with the level shown in a corner for a second after each step.
//
//   VolumeKeys volume;
//   if (VolumeKeys::IsVolumeKey(key)) volume.Press(key);
//   ...
//   volume.Draw();   // last, over everything
class VolumeKeys {
 public:
  static bool IsVolumeKey(int key);
  void Press(int key);
  void Draw() const;
  // 0 to 10.
  int GetTenths() const { return tenths; }

 private:
  int tenths = 10;
  // The frame after the last one that shows the level.
  int shown_until = 0;
};
