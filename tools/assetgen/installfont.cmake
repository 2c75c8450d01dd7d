# cmake -DSOURCE_DIR=<repo> -DDATA_DIR=<data> -P installfont.cmake
# Copies the game's face, Ubuntu Mono (fetched by scripts/install-deps), and its licence into
# the data folder as UbuntuMono-R.ttf; without it, DejaVu Sans Mono stands in under that name.
set(package ${SOURCE_DIR}/.deps/node_modules/@expo-google-fonts/ubuntu-mono)
set(font ${package}/400Regular/UbuntuMono_400Regular.ttf)
set(licence ${package}/LICENSE_FONT)
if(NOT EXISTS ${font})
  message(NOTICE "game_data: Ubuntu Mono is not installed (run scripts/install-deps); using DejaVu Sans Mono")
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf)
  set(licence /usr/share/doc/fonts-dejavu-core/copyright)
endif()
file(MAKE_DIRECTORY ${DATA_DIR})
file(COPY_FILE ${font} ${DATA_DIR}/UbuntuMono-R.ttf ONLY_IF_DIFFERENT)
if(EXISTS ${licence})
  file(COPY_FILE ${licence} ${DATA_DIR}/UbuntuMono-R.LICENCE.txt ONLY_IF_DIFFERENT)
endif()
