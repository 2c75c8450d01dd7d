/*
 * Copies written files into the browser's persistent storage in the browser build, without waiting
 * for the result; elsewhere the call does nothing.
 */
#include "kit/utils/ofstorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

constexpr char kRefused[] =
    "veltrane: storage: the browser refused to keep the settings; they last until the page "
    "closes";

}  // namespace
#endif

void ofStoreWrittenFiles() {
#ifdef __EMSCRIPTEN__
  // Passing false to syncfs stores memory to the browser; true would load the other way.
  EM_ASM(
      {
        const refused = UTF8ToString($0);
        FS.syncfs(
            false, function(error) {
              if (error)
                err(refused);
            });
      },
      kRefused);
#endif
}
