/*
 * Anchors the virtual destructor, so deletion through View reaches the derived class.
 */
#include "scene/view.h"

View::~View() = default;
