/*
 * Swaps descriptor 2 itself, so output that bypasses stdio is silenced too, across the whole
 * process.
 */
#include "kit/sound/stderrsilencer.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

StderrSilencer::StderrSilencer() {
  if (std::getenv("ALSOFT_LOGLEVEL"))
    return;
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0)
    return;
  std::fflush(stderr);
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ >= 0)
    ::dup2(null, STDERR_FILENO);
  ::close(null);
}

StderrSilencer::~StderrSilencer() {
  if (saved_ < 0)
    return;
  // Text buffered while silenced has to drain into /dev/null before the descriptor is restored.
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}
