# Vorel2.cmake - assemble VOREL2 programs as part of a CMake build (CMake 3.21 or later).
#
#   include(/path/to/Vorel2.cmake)   # or list(APPEND CMAKE_MODULE_PATH ...) + include(Vorel2)
#   vorel2_assemble(TARGET blink_rom SOURCE src/blink.dvl)
#   vorel2_assemble(TARGET uart_rom SOURCE src/uart_tx.dvl
#                   TEMPLATES ${CMAKE_CURRENT_SOURCE_DIR}/rom_templates
#                   OUTPUT_DIR ${CMAKE_BINARY_DIR}/roms/uart_tx)
#
# vorel2_assemble(TARGET <name> SOURCE <file.dvl> [TEMPLATES <dir>] [OUTPUT_DIR <dir>])
#
#   TARGET      name of the custom target that is created (built by "all").
#   SOURCE      the program, a file whose name ends in ".dvl"; relative paths
#               are taken from the current source directory.
#   TEMPLATES   folder holding ROM_form.coe, ROM_form.vhd and ROM_form.v;
#               default VOREL2_TEMPLATE_DIR (see below).
#   OUTPUT_DIR  the program's own work folder; default
#               ${CMAKE_CURRENT_BINARY_DIR}/vorel2/<TARGET>.
#
# The source and the three templates are copied into OUTPUT_DIR and vorel2 runs
# there, because it reads the templates from its working directory and leaves
# pass1.dat .. pass5.dat, constant.txt and labels.txt in it. Two programs must
# therefore never share a folder; the function refuses that.
#
# The outputs <base>.coe .vhd .v .m .hex .dec .fmt .log are declared, so other
# targets can depend on them; <base> is the source file name without ".dvl",
# in lower case, as vorel2 names its outputs. The outputs are made again when
# the source or a template changes. A faulty program makes vorel2 exit with
# status 1, which fails the build; its console report shows what to correct.
# The function sets <TARGET>_OUTPUT_DIR and <TARGET>_OUTPUTS in the caller's
# scope. Another target that needs the images should depend on <TARGET>
# (add_dependencies), or list <TARGET>_OUTPUTS only from a different directory:
# when two targets of one directory list the same outputs, the Makefile
# generators give each its own copy of the rule, and a parallel build then runs
# vorel2 twice at once in the same folder.
#
# Variables:
#   VOREL2_EXECUTABLE    the assembler (cache). When it is not set, a project
#                        that builds the target "vorel2" itself uses that
#                        target, and any other project finds vorel2 on the
#                        PATH with find_program.
#   VOREL2_TEMPLATE_DIR  the default TEMPLATES folder (cache); when empty, the
#                        templates installed beside the executable,
#                        <prefix>/share/vorel2/templates (in the vorel2 project
#                        itself, its templates/ folder).

include_guard(GLOBAL)

set(VOREL2_TEMPLATE_DIR "" CACHE PATH
    "Folder with ROM_form.coe, ROM_form.vhd and ROM_form.v used by vorel2_assemble()")

# Sets out_exe to the assembler to run and out_dep to what the custom command
# must depend on for it (the file or the target).
function(_vorel2_find_executable out_exe out_dep)
  if(VOREL2_EXECUTABLE)
    # The assembler runs in the program's folder, so a relative path would
    # point elsewhere there; a bare command name is looked up on the PATH.
    set(exe "${VOREL2_EXECUTABLE}")
    if(NOT IS_ABSOLUTE "${exe}")
      if(exe MATCHES "/")
        message(FATAL_ERROR "vorel2_assemble: VOREL2_EXECUTABLE must be an absolute path: ${exe}")
      endif()
      find_program(VOREL2_COMMAND_PATH NAMES "${exe}" NO_CACHE)
      if(NOT VOREL2_COMMAND_PATH)
        message(FATAL_ERROR "vorel2_assemble: '${exe}' (VOREL2_EXECUTABLE) is not on the PATH")
      endif()
      set(exe "${VOREL2_COMMAND_PATH}")
    endif()
    set(${out_exe} "${exe}" PARENT_SCOPE)
    set(${out_dep} "${exe}" PARENT_SCOPE)
    return()
  endif()
  if(TARGET vorel2)
    set(${out_exe} "$<TARGET_FILE:vorel2>" PARENT_SCOPE)
    set(${out_dep} vorel2 PARENT_SCOPE)
    return()
  endif()
  find_program(VOREL2_EXECUTABLE NAMES vorel2 DOC "The vorel2 assembler used by vorel2_assemble()")
  if(NOT VOREL2_EXECUTABLE)
    message(FATAL_ERROR "vorel2_assemble: vorel2 not found; set VOREL2_EXECUTABLE "
                        "to the assembler (e.g. -DVOREL2_EXECUTABLE=/usr/local/bin/vorel2)")
  endif()
  set(${out_exe} "${VOREL2_EXECUTABLE}" PARENT_SCOPE)
  set(${out_dep} "${VOREL2_EXECUTABLE}" PARENT_SCOPE)
endfunction()

function(vorel2_assemble)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;SOURCE;TEMPLATES;OUTPUT_DIR" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorel2_assemble: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TARGET OR NOT arg_SOURCE)
    message(FATAL_ERROR "vorel2_assemble: TARGET and SOURCE are required")
  endif()

  get_filename_component(source "${arg_SOURCE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(source_file "${source}" NAME)
  string(TOLOWER "${source_file}" lower_file)
  if(NOT lower_file MATCHES "^(.+)\\.dvl$")
    message(FATAL_ERROR "vorel2_assemble: SOURCE must name a .dvl file: ${arg_SOURCE}")
  endif()
  set(base "${CMAKE_MATCH_1}")
  if(NOT base MATCHES "^[a-z][a-z0-9_]*$")
    message(WARNING "vorel2_assemble: '${base}' is not a plain HDL identifier; the "
                    "generated VHDL entity and Verilog module take this name")
  endif()

  _vorel2_find_executable(exe exe_dep)

  set(templates "${arg_TEMPLATES}")
  if(NOT templates)
    set(templates "${VOREL2_TEMPLATE_DIR}")
  endif()
  if(NOT templates AND exe_dep STREQUAL "vorel2" AND DEFINED vorel2_SOURCE_DIR)
    set(templates "${vorel2_SOURCE_DIR}/templates")
  elseif(NOT templates)
    get_filename_component(exe_dir "${exe}" DIRECTORY)
    get_filename_component(templates "${exe_dir}/../share/vorel2/templates" ABSOLUTE)
  endif()
  if(NOT templates)
    message(FATAL_ERROR "vorel2_assemble: no template folder; give TEMPLATES or set "
                        "VOREL2_TEMPLATE_DIR")
  endif()
  get_filename_component(templates "${templates}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(template_files "${templates}/ROM_form.coe" "${templates}/ROM_form.vhd"
                     "${templates}/ROM_form.v")
  foreach(template IN LISTS template_files)
    if(NOT EXISTS "${template}")
      message(FATAL_ERROR "vorel2_assemble: template not found: ${template}")
    endif()
  endforeach()

  set(dir "${arg_OUTPUT_DIR}")
  if(NOT dir)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/vorel2/${arg_TARGET}")
  endif()
  get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_property(used_dirs GLOBAL PROPERTY VOREL2_OUTPUT_DIRS)
  if(dir IN_LIST used_dirs)
    message(FATAL_ERROR "vorel2_assemble: ${dir} is already the folder of another program; "
                        "each program needs a folder of its own")
  endif()
  set_property(GLOBAL APPEND PROPERTY VOREL2_OUTPUT_DIRS "${dir}")
  file(MAKE_DIRECTORY "${dir}")

  set(outputs "")
  foreach(ext coe vhd v m hex dec fmt log)
    list(APPEND outputs "${dir}/${base}.${ext}")
  endforeach()
  set(byproducts "")
  foreach(name pass1.dat pass2.dat pass3.dat pass4.dat pass5.dat constant.txt labels.txt)
    list(APPEND byproducts "${dir}/${name}")
  endforeach()

  # vorel2 lower-cases the name it is given, so the copy takes the lower-case
  # name; it removes the outputs of its earlier run itself.
  add_custom_command(
    OUTPUT ${outputs}
    BYPRODUCTS ${byproducts}
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${dir}/${base}.dvl"
    COMMAND "${CMAKE_COMMAND}" -E copy ${template_files} "${dir}"
    COMMAND "${exe}" "${base}.dvl"
    WORKING_DIRECTORY "${dir}"
    DEPENDS "${source}" ${template_files} ${exe_dep}
    COMMENT "Assembling ${source_file} with vorel2 in ${dir}"
    VERBATIM)
  add_custom_target(${arg_TARGET} ALL DEPENDS ${outputs})

  set(${arg_TARGET}_OUTPUT_DIR "${dir}" PARENT_SCOPE)
  set(${arg_TARGET}_OUTPUTS "${outputs}" PARENT_SCOPE)
endfunction()
