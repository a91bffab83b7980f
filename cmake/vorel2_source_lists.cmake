# vorel2_check_source_list(<dir> <glob> <listed>...)
#
# The sources of a target are listed by name, so that the build never depends
# on what happens to lie in a folder. This check keeps such a list honest: a
# file matching <glob> below <dir> that is not in the list fails the
# configure step, instead of silently not being built or tested.
function(vorel2_check_source_list dir glob)
  set(listed)
  foreach(file IN LISTS ARGN)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${dir})
    list(APPEND listed ${file})
  endforeach()
  file(GLOB_RECURSE present ${dir}/${glob})
  foreach(file IN LISTS present)
    if(NOT file IN_LIST listed)
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
      message(FATAL_ERROR "${name} is in no source list; add it to ${dir}/CMakeLists.txt")
    endif()
  endforeach()
endfunction()
