# What `cmake --install` puts where, and the Debian package that CPack makes
# of it (`cpack -G DEB` in a build configured with the "package" preset).
#
# Layout under the prefix: the game in ${CMAKE_INSTALL_BINDIR} (bin, or games
# for a distribution's games layout), its generated data in share/steine
# (where the game looks for it beside ../share/steine) with the English
# pictures in share/steine/en, the desktop entry, AppStream metadata, icons,
# man page and the licence in the places the desktop and man look.

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The game keeps the player's own files (high-score tables, progress, saved
# games) in $XDG_DATA_HOME/steine and looks for its data in ../share/steine
# beside the executable. With the prefix ~/.local both are one directory:
# the installed level files would be the player's tables, an uninstall would
# delete them and a new install would overwrite them. Such an install stops
# before it writes anything, also when the prefix reaches ~/.local through a
# symbolic link.
set(steine_install_guard [[
  # The path with every symbolic link resolved, also when its last parts do
  # not exist yet (as before a first install): those are put back after the
  # longest part that does.
  function(steine_resolved path out)
    get_filename_component(dir "${path}" ABSOLUTE)
    set(rest "")
    while(NOT EXISTS "${dir}" AND NOT dir STREQUAL "/" AND NOT dir STREQUAL "")
      get_filename_component(name "${dir}" NAME)
      get_filename_component(dir "${dir}" DIRECTORY)
      set(rest "/${name}${rest}")
    endwhile()
    get_filename_component(dir "${dir}" REALPATH)
    string(REGEX REPLACE "/$" "" dir "${dir}")
    set(${out} "${dir}${rest}" PARENT_SCOPE)
  endfunction()
  set(steine_user_data "$ENV{XDG_DATA_HOME}")
  if(NOT steine_user_data MATCHES "^/")
    set(steine_user_data "$ENV{HOME}/.local/share")
  endif()
  steine_resolved("${steine_user_data}/steine" steine_user_data)
  steine_resolved("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@STEINE_DATADIR@/steine" steine_game_data)
  if(steine_game_data STREQUAL steine_user_data)
    message(FATAL_ERROR "The prefix ${CMAKE_INSTALL_PREFIX} would put the game data into "
      "${steine_user_data}, the directory of the player's own files. "
      "Install into another prefix, e.g. /usr/local or ~/.local/opt/steine.")
  endif()
]])
string(REPLACE "@STEINE_DATADIR@" "${CMAKE_INSTALL_DATADIR}" steine_install_guard
  "${steine_install_guard}")
install(CODE "${steine_install_guard}")
install(TARGETS steine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`) and the package's install
# also drop the compilers' version notes, as Debian's own packages do.
option(STEINE_DROP_COMPILER_NOTES "Drop the compilers' notes from the installed game" OFF)
if(CMAKE_OBJCOPY)
  set(steine_drop_notes "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/steine\")")
  if(NOT STEINE_DROP_COMPILER_NOTES)
    set(steine_drop_notes "if(CMAKE_INSTALL_DO_STRIP)\n  ${steine_drop_notes}\nendif()")
  endif()
  install(CODE "${steine_drop_notes}")
endif()
# The whole data directory, its folder en of English pictures with it.
if(TARGET steine_data)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/steine
    PATTERN ".generated" EXCLUDE)
endif()

install(FILES dist/${STEINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${STEINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(TARGET steine_icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
if(TARGET steine_completion)
  install(FILES ${CMAKE_BINARY_DIR}/completion/bash/steine
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES ${CMAKE_BINARY_DIR}/completion/zsh/_steine
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
endif()

# The man page and the changelog go compressed, as man and Debian expect;
# without a date in the gzip header, so the package builds the same twice.
find_program(STEINE_GZIP gzip)
if(STEINE_GZIP)
  set(compressed)
  foreach(pair "dist/steine.6|steine.6.gz" "debian/changelog|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${target}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
      COMMAND sh -c "\"$0\" -n -9 -c \"$1\" > \"$2\"" ${STEINE_GZIP}
              ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/dist/${target}
      DEPENDS ${CMAKE_SOURCE_DIR}/${source}
      VERBATIM)
    list(APPEND compressed ${CMAKE_BINARY_DIR}/dist/${target})
  endforeach()
  add_custom_target(steine_compressed_docs ALL DEPENDS ${compressed})
  install(FILES ${CMAKE_BINARY_DIR}/dist/steine.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES dist/steine.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES debian/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
# The licence in the form Debian reads (it holds the MIT text whole).
install(FILES debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The package's lintian overrides, each with its reason; only the package
# made by CPack installs them (debhelper does for the source package's).
option(STEINE_LINTIAN_OVERRIDES "Install the lintian overrides of the Debian package" OFF)
if(STEINE_LINTIAN_OVERRIDES)
  install(FILES debian/steine.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME steine)
endif()

# ---- the Debian package ---------------------------------------------------

set(STEINE_PACKAGE_MAINTAINER "the Steine authors <steine@example.org>"
  CACHE STRING "Maintainer field of the Debian package: name <address>")
set(STEINE_HOMEPAGE "https://github.com/steine/steine" CACHE STRING "The game's homepage")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME steine)
set(CPACK_PACKAGE_VENDOR "the Steine authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The symbols stripped from the game go into a package of their own,
# steine-dbgsym (a .ddeb, as Debian's archive keeps them), found by the
# binary's build id under /usr/lib/debug. CPack strips the game itself as
# it takes them out; stripping at the install would leave nothing to take.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STEINE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${STEINE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies from the binary (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary and the extended description are those of debian/control, so
# that both packages say the same; CPack puts the summary above the rest.
# In the control file every line of the description starts with a space.
file(READ ${CMAKE_SOURCE_DIR}/debian/control steine_control)
if(NOT steine_control MATCHES "\nPackage: steine\n([^\n]+\n)*Description: ([^\n]*)\n(( [^\n]*\n?)*)")
  message(FATAL_ERROR "debian/control holds no description of the package steine")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_2}")
string(REGEX REPLACE "(^|\n) " "\\1" steine_description "${CMAKE_MATCH_3}")
string(STRIP "${steine_description}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
include(CPack)
