#pragma once
// Settings documents in XML.
#include "kit/xml/ofxxmlsettings.h"
