# The install tree (relocatable: the game finds ../share/veltrane beside its own folder) and
# the Debian package made from it by CPack:
#   bin/veltrane
#   share/veltrane/                       pictures, sounds, fonts and their licences
#   share/applications/veltrane.desktop
#   share/icons/hicolor/SIZExSIZE/apps/veltrane.png
#   share/metainfo/veltrane.metainfo.xml
#   share/man/man6/veltrane.6.gz
#   share/doc/veltrane/                   README.md, LICENSE, copyright, changelog.gz
include(GNUInstallDirs)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(data_dir ${PROJECT_BINARY_DIR}/data)

install(TARGETS veltrane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${data_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/veltrane)
install(FILES ${packaging}/veltrane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/veltrane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 64 128 256)
  install(FILES ${data_dir}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME veltrane.png)
endforeach()

# Debian wants manual pages and changelogs compressed, reproducibly (no name or time inside).
set(manual ${PROJECT_BINARY_DIR}/packaging/veltrane.6.gz)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${manual} ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND gzip -9nc ${packaging}/veltrane.6 > ${manual}
  COMMAND gzip -9nc ${packaging}/changelog > ${changelog}
  DEPENDS ${packaging}/veltrane.6 ${packaging}/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(packaging_files ALL DEPENDS ${manual} ${changelog})
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${packaging}/copyright
              ${changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrane)
set(CPACK_PACKAGE_VENDOR "The Veltrane developers")
set(CPACK_PACKAGE_CONTACT "The Veltrane developers <veltrane@veltrane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "short, quiet, single-player narrative tennis game")
set(CPACK_PACKAGE_DESCRIPTION
    "Ten scenes in a loop: an opening picture, a story card, a first match whose\n"
    "court turns upside down, a match against ten opponents who each bend one rule,\n"
    "a practice against a ball machine and a match in which every landing of the\n"
    "ball tells one line of a story about tree people. Tennis is seen from the side\n"
    "on a physics court. Text types itself out and the music cross-fades from one\n"
    "part of the game to the next.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_INSTALL_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debiangames.cmake)
include(CPack)
