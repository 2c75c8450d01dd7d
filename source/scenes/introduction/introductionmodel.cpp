/*
 * Gives the world its gravity before any square exists.
 */
#include "scenes/introduction/introductionmodel.h"

IntroductionModel::IntroductionModel() : world(IntroductionModel::gravity_vector) {}
