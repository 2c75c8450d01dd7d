#pragma once
// Input-file lines (the --input format) that open the hidden settings panels and press one
// of their header buttons or drag one of their sliders, found where the game's own panels
// put them.
//
//   std::ofstream input(folder / "input.txt");
//   input << PanelClicks::OpenAndPress(10, PanelClicks::Button::kLoad)
//         << PanelClicks::OpenAndDrag(20, "racket_speed", 0.2f, 0.9f);

#include <string>

class PanelClicks {
 public:
  enum class Button { kLoad, kSave };

  // The panel key pressed at frame, the button clicked two frames later, once the panels
  // have been drawn (a panel that was not drawn ignores the mouse), and the panels closed
  // again. The frame must fall while a scene runs, not during a page turn.
  static std::string OpenAndPress(long long frame, Button button);
  // The same around a press on the named slider at a fraction of its width, a drag to
  // another fraction and the release.
  static std::string OpenAndDrag(long long frame, const std::string& slider, float from, float to);
};
