/*
 * Holds one process-wide flag: both reporting functions raise it, and ofTakeOutputFailure reads
 * and clears it in one call.
 */
#include "kit/utils/ofoutputfailure.h"

#include "kit/utils/oflog.h"

namespace {

bool& outputFailed() {
  static bool failed = false;
  return failed;
}

}  // namespace

void ofReportOutputFailure(const std::string& line) {
  ofLogLine("app", line);
  ofNoteOutputFailure();
}

void ofNoteOutputFailure() {
  outputFailed() = true;
}

bool ofTakeOutputFailure() {
  const bool failed = outputFailed();
  outputFailed() = false;
  return failed;
}
