#pragma once
#include <box2d/box2d.h>

#include "kit/of.h"
#include "rally/court.h"
#include "rally/courtworld.h"
#include "scene/controller.h"
#include "scene/rallystate.h"

// The plumbing every rally scene's controller shares: it builds the court of its kind into
// the court world, makes and destroys balls there, listens to the world's contacts and
// reads the one ball in play for onlookers.
//
//   void MatchController::Setup() {
//     CreateBorder();
//     CreateCourt();
//     CreateNet();
//     CreateBall(serve_position, ofVec2f(), 0, 0);
//   }
class RallyController : public Controller, public b2ContactListener, public RallyState {
 public:
  RallyController(SceneHost& app, CourtWorld& court_world, Court::Kind kind);

  bool HasBall() const override;
  ofVec2f BallPosition() const override;
  ofVec2f BallVelocity() const override;

 protected:
  void CreateBorder();
  void CreateCourt();
  void CreateNet();
  // Puts the new ball into court_world.ball.
  virtual void CreateBall(ofVec2f position, ofVec2f velocity, float angle, float spin);
  // The caller forgets the pointer.
  void DestroyBall(b2Body* body);

 private:
  CourtWorld& court_world;
  Court::Kind kind;
};
