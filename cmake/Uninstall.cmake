# Removes every file the last `cmake --install` put in place (its
# install_manifest.txt), then each folder an install made that is empty now,
# deepest first. Folders that were there before, and folders that still hold
# something, stay. Run with the DESTDIR the install had. Included by the
# build's uninstall.cmake, which sets tg_manifest and tg_folders_file.

set(tg_root "$ENV{DESTDIR}")
if(NOT EXISTS "${tg_manifest}")
  message(FATAL_ERROR "${tg_manifest} is missing: nothing was installed from this build")
endif()
file(STRINGS "${tg_manifest}" tg_files)
foreach(file IN LISTS tg_files)
  set(file "${tg_root}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(FATAL_ERROR "cannot remove ${file}")
    endif()
  endif()
endforeach()

set(tg_kept "")
if(EXISTS "${tg_folders_file}")
  file(STRINGS "${tg_folders_file}" tg_folders)
  # A folder sorts after its parent, so in descending order it goes first.
  list(SORT tg_folders ORDER DESCENDING)
  foreach(noted IN LISTS tg_folders)
    set(folder "${tg_root}${noted}")
    if(NOT IS_DIRECTORY "${folder}")
      continue()
    endif()
    file(GLOB tg_inside LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(tg_inside)
      list(APPEND tg_kept "${noted}")
    else()
      message(STATUS "Removing: ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endforeach()
endif()
# A folder that still holds something another program put there stays
# noted, so that a later uninstall can still take it once it is empty.
list(JOIN tg_kept "\n" tg_lines)
file(WRITE "${tg_folders_file}" "${tg_lines}\n")
