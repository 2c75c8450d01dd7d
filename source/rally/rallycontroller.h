#pragma once
#include <box2d/box2d.h>

#include "kit/of.h"
#include "rally/court.h"
#include "rally/courtworld.h"
#include "scene/controller.h"
#include "scene/rallystate.h"

// The plumbing every rally scene's controller shares: it builds the court of its kind into
// the court world, makes and destroys balls there, steers the player's racket, takes a ball
// out on Delete, listens to the world's contacts and reads the one ball in play for
// onlookers.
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
  // The player on the left half, the ball under the gravity the sliders set: as in every
  // rally but the first match's.
  bool PlayerOnLeft() const override;
  ofVec2f Gravity() const override;

 protected:
  void CreateBorder();
  void CreateCourt();
  void CreateNet();
  // Puts the new ball into court_world.ball.
  virtual void CreateBall(ofVec2f position, ofVec2f velocity, float angle, float spin);
  // The caller forgets the pointer.
  void DestroyBall(b2Body* body);
  // One frame of the player's steering on the left half, `step` a frame while an arrow is
  // held: LEFT back to the end of the court, RIGHT up to the net and clear of it.
  void SteerPlayer(ofVec2f& target, float step) const;
  // Delete, pressed this frame, takes `ball` out of play and forgets it (the scene brings
  // the next); returns whether it did.
  bool TakeOutOnDelete(b2Body*& ball);

 private:
  CourtWorld& court_world;
  Court::Kind kind;
};
