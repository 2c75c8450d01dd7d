/*
 * Mounts a 256 KiB tmpfs, fills it and shrinks the filler to leave the wanted room; the destructor
 * unmounts only what was mounted.
 */
#include "robustness/smalldisk.h"

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

SmallDisk::SmallDisk(fs::path disk, std::uintmax_t room) : folder(std::move(disk)) {
  fs::create_directories(folder);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
    why = std::string("cannot mount a tmpfs here (") + std::strerror(errno) +
          "): the full-disk cases need the right to";
    return;
  }
  mounted = true;
  // Filled until the disk says no more, then the room given back.
  const fs::path filler = folder / "filler";
  {
    // This scope closes the stream before the file is measured and cut.
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), std::streamsize(block.size())))
      out.flush();
  }
  // The min stops the unsigned subtraction wrapping: a room larger than the filler just empties
  // it.
  fs::resize_file(filler, fs::file_size(filler) - std::min(fs::file_size(filler), room));
}

SmallDisk::~SmallDisk() {
  if (mounted)
    umount2(folder.c_str(), MNT_DETACH);
}
