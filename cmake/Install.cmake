# Install rules and the Debian package.
#
# `cmake --install BUILD --prefix PREFIX` writes the program, its manual page,
# the README and the licence, and the bash completion; nothing else.
# `cmake -P BUILD/uninstall.cmake` takes them away again, with the folders
# the install made.
# `cpack -G DEB` packages the same program in the layout Debian expects: the
# manual page compressed, the licence as a machine-readable copyright file,
# and a Debian changelog. The two layouts are two install components, and the
# per-generator file cmake/CPackOptions.cmake picks the ones each package uses.

include(GNUInstallDirs)

set(TG_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tessellographer)
set(TG_COMPLETIONDIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Before anything is put in place, `cmake --install` notes the folders it is
# about to make, so that `cmake -P BUILD/uninstall.cmake` can take them away
# again with the files (and leaves every folder that was there before).
set(TG_INSTALL_FOLDERS_FILE ${CMAKE_BINARY_DIR}/install_folders.txt)
install(CODE "
  set(tg_folders_file \"${TG_INSTALL_FOLDERS_FILE}\")
  set(tg_destinations \"${CMAKE_INSTALL_BINDIR};${CMAKE_INSTALL_MANDIR}/man1;${TG_DOCDIR};${TG_COMPLETIONDIR}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/RecordInstallFolders.cmake\")")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/uninstall.cmake
     CONTENT "# Removes what `cmake --install` put in place: cmake -P uninstall.cmake
set(tg_manifest \"${CMAKE_BINARY_DIR}/install_manifest.txt\")
set(tg_folders_file \"${TG_INSTALL_FOLDERS_FILE}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake\")
")

# What every layout holds.
install(TARGETS tessellographer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# A stripped install (`cmake --install --strip`, and every package) also
# drops the compiler's notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tessellographer\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/doc/tessellographer.bash-completion
        DESTINATION ${TG_COMPLETIONDIR} RENAME tessellographer COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${TG_DOCDIR} COMPONENT program)

# The plain layout of `cmake --install`.
install(FILES ${CMAKE_SOURCE_DIR}/doc/tessellographer.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT plain)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${TG_DOCDIR} COMPONENT plain)

# The Debian layout, made at build time and installed only into the package.
set(TG_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the package version")
set(TG_PACKAGE_MAINTAINER "The Tessellographer developers <developers@tessellographer.invalid>"
    CACHE STRING "Maintainer field of the Debian package (name <address>)")
set(TG_DEBIAN_VERSION ${PROJECT_VERSION}-${TG_DEBIAN_REVISION})
set(TG_DEBIAN_DIR ${CMAKE_BINARY_DIR}/debian)

# The copyright file carries the licence text of LICENSE, indented as the
# copyright format asks (a blank line becomes " .").
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE
                                                               ${CMAKE_SOURCE_DIR}/packaging/copyright.in)
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE tg_license_lines)
list(FILTER tg_license_lines EXCLUDE REGEX "^(MIT License|Copyright .*)$")
set(TG_LICENSE_TEXT "")
set(tg_started OFF)
foreach(line IN LISTS tg_license_lines)
  if(line STREQUAL "")
    if(tg_started)
      string(APPEND TG_LICENSE_TEXT "\n .")
    endif()
  else()
    set(tg_started ON)
    string(APPEND TG_LICENSE_TEXT "\n ${line}")
  endif()
endforeach()
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE TG_COPYRIGHT_LINE REGEX "^Copyright ")
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?" "" TG_COPYRIGHT_HOLDERS "${TG_COPYRIGHT_LINE}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${TG_DEBIAN_DIR}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${TG_DEBIAN_DIR}/changelog @ONLY)

find_program(TG_GZIP gzip)
tg_need(TG_GZIP gzip gzip)
add_custom_command(
  OUTPUT ${TG_DEBIAN_DIR}/tessellographer.1.gz ${TG_DEBIAN_DIR}/changelog.Debian.gz
  COMMAND ${TG_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/doc/tessellographer.1 > ${TG_DEBIAN_DIR}/tessellographer.1.gz
  COMMAND ${TG_GZIP} -9n -c ${TG_DEBIAN_DIR}/changelog > ${TG_DEBIAN_DIR}/changelog.Debian.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/doc/tessellographer.1 ${TG_DEBIAN_DIR}/changelog
  COMMENT "Compressing the manual page and the Debian changelog"
  VERBATIM)
add_custom_target(debian_files ALL DEPENDS ${TG_DEBIAN_DIR}/tessellographer.1.gz
                                           ${TG_DEBIAN_DIR}/changelog.Debian.gz)

install(FILES ${TG_DEBIAN_DIR}/tessellographer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${TG_DEBIAN_DIR}/copyright ${TG_DEBIAN_DIR}/changelog.Debian.gz
        DESTINATION ${TG_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tessellographer
        COMPONENT debian EXCLUDE_FROM_ALL)

# The package.
set(CPACK_PACKAGE_NAME tessellographer)
set(CPACK_PACKAGE_VENDOR "The Tessellographer developers")
set(CPACK_PACKAGE_CONTACT "${TG_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen painter of code page 437 text screens")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackOptions.cmake)
set(CPACK_DEBIAN_PACKAGE_NAME tessellographer)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TG_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TG_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The conversions open libraries at run time, out of dpkg-shlibdeps' sight:
# --export png libansilove, the imports ICU (convert/UnicodeData.cpp).
string(REGEX MATCH "^[0-9]+" tg_icu_major "${ICU_UC_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libicu${tg_icu_major}")
if(TG_PNG_SUPPORT)
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", libansilove1 (>= ${TG_ANSILOVE_VERSION})")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/description)
include(CPack)
