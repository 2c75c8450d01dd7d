/*
 * Gives a model a defined mouse position before any mouse event.
 */
#include "scene/model.h"

#include "parameters/constants.h"

Model::Model() : mouse_position(0, court_height) {}

Model::~Model() = default;
