/*
 * Exercises ofEvent with listeners that log their calls, then the global events behind ofEvents()
 * with a controller whose handlers are mostly inherited. The first two tests notify events of
 * their own, while the last registers with the shared ones and has to unregister before its
 * controller goes out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/app/ofcoreevents.h"

namespace {

struct Log {
  std::vector<int> calls;
};

struct Listener {
  Log* log;
  int id;
  ofEvent<ofKeyEventArgs>* event = nullptr;
  Listener* victim = nullptr;

  void onKey(ofKeyEventArgs& args) {
    // Packs listener and key into one number: id 2 hearing key 7 logs 2007, so one vector shows
    // who was called, with what and in which order.
    log->calls.push_back(id * 1000 + args.key);
    if (victim)
      event->remove(victim, &Listener::onKey);
  }
};

TEST(Event, NotifiesInOrderOnceEachAndStopsAfterRemoval) {
  Log log;
  ofEvent<ofKeyEventArgs> event;
  Listener a{&log, 1}, b{&log, 2};
  ofAddListener(event, &a, &Listener::onKey);
  ofAddListener(event, &b, &Listener::onKey);
  // Adding a again changes nothing: the first notify logs 1007 once, and one removal is enough to
  // leave b alone for the final 2007.
  ofAddListener(event, &a, &Listener::onKey);
  ofKeyEventArgs args;
  args.key = 7;
  event.notify(args);
  ofRemoveListener(event, &a, &Listener::onKey);
  event.notify(args);
  EXPECT_EQ(log.calls, (std::vector<int>{1007, 2007, 2007}));
}

TEST(Event, ListenerRemovedDuringNotificationIsNotCalled) {
  Log log;
  ofEvent<ofKeyEventArgs> event;
  Listener b{&log, 2};
  // a takes b off from inside its own call, so b has to be skipped although it was registered when
  // the notification began.
  Listener a{&log, 1, &event, &b};
  event.add(&a, &Listener::onKey);
  event.add(&b, &Listener::onKey);
  ofKeyEventArgs args;
  event.notify(args);
  EXPECT_EQ(log.calls, (std::vector<int>{1000}));
  EXPECT_EQ(event.size(), 1u);
}

// Handlers declared in a base class, as scene controllers have them.
class BaseController {
 public:
  virtual ~BaseController() = default;
  virtual void keyPressed(ofKeyEventArgs& args) { pressed.push_back(args.key); }
  void keyReleased(ofKeyEventArgs& args) { released.push_back(args.key); }
  void mouseMoved(ofMouseEventArgs&) {}
  void mouseDragged(ofMouseEventArgs& args) { dragged.push_back(args.x); }
  void mousePressed(ofMouseEventArgs&) {}
  void mouseReleased(ofMouseEventArgs&) {}
  std::vector<int> pressed, released, dragged;
};

class SceneController : public BaseController {
 public:
  void keyPressed(ofKeyEventArgs& args) override {
    BaseController::keyPressed(args);
    ++own;
  }
  int own = 0;
};

TEST(CoreEvents, RegisteringDerivedListenersReachesTheirOverrides) {
  SceneController controller;
  // Most handlers belong to the base, yet the calls go through virtual dispatch: own at 1 shows
  // the override ran, pressed that it went on to the base.
  ofRegisterKeyEvents(&controller);
  ofRegisterMouseEvents(&controller);
  ofKeyEventArgs key;
  key.key = 114;
  ofEvents().keyPressed.notify(key);
  ofEvents().keyReleased.notify(key);
  ofMouseEventArgs mouse;
  mouse.x = 33;
  ofEvents().mouseDragged.notify(mouse);
  ofUnregisterKeyEvents(&controller);
  ofUnregisterMouseEvents(&controller);
  ofEvents().keyPressed.notify(key);
  ofEvents().mouseDragged.notify(mouse);
  EXPECT_EQ(controller.pressed, std::vector<int>{114});
  EXPECT_EQ(controller.released, std::vector<int>{114});
  EXPECT_EQ(controller.dragged, std::vector<int>{33});
  EXPECT_EQ(controller.own, 1);
  EXPECT_EQ(ofEvents().keyPressed.size(), 0u);
  EXPECT_EQ(ofEvents().mouseMoved.size(), 0u);
}

}  // namespace
