# Run by `cmake --install` before it puts anything in place: adds to
# tg_folders_file each folder that installing into tg_destinations (folders
# relative to the prefix) is about to make, the missing ones above them
# included, for uninstall.cmake. Like the files of install_manifest.txt, the
# folders are noted without DESTDIR. Folders noted by an earlier install stay
# noted while they exist.

set(tg_root "$ENV{DESTDIR}")
set(tg_made "")
if(EXISTS "${tg_folders_file}")
  file(STRINGS "${tg_folders_file}" tg_noted)
  foreach(folder IN LISTS tg_noted)
    if(IS_DIRECTORY "${tg_root}${folder}")
      list(APPEND tg_made "${folder}")
    endif()
  endforeach()
endif()
foreach(destination IN LISTS tg_destinations)
  set(folder "${destination}")
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  while(NOT IS_DIRECTORY "${tg_root}${folder}" AND NOT folder STREQUAL "/")
    list(APPEND tg_made "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES tg_made)
list(JOIN tg_made "\n" tg_lines)
file(WRITE "${tg_folders_file}" "${tg_lines}\n")
