/*
 * Gives View an out-of-line destructor that does the default work.
 */
#include "app/view.h"

View::~View() = default;
