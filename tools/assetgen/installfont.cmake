# cmake -DSOURCE_DIR=<repo> -DDATA_DIR=<data> [-DFC_MATCH=<fc-match>] -P installfont.cmake
# Puts the faces the game draws with into the data folder, each with its licence, so that the
# game needs no system font path: the game's face, Ubuntu Mono (fetched by
# scripts/install-deps), as UbuntuMono-R.ttf, and DejaVu Sans Mono, the bitmap text's face
# and the stand-in for a font that fails, as DejaVuSansMono.ttf. DejaVu Sans Mono is found
# wherever fontconfig knows it; it also stands in for Ubuntu Mono when that is missing.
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
if(dejavu)
  file(COPY_FILE ${dejavu} ${DATA_DIR}/DejaVuSansMono.ttf ONLY_IF_DIFFERENT)
  if(dejavu_licence)
    file(COPY_FILE ${dejavu_licence} ${DATA_DIR}/DejaVuSansMono.LICENCE.txt ONLY_IF_DIFFERENT)
  endif()
else()
  message(WARNING "game_data: fontconfig finds no DejaVu Sans Mono (install fonts-dejavu-core); "
                  "bitmap text will use an installed copy if there is one at run time")
endif()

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
