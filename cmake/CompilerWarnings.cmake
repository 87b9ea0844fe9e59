# nuperika_warnings: an interface target that every target of the project links.
add_library(nuperika_warnings INTERFACE)

if(MSVC)
  target_compile_options(nuperika_warnings INTERFACE /W4 /utf-8)
  if(NUPERIKA_WARNINGS_AS_ERRORS)
    target_compile_options(nuperika_warnings INTERFACE /WX)
  endif()
else()
  target_compile_options(nuperika_warnings INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wconversion      # implicit narrowing, e.g. a count into an int
    -Wno-sign-conversion # clang counts it in -Wconversion; int cell positions index the grid
    -Wshadow          # a local hiding a member or an outer name
    -Wnon-virtual-dtor
    -Wold-style-cast
    -Woverloaded-virtual
    -Wimplicit-fallthrough)
  if(NUPERIKA_WARNINGS_AS_ERRORS)
    target_compile_options(nuperika_warnings INTERFACE -Werror)
  endif()
endif()
