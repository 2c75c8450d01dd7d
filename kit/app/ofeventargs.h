#pragma once
// What the kit's events carry to their listeners.
//
//   void Controller::keyPressed(ofKeyEventArgs& args) { held[args.key] = true; }
//   void Slider::mouseDragged(ofMouseEventArgs& args) { setValue(args.x, args.y, false); }

struct ofEventArgs {};

// key: the code of the key (see ofkeys.h); printable keys are their characters.
struct ofKeyEventArgs : ofEventArgs {
  int key = 0;
};

// x, y: window pixels (origin top left, y down); button: 0 left, 1 middle, 2 right.
struct ofMouseEventArgs : ofEventArgs {
  int x = 0;
  int y = 0;
  int button = 0;
};
