/*
 * Turns UTF-8 bytes into code points in one forward pass, passing single bytes through where a
 * sequence is malformed or cut short.
 */
#include "kit/text/utf8.h"

namespace {

// Continuation bytes after a lead byte, 0 for a byte that cannot lead a sequence.
int continuationBytes(unsigned char lead) {
  // 0xc0 and 0xc1 could only begin overlong forms of ASCII.
  if (lead >= 0xc2 && lead < 0xe0) {
    return 1;
  }
  if (lead >= 0xe0 && lead < 0xf0) {
    return 2;
  }
  if (lead >= 0xf0 && lead < 0xf5) {
    return 3;
  }
  return 0;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = continuationBytes(lead);
    if (extra > 0 && i + extra < text.size()) {
      // The mask keeps the lead's payload: 0xc3 leaves 3, and 0xa9 then makes it 3 << 6 | 0x29 =
      // 0xe9.
      char32_t code = lead & (0x3f >> extra);
      bool valid = true;
      for (int k = 1; k <= extra && valid; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        valid = (next & 0xc0) == 0x80;
        code = (code << 6) | (next & 0x3f);
      }
      if (valid) {
        out.push_back(code);
        i += extra + 1;
        continue;
      }
    }
    out.push_back(lead);
    ++i;
  }
  return out;
}
