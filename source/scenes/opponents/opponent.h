#pragma once
#include <functional>
#include <string>

#include "kit/of.h"

class Dialogue;
class OpponentSounds;
class Scene3Model;

// One opponent of the ten opponents match and the rule of the rally it bends.
// The match (Scene3Controller) runs the same frame for every opponent and
// asks the current opponent at each step where a rule can differ; this base
// answers as an ordinary opponent would. The ten live in the Roster.
//
//   const Opponent& rule = roster[model.opponent];
//   rule.Move(model);
//   if (rule.Hits(model)) ...
class Opponent {
 public:
  // What the script calls while this opponent plays.
  struct Turn {
    std::function<void()> start;        // this opponent serves
    std::function<void()> next_music;   // the music of the opponent after it
    std::function<void()> serve_again;  // a new rally without a new boast
  };

  virtual ~Opponent();

  // Its line in the script.
  virtual std::string Boast() const = 0;
  // Its part of the script: the boast typed at "right", the start, the wait
  // for the point, the next opponent's music, then the text cleared and two
  // seconds before the next boast.
  virtual void QueueTurn(Dialogue& script, const Turn& turn) const;

  // Whether bounces on its half count from its serve on, before any hit.
  virtual bool BallLiveAtStart() const { return false; }
  // Its own step of the start callback, before the match flags are set.
  virtual void Start(Scene3Model& model) const;
  // Counted bounces on its half that win the point.
  virtual int PointThreshold() const { return 2; }
  // How quickly its racket eases toward its target.
  virtual float SmoothFactor(const Scene3Model& model) const;
  // Steers its racket's target, once a frame after the player's input.
  virtual void Move(Scene3Model& model) const = 0;
  // Whether its racket may hit this frame.
  virtual bool Hits(const Scene3Model& model) const;
  virtual ofVec2f HitDirection() const;
  // How likely either racket connects on one frame with the ball in reach.
  virtual float HitChance() const;
  // After a hit by either racket has set the ball's velocity.
  virtual void OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds& sounds) const;
  // The ball touched the court (inside the physics step: no bodies change).
  virtual void OnCourtContact(Scene3Model& model, OpponentSounds& sounds) const;
  // The counted bounces reached PointThreshold: by default the point.
  virtual void OnPointBounce(Scene3Model& model) const;
  // A new ball has just been served.
  virtual void OnServe(Scene3Model& model) const;
  // Whether a serve brings its racket back to the far end of its half.
  virtual bool ReturnsToFarEndAtServe(const Scene3Model& model) const;
  // Whether the decoy balls stay on court while it plays.
  virtual bool KeepsDecoys() const { return false; }
  // Whether the ball leaves a trail while it plays.
  virtual bool KeepsTrail() const { return false; }
  // The last rule step of every frame.
  virtual void EndFrame(Scene3Model& model) const;

 protected:
  // The rest of the point, between the points counter and "point".
  virtual void AfterPoint(Scene3Model& model) const;

  // An ordinary opponent: chases a ball on its half, wanders otherwise.
  static void ChaseOrWander(Scene3Model& model);
  // Stays just ahead of a ball on its half, roams the half by noise otherwise.
  static void TrackBall(Scene3Model& model);
  // x of the serve, 0.377 of the way from the net to the far wall.
  static float ServeX();
  // A particle thrown from `position` with the given velocity and a random
  // angle and spin.
  static void Throw(Scene3Model& model, ofVec2f position, ofVec2f velocity);
};
