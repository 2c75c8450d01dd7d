#pragma once
// Finds an installed face by its family and style through fontconfig, wherever the system
// keeps its fonts. Only the face asked for is found, never a look-alike that fontconfig
// would put in its place, so that what is drawn with it is the same on every machine.
//
//   std::string file = ofFindFontFile("DejaVu Sans Mono", "Book");   // "" when not installed

#include <string>

std::string ofFindFontFile(const std::string& family, const std::string& style);
