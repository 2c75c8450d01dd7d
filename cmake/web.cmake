# The browser build's libraries, built by scripts/web from Debian's sources into
# VELTRANE_WEB_PREFIX, under the names the desktop build finds them by. OpenAL, GL and the
# page's glue are emscripten's own; there is no X11, ALSA or fontconfig in a page.
set(VELTRANE_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the libraries")
list(APPEND CMAKE_FIND_ROOT_PATH ${VELTRANE_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${VELTRANE_WEB_PREFIX})
# Emscripten's own SDL2 package would pull in its download-only port: ours is named.
find_package(SDL2 REQUIRED CONFIG PATHS ${VELTRANE_WEB_PREFIX}/lib/cmake/SDL2 NO_DEFAULT_PATH)
find_package(box2d REQUIRED CONFIG PATHS ${VELTRANE_WEB_PREFIX}/lib/cmake/box2d NO_DEFAULT_PATH)

# web_library(NAME LIBRARY...): an imported target NAME linking the prefix's LIBRARY files.
function(web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(library IN LISTS ARGN)
    list(APPEND files ${VELTRANE_WEB_PREFIX}/lib/${library})
  endforeach()
  target_link_libraries(${name} INTERFACE ${files})
  target_include_directories(${name} INTERFACE ${VELTRANE_WEB_PREFIX}/include)
endfunction()
web_library(PkgConfig::SNDFILE libsndfile.a libvorbisenc.a libvorbis.a libFLAC.a libopus.a
  libogg.a)
web_library(PkgConfig::VORBISFILE libvorbisfile.a libvorbis.a libogg.a)
web_library(PkgConfig::SPNG libspng.a libz.a)
web_library(PkgConfig::FREETYPE libfreetype.a libz.a)
target_include_directories(PkgConfig::FREETYPE INTERFACE ${VELTRANE_WEB_PREFIX}/include/freetype2)
web_library(PkgConfig::TINYXML2 libtinyxml2.a)
web_library(PkgConfig::GLU libglutess.a)
web_library(PkgConfig::OPENAL)
target_link_libraries(PkgConfig::OPENAL INTERFACE -lopenal)
target_compile_definitions(PkgConfig::OPENAL INTERFACE AL_APIENTRY= ALC_APIENTRY=)
add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
foreach(desktop_only X11::X11 PkgConfig::ALSA PkgConfig::FONTCONFIG)
  add_library(${desktop_only} INTERFACE IMPORTED GLOBAL)
endforeach()

# Exceptions on: without them a throw aborts the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
