/*
 * Keeps the process's one set of run options, which each set replaces whole.
 */
#include "kit/app/ofrunoptions.h"

namespace {

ofRunOptions& options() {
  static ofRunOptions current;
  return current;
}

}  // namespace

void ofSetRunOptions(const ofRunOptions& runOptions) {
  options() = runOptions;
}

const ofRunOptions& ofGetRunOptions() {
  return options();
}
