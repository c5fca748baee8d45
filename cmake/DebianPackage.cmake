# The Debian package, made by cpack from the install rules: tools/setup.sh package configures a
# Release build for /usr with the game in games/ and runs cpack. Its files are all under /usr;
# it has no maintainer scripts, so removing it never touches a player's saves or settings, and
# the desktop's caches (menu, icons, MIME types) are refreshed by their own packages' triggers.
set(MIRUTANA_DEB_MAINTAINER
  "Mirutana maintainers <maintainers@users.noreply.c-seed-78d764d3.example>"
  CACHE STRING "The Maintainer field of the Debian package (keep dist/changelog in step)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirutana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small town builder in isometric view")
set(CPACK_PACKAGE_DESCRIPTION [=[
A small single-player town builder. Place fields, huts, workshops and
markets on an isometric map, keep wood, stone, tools and food in stock,
and watch the town grow. Every economy tick the buildings produce and
consume goods and earn money; a building whose goods run short may
disappear, and one whose successor's goods are in stock may evolve into
it, opening new buildings. Goods can be bought and sold, and a town can
be saved and loaded again.

The game speaks Japanese and English and is played with the mouse.
A modder checks a content folder and saves with mirutana --check.]=])
# Built by us for Debian from our own sources: a native package, its version the project's.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MIRUTANA_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from the binary (dpkg-shlibdeps), and the Japanese font the texts are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Whatever the umask of the machine that builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
