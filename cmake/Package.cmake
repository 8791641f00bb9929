# The Debian package, made by CPack from the install rules (scripts/package.sh):
# build/zumborumble_<version>_<arch>.deb, installing under /usr. Its dependencies are
# worked out by dpkg-shlibdeps from the libraries the programs link.
set(ZUMBO_PACKAGE_MAINTAINER "ZumboRumble developers <dev@zumborumble.invalid>"
    CACHE STRING "the Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zumborumble)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZumboRumble developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZUMBO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Help button opens the help page with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "break-the-bricks arcade game on a tropical island")
# The summary becomes the first line; CPack indents each line below it and marks the
# empty one between paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Two monkeys on a wheel carry a plank over their heads and bat coconuts into
a wall of planks and crates. Bricks crack, break and explode, and drop fruit
and bonus capsules to catch with the bat: a longer or shorter bat, a gun bat,
slow, fast, heavy or floating balls, a freeze, an extra life.

32 levels on six islands, ten tunes, a high-score table, and a level editor
(zumborumble-editor) that plays a level through by itself to check that it
can be cleared. Play with the mouse, the keyboard or a gamepad.")

include(CPack)
