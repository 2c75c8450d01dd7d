#include "support/gameface.h"

#include <fstream>
#include <iterator>

bool HasTheGamesFace(const std::string& data_folder) {
  std::ifstream in(data_folder + "/UbuntuMono-R.ttf", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The face's PostScript name, as its name table holds it (UTF-16, big-endian).
  const std::string name("\0U\0b\0u\0n\0t\0u\0M\0o\0n\0o", 20);
  return bytes.find(name) != std::string::npos;
}
