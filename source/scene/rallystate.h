#pragma once

#include <vector>

#include "kit/of.h"

// What an onlooker may read of a running rally, in world units (metres, y up,
// net at x = 0). Rally controllers implement it and hand it out through
// Scene::GetRallyState; the autoplay bot steers by it. Reading never changes
// the game.
//
//   const RallyState* rally = scene.GetRallyState();
//   if (rally && rally->HasBall() && rally->BallPosition().x < 0) ...
class RallyState {
 public:
  virtual ~RallyState() = default;

  // Whether a ball is in play; the ball readings mean nothing without one.
  virtual bool HasBall() const = 0;
  virtual ofVec2f BallPosition() const = 0;
  virtual ofVec2f BallVelocity() const = 0;
  // Centre of the racket the player steers with LEFT and RIGHT.
  virtual ofVec2f RacketPosition() const = 0;
  // Which half of the court is the player's.
  virtual bool PlayerOnLeft() const = 0;
  // Gravity acting on the ball (m/s^2); rules may bend it.
  virtual ofVec2f Gravity() const = 0;
  // Centre of the opponent's racket; the origin where a scene has no opponent.
  virtual ofVec2f OpponentPosition() const { return ofVec2f(); }
  // Whether a mirror image of the ball is drawn at (-x, y).
  virtual bool BallMirrored() const { return false; }

  struct BallSighting {
    ofVec2f position;
    ofVec2f velocity;
  };
  // Every ball in play, for scenes that play with many at once; by default
  // the one ball of HasBall, BallPosition and BallVelocity.
  virtual std::vector<BallSighting> Balls() const {
    if (!HasBall())
      return {};
    return {{BallPosition(), BallVelocity()}};
  }
};
