# cmake -DSOURCE_DIR=<repo> -DDATA_DIR=<data> [-DFC_MATCH=<fc-match>] -P installfont.cmake
# Puts the game's own face, Ubuntu Mono (fetched by scripts/install-deps), into the data
# folder as UbuntuMono-R.ttf with its licence. DejaVu Sans Mono, the bitmap text's face, is
# the system's (fonts-dejavu-core), found through fontconfig when the game runs; where Ubuntu
# Mono is missing a copy of it stands in, so that a build without scripts/install-deps still
# draws its dialogue (scripts/package refuses such a build).
set(package ${SOURCE_DIR}/.deps/node_modules/@expo-google-fonts/ubuntu-mono)
set(font ${package}/400Regular/UbuntuMono_400Regular.ttf)
set(licence ${package}/LICENSE_FONT)

set(dejavu "")
if(FC_MATCH)
  execute_process(COMMAND ${FC_MATCH} -f "%{family[0]}|%{style[0]}|%{file}" "DejaVu Sans Mono:style=Book"
                  OUTPUT_VARIABLE match RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND match MATCHES "^DejaVu Sans Mono\\|Book\\|(.+)$")
    set(dejavu ${CMAKE_MATCH_1})
  endif()
endif()
# Debian's licence file for the DejaVu faces, else one shipped beside the face.
get_filename_component(dejavu_folder "${dejavu}" DIRECTORY)
set(dejavu_licence "")
foreach(candidate /usr/share/doc/fonts-dejavu-core/copyright ${dejavu_folder}/LICENSE ${dejavu_folder}/LICENSE.txt)
  if(EXISTS ${candidate} AND NOT dejavu_licence)
    set(dejavu_licence ${candidate})
  endif()
endforeach()

file(MAKE_DIRECTORY ${DATA_DIR})
# A build folder made before the system's DejaVu was used keeps no copy of it.
file(REMOVE ${DATA_DIR}/DejaVuSansMono.ttf ${DATA_DIR}/DejaVuSansMono.LICENCE.txt)

if(NOT EXISTS ${font})
  if(NOT dejavu)
    message(WARNING "game_data: neither Ubuntu Mono (run scripts/install-deps) nor DejaVu Sans Mono is there; "
                    "dialogue text will not be drawn")
    return()
  endif()
  message(NOTICE "game_data: Ubuntu Mono is not installed (run scripts/install-deps); using DejaVu Sans Mono")
  set(font ${dejavu})
  set(licence ${dejavu_licence})
endif()
file(COPY_FILE ${font} ${DATA_DIR}/UbuntuMono-R.ttf ONLY_IF_DIFFERENT)
if(EXISTS ${licence})
  file(COPY_FILE ${licence} ${DATA_DIR}/UbuntuMono-R.LICENCE.txt ONLY_IF_DIFFERENT)
endif()
