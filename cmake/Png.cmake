# The PNG export draws with libansilove, which the program opens at run time
# (src/convert/AnsiloveLibrary.cpp) rather than links: the library brings an
# image library and X11 with it, which neither the editor nor the text
# conversions should map. The build needs only its header, from Debian's
# libansilove-dev (which has no pkg-config file); without it the program
# still builds, and --export png says that this build has no PNG support.
#
# Sets TG_PNG_SUPPORT, and TG_ANSILOVE_VERSION (the header's) when it is ON.

find_path(ANSILOVE_INCLUDE_DIR ansilove.h)
if(ANSILOVE_INCLUDE_DIR)
  set(TG_PNG_SUPPORT ON)
  file(STRINGS ${ANSILOVE_INCLUDE_DIR}/ansilove.h tg_version_line
       REGEX "^#define[ \t]+ANSILOVE_VERSION[ \t]+\"[0-9.]+\"")
  string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" TG_ANSILOVE_VERSION "${tg_version_line}")
  target_include_directories(tg_convert SYSTEM PUBLIC ${ANSILOVE_INCLUDE_DIR})
  target_compile_definitions(tg_convert PUBLIC TG_PNG_SUPPORT)
  # dlopen() is in the C library from glibc 2.34 on; older ones keep it in
  # libdl.
  include(CheckSymbolExists)
  check_symbol_exists(dlopen dlfcn.h TG_DLOPEN_IN_LIBC)
  if(NOT TG_DLOPEN_IN_LIBC)
    target_link_libraries(tg_convert PRIVATE ${CMAKE_DL_LIBS})
  endif()
  message(STATUS "PNG export: libansilove ${TG_ANSILOVE_VERSION}, loaded when a picture is drawn")
else()
  set(TG_PNG_SUPPORT OFF)
  message(NOTICE "ansilove.h not found: this build will have no PNG export "
                 "(install the Debian package libansilove-dev for it)")
endif()
