/*
 * Logs a failed output and raises one flag in the shared app state, which stays up until
 * ofTakeOutputFailure() clears it.
 */
#include "kit/app/ofoutputfailure.h"

#include "kit/app/ofappstate.h"
#include "kit/utils/oflog.h"

void ofReportOutputFailure(const std::string& line) {
  ofLogLine("app", line);
  ofNoteOutputFailure();
}

void ofNoteOutputFailure() {
  ofGetAppState().outputFailed = true;
}

bool ofTakeOutputFailure() {
  ofAppState& state = ofGetAppState();
  const bool failed = state.outputFailed;
  state.outputFailed = false;
  return failed;
}
