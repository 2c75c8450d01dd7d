# Run by CPack while it stages the Debian package: Debian keeps games' commands in
# /usr/games, so the package has one there, a link to bin/veltrane.
set(games "$ENV{DESTDIR}${CPACK_PACKAGING_INSTALL_PREFIX}/games")
file(MAKE_DIRECTORY ${games})
file(CREATE_LINK ../bin/veltrane ${games}/veltrane SYMBOLIC)
