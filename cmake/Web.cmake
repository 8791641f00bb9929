# The browser build (emcmake cmake): the game over the web backend as game.js and
# game.wasm. Its Ogg and JPEG decoders come from Debian's libogg, libvorbis and
# libjpeg-turbo sources, compiled for wasm by scripts/web_libs.sh into ZUMBO_WEB_DEPS. Beside it only the demo replay
# (tools/demo), for the browser tests; the native build makes the data and runs every
# other test, and scripts/web.sh puts the page together.
set(ZUMBO_WEB_DEPS "" CACHE PATH "folder holding the wasm libogg and libvorbis (scripts/web_libs.sh)")
if(NOT EXISTS ${ZUMBO_WEB_DEPS}/lib/libvorbisfile.a OR NOT EXISTS ${ZUMBO_WEB_DEPS}/lib/libjpeg.a)
  message(FATAL_ERROR "no wasm libvorbisfile or libjpeg in ZUMBO_WEB_DEPS='${ZUMBO_WEB_DEPS}': run scripts/web_libs.sh")
endif()

# The names the game's libraries link on the desktop, for what the browser has instead.
add_library(PkgConfig::VORBISFILE INTERFACE IMPORTED)
set_target_properties(PkgConfig::VORBISFILE PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${ZUMBO_WEB_DEPS}/include
  INTERFACE_LINK_LIBRARIES "${ZUMBO_WEB_DEPS}/lib/libvorbisfile.a;${ZUMBO_WEB_DEPS}/lib/libvorbis.a;${ZUMBO_WEB_DEPS}/lib/libogg.a")
add_library(Threads::Threads INTERFACE IMPORTED)
# The JPEG decoder of the engine's picture reading (no SDL_image in the browser).
add_library(ZumboWeb::Jpeg INTERFACE IMPORTED)
set_target_properties(ZumboWeb::Jpeg PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${ZUMBO_WEB_DEPS}/include
  INTERFACE_LINK_LIBRARIES ${ZUMBO_WEB_DEPS}/lib/libjpeg.a)

# The game catches its own exceptions (a missing high-score file is one): they are kept.
add_compile_options(-O2 -sDISABLE_EXCEPTION_CATCHING=0)

# What every program of the browser build links with: its exceptions kept, memory that
# grows as needed, and a runtime that ends with main (so the page learns of the end).
set(ZUMBO_WEB_LINK -O2 -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# The game: screens that wait yield to the browser (ASYNCIFY: the flip, the pauses and
# the message box sleep, the stack is kept); the page starts main once the data is in
# the file system; the player's files live in IndexedDB (IDBFS).
function(zumbo_web_program target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME game SUFFIX ".js")
  target_link_options(${target} PRIVATE ${ZUMBO_WEB_LINK}
    -sASYNCIFY
    "-sASYNCIFY_IMPORTS=['web_wait_frame','web_wait_data','web_message_box','emscripten_sleep']"
    -sINITIAL_MEMORY=33554432
    -sTOTAL_STACK=1048576
    -sINVOKE_RUN=0
    -sFORCE_FILESYSTEM=1
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=1
    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','ENV','IDBFS']"
    -lidbfs.js)
endfunction()

# A command-line program of the browser build run by node, with the real file system and
# environment (the demo replay).
function(zumbo_node_program target)
  target_link_options(${target} PRIVATE ${ZUMBO_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1
    --pre-js ${CMAKE_SOURCE_DIR}/cmake/node_environment.js)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()

# A command-line program of the browser build run in a page: the page lays out its files
# and calls main (no screen, so no waiting).
function(zumbo_web_tool target)
  target_link_options(${target} PRIVATE ${ZUMBO_WEB_LINK} -sENVIRONMENT=web -sINVOKE_RUN=0 -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','ENV']")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
