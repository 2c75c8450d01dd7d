/*
 * Copies the process-wide state when built and writes it back when destroyed. KeepParameters fills
 * two lists together: functions that set each value again, and the parameters to mark fresh once
 * all values are set.
 */
#include "support/stateguard.h"

#include <random>

#include "kit/utils/ofclock.h"
#include "kit/utils/ofdatapath.h"
#include "kit/utils/ofnoise.h"
#include "kit/utils/ofrandom.h"
#include "parameters/parameter.h"

StateGuard::StateGuard()
    : fixed_clock(ofClockIsFixed()),
      paused_clock(ofClockIsPaused()),
      game_random(ofRandomGetState()),
      drawing_random(ofDrawingRandom().getState()),
      data_root(ofGetDataPathRoot()) {
  // One call for each value type, since the parameters are listed by type: a parameter of a type
  // not named here is not kept.
  KeepParameters<int>();
  KeepParameters<float>();
  KeepParameters<ofVec2f>();
  KeepParameters<b2Vec2>();
  KeepParameters<std::string>();
  KeepParameters<ofMatrix4x4>();
}

StateGuard::StateGuard(const std::string& data_root) : StateGuard() {
  // The delegated constructor has already recorded the old folder. Here data_root is the argument,
  // which hides the member of that name.
  ofSetDataPathRoot(data_root);
}

StateGuard::~StateGuard() {
  for (const std::function<void()>& restore : parameter_values) {
    restore();
  }
  for (Dependent* parameter : parameters) {
    parameter->SetStale(false);
  }
  ofSetDataPathRoot(data_root);
  ofSeedNoise(std::mt19937::default_seed);
  ofDrawingRandom().setState(drawing_random);
  ofRandomSetState(game_random);
  ofClockSetPaused(paused_clock);
  ofClockSetFixed(fixed_clock);
}

template <typename T>
void StateGuard::KeepParameters() {
  // The pointers are used again in the destructor, so a parameter listed now must outlive the
  // guard.
  for (Parameter<T>* parameter : Parameter<T>::GetParameters()) {
    const T value = *parameter;
    parameter_values.push_back([parameter, value] { parameter->Set(value); });
    parameters.push_back(parameter);
  }
}
