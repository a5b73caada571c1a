# Read by cpack once for each generator. A Debian package takes the Debian
# layout (compressed manual page, copyright file, Debian changelog); every
# other package takes the plain layout of `cmake --install`.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program debian)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
else()
  set(CPACK_COMPONENTS_ALL program plain)
endif()
