# The installed layout: `cmake --install build --prefix P` (and the package, which is made
# the same way under /usr) puts
#   P/games/zumborumble, P/games/zumborumble-editor    the game and the level editor
#   P/lib/zumborumble/zumbo_prove                      the editor's helper, looked for there
#   P/share/games/zumborumble/                         zumbo.ini and the forged data folder
#   P/share/applications, P/share/icons/hicolor,       menu entries, icons, AppStream
#   P/share/metainfo, P/share/man/man6                 metadata and manual pages
#   P/share/doc/zumborumble                            copyright and changelog
# The game finds its data from its own folder (../share/games/zumborumble) and keeps the
# player's files in the player's data folder, so nothing the build folder holds after a
# game was played there (al.raw, prefvol.raw, highscores.raw, sets/, data/fullscreen.stt)
# is installed, nor the forge's stamps.
if(NOT ZUMBO_BUILD_DATA)
  return()   # a build without the forge has nothing to install
endif()

set(ZUMBO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ZUMBO_INSTALL_DATA share/games/zumborumble)
set(ZUMBO_INSTALL_DOC share/doc/zumborumble)

# zumbo_install_program(<target> <folder> <name>): the program as <folder>/<name>, stripped
# when the install strips (cmake --install --strip, and the package).
function(zumbo_install_program target folder name)
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${folder} RENAME ${name})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment
                              --remove-section=.note \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/${name}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()

zumbo_install_program(zumbo games zumborumble)
zumbo_install_program(zumbo_editor games zumborumble-editor)
zumbo_install_program(zumbo_prove lib/zumborumble zumbo_prove)

install(FILES ${ZUMBO_GAME_DIR}/zumbo.ini DESTINATION ${ZUMBO_INSTALL_DATA})
install(DIRECTORY ${ZUMBO_GAME_DIR}/data DESTINATION ${ZUMBO_INSTALL_DATA}
        PATTERN .forged* EXCLUDE
        PATTERN fullscreen.stt EXCLUDE)
install(DIRECTORY ${ZUMBO_GAME_DIR}/icons/hicolor DESTINATION share/icons)

install(FILES ${ZUMBO_PACKAGING_DIR}/org.zumborumble.ZumboRumble.desktop
              ${ZUMBO_PACKAGING_DIR}/org.zumborumble.ZumboRumble.Editor.desktop
        DESTINATION share/applications)
install(FILES ${ZUMBO_PACKAGING_DIR}/org.zumborumble.ZumboRumble.metainfo.xml DESTINATION share/metainfo)
install(FILES ${ZUMBO_PACKAGING_DIR}/copyright DESTINATION ${ZUMBO_INSTALL_DOC})

# Manual pages and the changelog go in compressed, as Debian keeps them (gzip -n: no name
# or time in the header, so the same bytes every build).
set(compressed)
foreach(source zumborumble.6 zumborumble-editor.6 changelog)
  set(out ${CMAKE_BINARY_DIR}/packaging/${source}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${ZUMBO_PACKAGING_DIR}/${source} ${out}
    DEPENDS ${ZUMBO_PACKAGING_DIR}/${source}
    VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/zumborumble.6.gz ${CMAKE_BINARY_DIR}/packaging/zumborumble-editor.6.gz
        DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${ZUMBO_INSTALL_DOC})

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
