#include "kit/app/ofoutputfailure.h"

#include <iostream>

#include "kit/app/ofappstate.h"

void ofReportOutputFailure(const std::string& line) {
  std::cerr << line << '\n';
  ofNoteOutputFailure();
}

void ofNoteOutputFailure() { ofGetAppState().outputFailed = true; }

bool ofTakeOutputFailure() {
  ofAppState& state = ofGetAppState();
  const bool failed = state.outputFailed;
  state.outputFailed = false;
  return failed;
}
