#pragma once
// Input-file lines (the --input format) that open the hidden settings panels and press one
// of their header buttons, found where the game's own panels put them.
//
//   std::ofstream input(folder / "input.txt");
//   input << PanelClicks::OpenAndPress(10, PanelClicks::Button::kLoad);

#include <string>

class PanelClicks {
 public:
  enum class Button { kLoad, kSave };

  // The panel key pressed at frame, the button clicked two frames later, once the panels
  // have been drawn (a panel that was not drawn ignores the mouse), and the panels closed
  // again. The frame must fall while a scene runs, not during a page turn.
  static std::string OpenAndPress(long long frame, Button button);
};
