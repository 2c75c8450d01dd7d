#include "kit/app/ofcoreevents.h"

ofCoreEvents& ofEvents() {
  static ofCoreEvents events;
  return events;
}
