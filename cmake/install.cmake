# The install tree, relocatable: the game finds ../share/veltrane beside its own folder.
#   bin/veltrane
#   share/veltrane/                       pictures, sounds, the font and its licence
#   share/applications/veltrane.desktop
#   share/icons/hicolor/SIZExSIZE/apps/veltrane.png
#   share/metainfo/org.veltrane.Veltrane.metainfo.xml
#   share/man/man6/veltrane.6.gz
#   share/doc/veltrane/                   README.md, LICENSE, copyright, changelog.gz
# Two components, one for each Debian package scripts/package makes: "program" and "data"
# (everything under share/veltrane).
include(GNUInstallDirs)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(data_dir ${PROJECT_BINARY_DIR}/data)

install(TARGETS veltrane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(DIRECTORY ${data_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/veltrane COMPONENT data)
install(FILES ${packaging}/veltrane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES ${packaging}/org.veltrane.Veltrane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
foreach(size 32 64 128 256)
  install(FILES ${data_dir}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME veltrane.png
          COMPONENT program)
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
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${packaging}/copyright
              ${changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
