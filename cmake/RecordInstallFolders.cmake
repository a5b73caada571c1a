# Run by `cmake --install` before it puts anything in place: adds to
# tg_folders_file each folder that installing into tg_destinations (folders
# relative to the prefix) is about to make, the missing ones above them
# included, for uninstall.cmake. Folders noted by an earlier install stay
# noted while they exist.

set(tg_made "")
if(EXISTS "${tg_folders_file}")
  file(STRINGS "${tg_folders_file}" tg_noted)
  foreach(folder IN LISTS tg_noted)
    if(IS_DIRECTORY "${folder}")
      list(APPEND tg_made "${folder}")
    endif()
  endforeach()
endif()
foreach(destination IN LISTS tg_destinations)
  if(IS_ABSOLUTE "${destination}")
    set(folder "$ENV{DESTDIR}${destination}")
  else()
    set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  while(NOT EXISTS "${folder}")
    list(APPEND tg_made "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES tg_made)
list(JOIN tg_made "\n" tg_lines)
file(WRITE "${tg_folders_file}" "${tg_lines}\n")
