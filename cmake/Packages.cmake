# A build that misses something says which Debian package brings it.
# Included before project(), so that a missing compiler or make is named
# before CMake looks for them itself (and says less).
#
#   tg_need(FOUND WHAT PACKAGE)   stops the configure unless FOUND (a
#                                 variable name) holds a true value

function(tg_need found what package)
  if(NOT ${found})
    message(FATAL_ERROR "${what} not found: install the Debian package ${package} "
                        "(sudo apt-get install ${package})")
  endif()
endfunction()

if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(TG_CXX NAMES c++ g++ clang++)
  tg_need(TG_CXX "A C++ compiler" g++)
endif()
if(CMAKE_GENERATOR STREQUAL "Unix Makefiles" AND NOT CMAKE_MAKE_PROGRAM)
  find_program(TG_MAKE NAMES gmake make)
  tg_need(TG_MAKE make make)
endif()
