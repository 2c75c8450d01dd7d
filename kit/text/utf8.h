#pragma once
// Text arrives as UTF-8; a byte that does not start a valid sequence stands for itself
// (Latin-1), so plain 8-bit strings still show.
//
//   for (char32_t c : decodeUtf8("caf\xc3\xa9")) { ... }   // 'c' 'a' 'f' U+00E9

#include <string>

std::u32string decodeUtf8(const std::string& text);
