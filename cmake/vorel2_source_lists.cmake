# vorel2_check_source_list(<dir> <glob> <listed>...)
#
# The sources of a target are listed by name, so that the build never depends
# on what happens to lie in a folder. This check keeps such a list honest: a
# file matching <glob> below <dir> that is not in the list fails the
# configure step, instead of silently not being built or tested. A folder
# below <dir> with a CMakeLists.txt of its own (another program, such as
# src/sim) keeps and checks its own list, so its files are passed over here.
function(vorel2_check_source_list dir glob)
  set(listed)
  foreach(file IN LISTS ARGN)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${dir})
    list(APPEND listed ${file})
  endforeach()
  file(GLOB_RECURSE own_lists ${dir}/*/CMakeLists.txt)
  set(other_folders)
  foreach(list_file IN LISTS own_lists)
    get_filename_component(folder ${list_file} DIRECTORY)
    list(APPEND other_folders ${folder}/)
  endforeach()
  file(GLOB_RECURSE present ${dir}/${glob})
  foreach(file IN LISTS present)
    set(elsewhere FALSE)
    foreach(folder IN LISTS other_folders)
      string(FIND ${file} ${folder} at)
      if(at EQUAL 0)
        set(elsewhere TRUE)
      endif()
    endforeach()
    if(NOT elsewhere AND NOT file IN_LIST listed)
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
      message(FATAL_ERROR "${name} is in no source list; add it to ${dir}/CMakeLists.txt")
    endif()
  endforeach()
endfunction()
