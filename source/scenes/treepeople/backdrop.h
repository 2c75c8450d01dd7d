#pragma once
#include <functional>

#include "kit/of.h"

// The back of a scene that has stopped changing (a background and the pictures standing
// still on it), painted once into an opaque picture of the window's size and shown in its
// place: one picture filled, not several blended, frame after frame. The same pixels: the
// picture lands texel for pixel, and is painted again whenever what it shows changes.
//
//   Backdrop backdrop;
//   backdrop.Draw(still, [&] {            // still: how many pictures stand still
//     background.draw(0, 0);
//     for (int k = 0; k < still; ++k) picture[k].draw(x[k], y[k]);
//   });
class Backdrop {
 public:
  // Shows what paint draws, from the picture painted for the same version; paints it again
  // for another version, or once the window's pixels or the GL context have changed. paint
  // draws on black, with the current style; what it changes of the style stays inside.
  void Draw(int version, const std::function<void()>& paint);

 private:
  ofFbo picture;
  int painted_version = 0;
  float painted_density = 0;
  // The pixel density at which the buffer could not be made.
  float failed_density = 0;
};
