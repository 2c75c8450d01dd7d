#pragma once
// The kit's event hub: the frame loop notifies these between frames, before the app's own
// callbacks. update is notified once per frame just before the app's update().
//
//   class Controller {
//    public:
//     Controller() { ofRegisterKeyEvents(this); ofRegisterMouseEvents(this); }
//     ~Controller() { ofUnregisterKeyEvents(this); ofUnregisterMouseEvents(this); }
//     void keyPressed(ofKeyEventArgs& args);
//     void keyReleased(ofKeyEventArgs& args);
//     void mouseMoved(ofMouseEventArgs& args);
//     void mouseDragged(ofMouseEventArgs& args);
//     void mousePressed(ofMouseEventArgs& args);
//     void mouseReleased(ofMouseEventArgs& args);
//   };

#include "kit/app/ofevent.h"
#include "kit/app/ofeventargs.h"

struct ofCoreEvents {
  ofEvent<ofEventArgs> update;
  ofEvent<ofKeyEventArgs> keyPressed;
  ofEvent<ofKeyEventArgs> keyReleased;
  ofEvent<ofMouseEventArgs> mouseMoved;
  ofEvent<ofMouseEventArgs> mouseDragged;
  ofEvent<ofMouseEventArgs> mousePressed;
  ofEvent<ofMouseEventArgs> mouseReleased;
};

ofCoreEvents& ofEvents();

// Listener must have keyPressed(ofKeyEventArgs&) and keyReleased(ofKeyEventArgs&).
template <class Listener>
void ofRegisterKeyEvents(Listener* listener) {
  ofAddListener(ofEvents().keyPressed, listener, &Listener::keyPressed);
  ofAddListener(ofEvents().keyReleased, listener, &Listener::keyReleased);
}

template <class Listener>
void ofUnregisterKeyEvents(Listener* listener) {
  ofRemoveListener(ofEvents().keyPressed, listener, &Listener::keyPressed);
  ofRemoveListener(ofEvents().keyReleased, listener, &Listener::keyReleased);
}

// Listener must have mouseMoved, mouseDragged, mousePressed and mouseReleased, each taking
// ofMouseEventArgs&.
template <class Listener>
void ofRegisterMouseEvents(Listener* listener) {
  ofAddListener(ofEvents().mouseDragged, listener, &Listener::mouseDragged);
  ofAddListener(ofEvents().mouseMoved, listener, &Listener::mouseMoved);
  ofAddListener(ofEvents().mousePressed, listener, &Listener::mousePressed);
  ofAddListener(ofEvents().mouseReleased, listener, &Listener::mouseReleased);
}

template <class Listener>
void ofUnregisterMouseEvents(Listener* listener) {
  ofRemoveListener(ofEvents().mouseDragged, listener, &Listener::mouseDragged);
  ofRemoveListener(ofEvents().mouseMoved, listener, &Listener::mouseMoved);
  ofRemoveListener(ofEvents().mousePressed, listener, &Listener::mousePressed);
  ofRemoveListener(ofEvents().mouseReleased, listener, &Listener::mouseReleased);
}
