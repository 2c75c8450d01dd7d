#pragma once
// Parameters are globals shared by every test in a program: each test starts from the
// defaults by making every parameter compute its formula again on its next read.

#include "parameters/constants.h"

template <typename T>
void MarkEveryParameterStale() {
  for (Parameter<T>* parameter : Parameter<T>::GetParameters()) {
    parameter->SetStale(true);
  }
}

inline void RestoreDefaults() {
  MarkEveryParameterStale<int>();
  MarkEveryParameterStale<float>();
  MarkEveryParameterStale<ofVec2f>();
  MarkEveryParameterStale<b2Vec2>();
  MarkEveryParameterStale<std::string>();
  MarkEveryParameterStale<ofMatrix4x4>();
}
