# Read by cpack before it makes a package. Without dpkg-shlibdeps, CPack's DEB
# generator would make the package with no Depends at all, and say so only in
# passing: stop instead.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  find_program(NUPERIKA_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT NUPERIKA_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps works out the package's Depends: apt-get install dpkg-dev")
  endif()
endif()
