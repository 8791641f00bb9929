# The compiler and linker flags a Debian package is built with (dpkg-buildflags), with
# every hardening feature on: fortified string and memory functions, stack protector,
# format checks, position-independent programs, full RELRO with immediate binding.
# The release build takes them, so the package's programs are built as a distribution
# builds them. A sanitizer or Debug build leaves them out: the sanitizers bring their
# own checks, and fortifying needs optimisation.
option(ZUMBO_HARDEN "build with dpkg-buildflags' hardening flags" ON)

function(zumbo_dpkg_flags var out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ZUMBO_DPKG_BUILDFLAGS} --get ${var}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${var} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(ZUMBO_HARDEN AND NOT ZUMBO_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(ZUMBO_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT ZUMBO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags not found (package dpkg-dev), or configure with -DZUMBO_HARDEN=OFF")
  endif()
  zumbo_dpkg_flags(CPPFLAGS cppflags)
  zumbo_dpkg_flags(CFLAGS cflags)
  zumbo_dpkg_flags(CXXFLAGS cxxflags)
  zumbo_dpkg_flags(LDFLAGS ldflags)
  add_compile_options(${cppflags} "$<$<COMPILE_LANGUAGE:C>:${cflags}>" "$<$<COMPILE_LANGUAGE:CXX>:${cxxflags}>")
  add_link_options(${ldflags})
  # Programs are position-independent (Debian's compiler makes them so by default; said
  # here so another compiler does too).
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  message(STATUS "Hardened build: ${cppflags} ${cxxflags} ${ldflags}")
endif()
