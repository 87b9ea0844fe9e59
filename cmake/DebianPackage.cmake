# The program installed as a Linux program is, and its Debian package
# nuperika_<version>_<arch>.deb made by CPack: the program in bin/; the manual
# page and the completion for bash, written at build time from the program's
# own usage by nuperika-install-texts; and, in the doc folder, the README,
# docs/, the licence as Debian's copyright file, the changelog and the example
# Solq.txt.
include(GNUInstallDirs)

# A Debian version begins with a digit, and "~" sorts before anything, so that
# 0~B1 comes before any release numbered 0 or later.
set(NUPERIKA_PACKAGE_VERSION "0~${NUPERIKA_VERSION_LABEL}")
set(NUPERIKA_MAINTAINER "ヌペリカ developers <nuperika@example.org>")

find_program(NUPERIKA_GZIP gzip REQUIRED)
set(nuperika_texts ${PROJECT_BINARY_DIR}/texts)
# bash-completion finds a command's completion by the command's name.
set(NUPERIKA_MANUAL_PAGE ${nuperika_texts}/nuperika.1)
set(NUPERIKA_BASH_COMPLETION ${nuperika_texts}/completions/nuperika)

# gzip -n leaves the name and the time out of the header, so that the same
# text always gives the same bytes.
add_custom_command(
  OUTPUT ${NUPERIKA_MANUAL_PAGE} ${NUPERIKA_MANUAL_PAGE}.gz ${NUPERIKA_BASH_COMPLETION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${nuperika_texts}/completions
  COMMAND nuperika-install-texts ${NUPERIKA_MANUAL_PAGE} ${NUPERIKA_BASH_COMPLETION}
  COMMAND ${NUPERIKA_GZIP} -9nkf ${NUPERIKA_MANUAL_PAGE}
  DEPENDS nuperika-install-texts
  COMMENT "Writing the manual page and the completion for bash"
  VERBATIM)

# The changelog, whose first entry must be this version's.
set(nuperika_changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${nuperika_changelog})
file(STRINGS ${nuperika_changelog} nuperika_changelog_top LIMIT_COUNT 1)
string(FIND "${nuperika_changelog_top}" "nuperika (${NUPERIKA_PACKAGE_VERSION}) " nuperika_found)
if(NOT nuperika_found EQUAL 0)
  message(FATAL_ERROR "packaging/debian/changelog begins with '${nuperika_changelog_top}': "
                      "its first entry must be for version ${NUPERIKA_PACKAGE_VERSION}")
endif()
add_custom_command(
  OUTPUT ${nuperika_texts}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${nuperika_changelog} ${nuperika_texts}/changelog
  COMMAND ${NUPERIKA_GZIP} -9nf ${nuperika_texts}/changelog
  DEPENDS ${nuperika_changelog}
  VERBATIM)

add_custom_target(nuperika-texts ALL
  DEPENDS ${NUPERIKA_MANUAL_PAGE}.gz ${NUPERIKA_BASH_COMPLETION} ${nuperika_texts}/changelog.gz)
# Built with the program, so that whatever builds it (the README's example
# too) leaves all that `cmake --install` copies.
add_dependencies(nuperika nuperika-texts)

# Debian's machine-readable copyright file, made from LICENSE: the holder from
# its copyright line, and the grant after it as the licence's text, each line
# indented by one space and an empty one written " .".
set(nuperika_licence_file ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${nuperika_licence_file})
file(READ ${nuperika_licence_file} nuperika_licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)\n" nuperika_found "${nuperika_licence}")
string(FIND "${nuperika_licence}" "Permission is hereby granted" nuperika_grant_start)
if(NOT nuperika_found OR nuperika_grant_start LESS 0)
  message(FATAL_ERROR "LICENSE holds no 'Copyright (c) ...' line or no grant after it")
endif()
set(NUPERIKA_COPYRIGHT "${CMAKE_MATCH_1}")
string(SUBSTRING "${nuperika_licence}" ${nuperika_grant_start} -1 nuperika_grant)
string(STRIP "${nuperika_grant}" nuperika_grant)
string(REPLACE "\n\n" "\n.\n" nuperika_grant "${nuperika_grant}")
string(REPLACE "\n" "\n " NUPERIKA_LICENCE_TEXT " ${nuperika_grant}")
configure_file(packaging/debian/copyright.in ${nuperika_texts}/copyright @ONLY)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES ${NUPERIKA_MANUAL_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${NUPERIKA_BASH_COMPLETION}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES README.md ${nuperika_texts}/copyright ${nuperika_texts}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES examples/Solq.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuperika)
set(CPACK_PACKAGE_VERSION ${NUPERIKA_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT ${NUPERIKA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NUPERIKA_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${nuperika_licence_file})
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps those in /usr/games, and this one is a tool for solvers.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Depends is worked out from the binary by dpkg-shlibdeps (dpkg-dev), which
# cpack_checks.cmake insists on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/debian/cpack_checks.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sudoku solver, difficulty rater and puzzle maker in Japanese")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"ヌペリカ (nuperika) is a console program for people who solve sudoku. Given a
9x9 puzzle in Solq.txt, it asks for a name for it, shows the answer, rates the
puzzle 初級, 中級, 上級 or マニア (beginner to expert) by how many placements a
plain backtracking search had to take back, and leaves a report
Solqbu_<name>.txt beside the puzzle.

It also rates whole collections of puzzles, one a line, into CSV, and makes
new puzzles of a chosen level, each with exactly one answer. Its screens,
messages, reports and manual page are in Japanese.")
include(CPack)
