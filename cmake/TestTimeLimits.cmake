# Time limits for the tests that GoogleTest's discovery adds: each a few times
# what it takes, so that a fault that loops fails its tests within a minute
# rather than at the preset's 600 s. The seconds given are for the test
# preset's build on a machine busy with other work; the sanitizers' builds run
# ten to thirty times slower, so NUPERIKA_TEST_TIME_FACTOR scales every limit:
# empty, it is 10 when CMAKE_CXX_FLAGS asks for a sanitizer and 1 otherwise.
set(NUPERIKA_TEST_TIME_FACTOR "" CACHE STRING
    "What the tests' time limits are multiplied by; empty: 10 under a sanitizer, else 1")
if(NUPERIKA_TEST_TIME_FACTOR STREQUAL "")
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(nuperika_test_time_factor 10)
  else()
    set(nuperika_test_time_factor 1)
  endif()
elseif(NUPERIKA_TEST_TIME_FACTOR MATCHES "^[1-9][0-9]*$")
  set(nuperika_test_time_factor ${NUPERIKA_TEST_TIME_FACTOR})
else()
  message(FATAL_ERROR "NUPERIKA_TEST_TIME_FACTOR is a whole number from 1, not '${NUPERIKA_TEST_TIME_FACTOR}'")
endif()

# VAR: SECONDS on the test preset's build, scaled for this one.
function(nuperika_time_limit var seconds)
  math(EXPR scaled "${seconds} * ${nuperika_test_time_factor}")
  set(${var} ${scaled} PARENT_SCOPE)
endfunction()

# Limits of their own for discovered tests that need longer than the rest of
# their program, as pairs of a test's full name and its seconds. Discovered
# tests exist only once ctest reads what discovery wrote, so the limits go in
# a file that ctest reads after it. A name that is no longer discovered is
# passed over: its test, under the name it has now, keeps its program's
# shorter limit, and fails by it if it needs more.
function(nuperika_named_time_limits)
  set(lines "")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name seconds)
    nuperika_time_limit(limit ${seconds})
    string(APPEND lines "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${limit})\n")
  endwhile()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/named_time_limits.cmake)
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
