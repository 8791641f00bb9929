# Helpers shared by every CMakeLists of the project.

set(ZUMBO_WARNINGS -Wall -Wextra)

# zumbo_library(<target> FOLDERS <folders...> [EXCLUDE files...] [DEPS libs...]): a static
# library from the .cpp files of the given folders (not their subfolders), with the
# repository root on the include path. The engine a library needs is `zumbo_engine`:
# the executable that links it chooses the backend (zumbo_backend).
function(zumbo_library target)
  cmake_parse_arguments(A "" "" "FOLDERS;DEPS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(folder ${A_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(ex ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${ZUMBO_WARNINGS})
  target_link_libraries(${target} PUBLIC ${A_DEPS})
  set_property(GLOBAL APPEND PROPERTY ZUMBO_GAME_LIBS ${target})
endfunction()

# zumbo_backend(<target> <sdl|headless>): the engine build an executable runs on; every
# game library it links reaches the engine through this choice.
function(zumbo_backend target backend)
  set_target_properties(${target} PROPERTIES ZUMBO_BACKEND ${backend})
  target_link_libraries(${target} PRIVATE zumbo_engine_${backend})
endfunction()

# The game folder whose data the tests read: this build's own, or (for a sanitizer build
# that skips the forge) the main build's, with -DZUMBO_TEST_DATA_DIR=<main build folder>.
set(ZUMBO_TEST_DATA_DIR ${ZUMBO_GAME_DIR} CACHE PATH "game folder holding the data the tests read")

# zumbo_test(<name> SOURCES ... LIBS ... [BACKEND sdl|headless] [LABELS ...] [ENV ...]): a
# GoogleTest executable registered with CTest, over the given engine backend if any.
# Tests run with the build folder's data beside them through ZUMBO_TEST_GAME_DIR (the
# folder the forge writes into).
function(zumbo_test name)
  cmake_parse_arguments(T "" "TIMEOUT;BACKEND" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${ZUMBO_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    ZUMBO_TEST_GAME_DIR="${ZUMBO_TEST_DATA_DIR}"
    ZUMBO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  if(T_BACKEND)
    zumbo_backend(${name} ${T_BACKEND})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # A player's own folder of the tests' own, so that no test ever writes into the real one.
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}"
                       ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home;${T_ENV}")
endfunction()

# zumbo_forge_step(<tool> [DEPENDS files...] [AFTER tools...] [ARGS ...]): runs a forge tool at
# build time; it writes its part of the data folder into the game folder (its first argument).
# AFTER names other forge tools whose output it reads.
function(zumbo_forge_step tool)
  cmake_parse_arguments(F "" "" "DEPENDS;AFTER;ARGS" ${ARGN})
  set(stamp ${ZUMBO_GAME_DIR}/data/.forged_${tool})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${tool} ${ZUMBO_GAME_DIR} ${F_ARGS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool} ${F_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Forging data: ${tool}"
    VERBATIM)
  add_custom_target(${tool}_forged DEPENDS ${stamp})
  foreach(other ${F_AFTER})
    add_dependencies(${tool}_forged ${other}_forged)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZUMBO_FORGE_TARGETS ${tool}_forged)
endfunction()

# zumbo_forge_test(<name> TOOLS <forge tools...> SOURCES ... [the rest as for zumbo_test]): a
# test that runs forge tools. Each tool forge_<kind> reaches it as FORGE_<KIND>_TOOL (the
# program's path) and is built before it; where this build forges the data, the tool has
# written its part of the game folder before the test is built.
function(zumbo_forge_test name)
  list(FIND ARGN SOURCES sources_at)
  list(GET ARGN 0 first)
  if(NOT first STREQUAL "TOOLS" OR sources_at LESS 2)
    message(FATAL_ERROR "zumbo_forge_test(${name}): TOOLS <tools...> SOURCES <sources...> ...")
  endif()
  math(EXPR tool_count "${sources_at} - 1")
  list(SUBLIST ARGN 1 ${tool_count} tools)
  list(SUBLIST ARGN ${sources_at} -1 test_args)
  zumbo_test(${name} ${test_args})
  foreach(tool ${tools})
    string(REGEX REPLACE "^forge_" "" kind ${tool})
    string(TOUPPER ${kind} kind)
    target_compile_definitions(${name} PRIVATE FORGE_${kind}_TOOL="$<TARGET_FILE:${tool}>")
    add_dependencies(${name} ${tool})
    if(ZUMBO_BUILD_DATA)
      add_dependencies(${name} ${tool}_forged)
    endif()
  endforeach()
endfunction()

# Where the end-to-end runs leave their screenshots.
set(ZUMBO_SHOTS ${CMAKE_BINARY_DIR}/screenshots)

# zumbo_e2e(<name> <script> <timeout> <arguments...>): one script of the calling folder run
# with these arguments against the built game, alone on the X server (it takes screenshots
# of the whole screen); exit status 77 says it could not run here.
function(zumbo_e2e name script timeout)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS "e2e;xvfb" TIMEOUT ${timeout} SKIP_RETURN_CODE 77
                       RUN_SERIAL TRUE)
endfunction()
