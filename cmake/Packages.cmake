# A build that misses something says which Debian package brings it.
#
#   tg_need(FOUND WHAT PACKAGE)   stops the configure unless FOUND (a
#                                 variable name) holds a true value

function(tg_need found what package)
  if(NOT ${found})
    message(FATAL_ERROR "${what} not found: install the Debian package ${package} "
                        "(sudo apt-get install ${package})")
  endif()
endfunction()
