# The gate of tests that need real tools from outside the build (Wine, a
# browser, the packaging tools). SETTING names a cache variable that is ON,
# OFF or AUTO (empty means AUTO): AUTO runs the tests where FOUND (a variable
# holding TRUE or FALSE) says the tools are there; ON fails the configure
# without them, with the message NEEDS; OFF leaves them out. Left out, one test
# named PLACEHOLDER says why, and ctest lists it as skipped, so that a summary
# never hides them. RUN is set to TRUE when the tests are to be added.
#
#   nuperika_test_gate(SETTING VAR FOUND VAR LABEL "..." NEEDS "..." MISSING "..."
#                      PLACEHOLDER NAME RUN VAR)
function(nuperika_test_gate)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SETTING;FOUND;LABEL;NEEDS;MISSING;PLACEHOLDER;RUN" "")
  set(value "${${arg_SETTING}}")
  if(value STREQUAL "")
    set(value AUTO)
  endif()
  if(NOT value MATCHES "^(ON|OFF|AUTO)$")
    message(FATAL_ERROR "${arg_SETTING} is ON, OFF or AUTO, not '${value}'")
  endif()
  if(value STREQUAL "ON" AND NOT ${arg_FOUND})
    message(FATAL_ERROR "${arg_NEEDS}")
  endif()
  if(value STREQUAL "OFF")
    set(left_out "${arg_SETTING} is OFF")
  elseif(NOT ${arg_FOUND})
    set(left_out "${arg_MISSING}")
  endif()
  if(DEFINED left_out)
    message(STATUS "${arg_LABEL} left out: ${left_out}")
    add_test(NAME ${arg_PLACEHOLDER}
             COMMAND ${CMAKE_COMMAND} -E echo "${arg_LABEL} left out: ${left_out}")
    set_tests_properties(${arg_PLACEHOLDER} PROPERTIES SKIP_REGULAR_EXPRESSION "left out")
    set(${arg_RUN} FALSE PARENT_SCOPE)
  else()
    set(${arg_RUN} TRUE PARENT_SCOPE)
  endif()
endfunction()
