#pragma once
// Conversions between the platform's and the physics engine's vectors, and the small
// vector arithmetic the scenes share.
//
//   body->SetLinearVelocity(Box2dVector(0.5f * velocity));
//   ofVec2f ball = OpenFrameworksVector(body->GetPosition());
//   racket = Lerp(racket, target, player_move_smooth_factor);

#include <box2d/b2_math.h>

#include "kit/math/math.h"

b2Vec2 Box2dVector(const ofVec2f& vector);
ofVec2f OpenFrameworksVector(const b2Vec2& vector);

// (1 - t) a + t b with t clamped to [0, 1].
ofVec2f Lerp(const ofVec2f& a, const ofVec2f& b, float t);

ofVec2f operator*(float factor, const ofVec2f& vector);
