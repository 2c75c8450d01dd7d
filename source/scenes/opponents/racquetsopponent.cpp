/*
 * Moves like an ordinary opponent and, after each hit of its own, adds scattered copies of the
 * ball to model.extra_balls, where they stay until the controller removes them.
 */
#include "scenes/opponents/racquetsopponent.h"

#include "rally/ballfactory.h"
#include "scenes/opponents/scene3model.h"
#include "utilities/utilities.h"

std::string RacquetsOpponent::Boast() const {
  return "I have many racquets, \nI will surely win this match!";
}

void RacquetsOpponent::Move(Scene3Model& model) const {
  ChaseOrWander(model);
}

void RacquetsOpponent::OnHit(Scene3Model& model, bool opponent_racket, OpponentSounds&) const {
  if (!opponent_racket)
    return;
  // RacketCollide has already returned if there is no ball, and it runs before the physics step,
  // so new bodies can be created here.
  const b2Body& ball = *model.ball;
  for (int i = 0; i < kDecoysPerHit; ++i) {
    const float dx = 0.1f * ofRandomf();
    const float dy = 0.1f * ofRandomf();
    const float vx = 3 * ofRandomf();
    const float vy = 0.25f * ofRandomf();
    const ofVec2f position = OpenFrameworksVector(ball.GetPosition()) + ofVec2f(dx, dy);
    const ofVec2f velocity = OpenFrameworksVector(ball.GetLinearVelocity()) + ofVec2f(vx, vy);
    model.extra_balls.push_back(BallFactory::Create(model.world, position, velocity,
                                                    ball.GetAngle(), ball.GetAngularVelocity()));
  }
}
