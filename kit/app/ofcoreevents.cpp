#include "kit/app/ofcoreevents.h"

ofCoreEvents& ofEvents() {
  // Never destroyed: a listener with static storage (a panel or a slider held by a static
  // object) still unregisters safely at exit, whatever order the statics go in.
  static ofCoreEvents* events = new ofCoreEvents;
  return *events;
}
