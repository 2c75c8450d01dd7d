#include "kit/utils/ofstorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

void ofStoreWrittenFiles() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    FS.syncfs(false, function(error) {
      if (error) {
        err("veltrane: storage: the browser refused to keep the settings; they last until the " +
            "page closes");
      }
    });
  });
#endif
}
