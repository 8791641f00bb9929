# A game kept after frame F and played on by a new process gives, at every frame after F,
# the hash the uninterrupted replay gives; a file that is no kept game is refused with
# the reason instead of being played.
# cmake -DTOOL=<zumbo_demo> -DDEMO=<demo> -DFRAME=<F> -DKEPT=<file> -P Resumed.cmake
function(run what)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${what}_rc ${rc} PARENT_SCOPE)
  set(${what}_out "${out}" PARENT_SCOPE)
  set(${what}_err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE ${KEPT})
run(whole play ${DEMO} every 1 save ${FRAME} ${KEPT})
if(NOT whole_rc EQUAL 0 OR NOT EXISTS ${KEPT})
  message(FATAL_ERROR "the replay did not keep the game after frame ${FRAME}: ${whole_err}")
endif()
run(resumed resume ${DEMO} ${FRAME} ${KEPT} every 1)
if(NOT resumed_rc EQUAL 0)
  message(FATAL_ERROR "the kept game did not play on: ${resumed_err}")
endif()

# The uninterrupted replay's lines after frame F ("every 1" and "ended N" stay).
string(REPLACE "\n" ";" whole_lines "${whole_out}")
set(expected "")
foreach(line IN LISTS whole_lines)
  if(line MATCHES "^([0-9]+) " AND CMAKE_MATCH_1 LESS_EQUAL ${FRAME})
    continue()
  endif()
  string(APPEND expected "${line}\n")
endforeach()
string(REGEX REPLACE "\n+$" "\n" expected "${expected}")
string(REGEX REPLACE "\n+$" "\n" resumed_out "${resumed_out}")
if(NOT resumed_out STREQUAL expected)
  file(WRITE ${KEPT}.expected "${expected}")
  file(WRITE ${KEPT}.resumed "${resumed_out}")
  message(FATAL_ERROR "the resumed game's hashes differ from the uninterrupted replay's after frame ${FRAME}: "
                      "compare ${KEPT}.expected and ${KEPT}.resumed")
endif()
string(REGEX MATCHALL "\n[0-9]+ " checkpoints "\n${resumed_out}")
list(LENGTH checkpoints count)
message("${count} frames after ${FRAME} as in the uninterrupted replay")

# Another file in its place (the demo itself) is refused, with the reason.
run(foreign resume ${DEMO} ${FRAME} ${DEMO})
if(foreign_rc EQUAL 0 OR NOT foreign_err MATCHES "not a kept game")
  message(FATAL_ERROR "a file that is no kept game was not refused with its reason: ${foreign_rc} ${foreign_err}")
endif()
