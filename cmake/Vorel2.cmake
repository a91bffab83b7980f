# Vorel2.cmake - assemble VOREL2 programs as part of a CMake build (CMake 3.21 or later).
#
# The installed CMake package provides it:
#
#   find_package(vorel2 CONFIG REQUIRED)
#   vorel2_assemble(TARGET blink_rom SOURCE src/blink.dvl)
#   vorel2_assemble(TARGET uart_rom SOURCE src/uart_tx.dvl NAME uart
#                   TEMPLATES ${CMAKE_CURRENT_SOURCE_DIR}/rom_templates
#                   OUTPUT_DIR ${CMAKE_BINARY_DIR}/roms FORMATS hex v)
#
# vorel2_assemble(TARGET <target> SOURCE <file> [NAME <name>] [TEMPLATES <dir>]
#                 [OUTPUT_DIR <dir>] [FORMATS <format>...] [OPTIONS <arg>...])
#
#   TARGET      name of the custom target that is created (built by "all").
#   SOURCE      the program; relative paths are taken from the current source
#               directory.
#   NAME        the HDL entity and module name and the base of the output
#               names; default the source's file name without its extension,
#               in its letter case.
#   TEMPLATES   folder holding ROM_form.coe, ROM_form.vhd and ROM_form.v;
#               default VOREL2_TEMPLATE_DIR (see below).
#   OUTPUT_DIR  where the outputs go; default ${CMAKE_CURRENT_BINARY_DIR}/vorel2.
#               Any number of programs can share a folder: vorel2-asm keeps its
#               pass files in a private temporary folder.
#   FORMATS     the outputs to write, of hex dec coe vhd v m fmt log (the
#               default: these eight) and mif mem memb ihex bin h (written as
#               vorel2-image convert writes them). Without coe, vhd and v no
#               template is needed.
#   OPTIONS     more arguments for vorel2-asm, such as -Wno-unused-label.
#
# The command is "vorel2-asm -q -o <OUTPUT_DIR> -T <TEMPLATES> ... <SOURCE>".
# The name must suit the formats (an HDL name for vhd and v, a MATLAB function
# name for m, a C identifier for h); when vorel2-asm already exists at
# configure time (the installed package), the function asks it with
# --check-name and stops with its message, so a name that cannot work fails
# the configure step rather than the build.
# Its diagnostics (FILE:LINE:COLUMN: error: ...) go to the build log, and a
# faulty program fails the build. The outputs <OUTPUT_DIR>/<NAME>.<format>
# are declared, so other targets can depend on them, and they are made again
# when the source or a template changes. The function sets <TARGET>_OUTPUT_DIR
# and <TARGET>_OUTPUTS in the caller's scope. Another target of the same
# directory that needs the images should depend on <TARGET> (add_dependencies)
# rather than list <TARGET>_OUTPUTS: the Makefile generators give each target
# that lists an output its own copy of the rule.
#
# vorel2_add_sim_test(NAME <test> SOURCE <file.dvl> [STIMULUS <file>] [EXPECT <file>]
#                     [CYCLES <n>] [ARGS <arg>...])
#
#   Adds the CTest test <test> (call enable_testing() or include(CTest)
#   first), which runs "vorel2-sim [--stimulus F] [--expect F] [--cycles N]
#   ARGS... SOURCE": vorel2-sim assembles the source in memory and runs it, so
#   the test passes when the program assembles, runs without a fault and
#   writes the EXPECT events. Relative paths are taken from the current
#   source directory; the test runs in the current binary directory. ARGS
#   are more options of vorel2-sim (--expect-ports 01, --expect-order,
#   --until LABEL, --stack N ...).
#
# Variables:
#   VOREL2_SIM_EXECUTABLE  the vorel2-sim of vorel2_add_sim_test (cache); when
#                          it is not set, the imported target vorel2::sim, the
#                          target vorel2-sim, or vorel2-sim on the PATH.
#   VOREL2_ASM_EXECUTABLE  the vorel2-asm to run (cache). When it is not set,
#                          the imported target vorel2::asm of the package is
#                          used, or the target vorel2-asm of a project that
#                          builds it, or vorel2-asm found on the PATH.
#   VOREL2_TEMPLATE_DIR    the default TEMPLATES folder (cache); when empty, the
#                          templates of the package, <prefix>/share/vorel2/templates
#                          (in the vorel2 project itself, its templates/ folder).

include_guard(GLOBAL)

set(VOREL2_TEMPLATE_DIR "" CACHE PATH
    "Folder with ROM_form.coe, ROM_form.vhd and ROM_form.v used by vorel2_assemble()")
set(_VOREL2_FORMATS hex dec coe vhd v m fmt log)
set(_VOREL2_IMAGE_FORMATS mif mem memb ihex bin h)

# Sets out_exe to the vorel2-asm to run and out_dep to what the custom command
# must depend on for it (the file or the target).
function(_vorel2_find_asm out_exe out_dep)
  if(VOREL2_ASM_EXECUTABLE)
    set(exe "${VOREL2_ASM_EXECUTABLE}")
    if(NOT IS_ABSOLUTE "${exe}")
      if(exe MATCHES "/")
        message(FATAL_ERROR "vorel2_assemble: VOREL2_ASM_EXECUTABLE must be an absolute path: ${exe}")
      endif()
      find_program(VOREL2_ASM_COMMAND_PATH NAMES "${exe}" NO_CACHE)
      if(NOT VOREL2_ASM_COMMAND_PATH)
        message(FATAL_ERROR "vorel2_assemble: '${exe}' (VOREL2_ASM_EXECUTABLE) is not on the PATH")
      endif()
      set(exe "${VOREL2_ASM_COMMAND_PATH}")
    endif()
    set(${out_exe} "${exe}" PARENT_SCOPE)
    set(${out_dep} "${exe}" PARENT_SCOPE)
    return()
  endif()
  foreach(target vorel2::asm vorel2-asm)
    if(TARGET ${target})
      set(${out_exe} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
      set(${out_dep} ${target} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  find_program(VOREL2_ASM_EXECUTABLE NAMES vorel2-asm DOC "The vorel2-asm used by vorel2_assemble()")
  if(NOT VOREL2_ASM_EXECUTABLE)
    message(FATAL_ERROR "vorel2_assemble: vorel2-asm not found; use find_package(vorel2) or set "
                        "VOREL2_ASM_EXECUTABLE (e.g. -DVOREL2_ASM_EXECUTABLE=/usr/local/bin/vorel2-asm)")
  endif()
  set(${out_exe} "${VOREL2_ASM_EXECUTABLE}" PARENT_SCOPE)
  set(${out_dep} "${VOREL2_ASM_EXECUTABLE}" PARENT_SCOPE)
endfunction()

# The default template folder: the cache setting, the package's templates or
# the vorel2 project's own.
function(_vorel2_default_templates out)
  if(VOREL2_TEMPLATE_DIR)
    set(${out} "${VOREL2_TEMPLATE_DIR}" PARENT_SCOPE)
  elseif(DEFINED VOREL2_PACKAGE_TEMPLATE_DIR)
    set(${out} "${VOREL2_PACKAGE_TEMPLATE_DIR}" PARENT_SCOPE)
  elseif(DEFINED vorel2_SOURCE_DIR)
    set(${out} "${vorel2_SOURCE_DIR}/templates" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Asks vorel2-asm whether the program's name suits the formats, when it is a
# file already (not a target of this build), and stops with its message.
function(_vorel2_check_name exe_dep format_list source)
  if(TARGET ${exe_dep})
    get_target_property(imported ${exe_dep} IMPORTED)
    if(NOT imported)
      return()
    endif()
    get_target_property(exe ${exe_dep} LOCATION)
  else()
    set(exe "${exe_dep}")
  endif()
  if(NOT EXISTS "${exe}")
    return()
  endif()
  execute_process(COMMAND "${exe}" --check-name --formats "${format_list}" ${ARGN} "${source}"
                  RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
  if(status EQUAL 0)
    return()
  endif()
  # The first line without the file (a run's diagnostic) or the program's
  # name (a usage error): what is wrong with the name.
  string(REGEX REPLACE "\n.*" "" said "${said}")
  string(REGEX REPLACE "^.*: error: " "" said "${said}")
  string(REGEX REPLACE "^vorel2-asm: " "" said "${said}")
  message(FATAL_ERROR "vorel2_assemble: ${said}; give another with NAME")
endfunction()

function(vorel2_assemble)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;SOURCE;NAME;TEMPLATES;OUTPUT_DIR" "FORMATS;OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorel2_assemble: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TARGET OR NOT arg_SOURCE)
    message(FATAL_ERROR "vorel2_assemble: TARGET and SOURCE are required")
  endif()

  get_filename_component(source "${arg_SOURCE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(source_file "${source}" NAME)
  set(name "${arg_NAME}")
  if(NOT name)
    get_filename_component(name "${source}" NAME_WLE)
  endif()

  set(formats "${arg_FORMATS}")
  if(NOT formats)
    set(formats ${_VOREL2_FORMATS})
  endif()
  foreach(format IN LISTS formats)
    if(NOT format IN_LIST _VOREL2_FORMATS AND NOT format IN_LIST _VOREL2_IMAGE_FORMATS)
      message(FATAL_ERROR "vorel2_assemble: unknown format '${format}' (choose from "
                          "${_VOREL2_FORMATS} ${_VOREL2_IMAGE_FORMATS})")
    endif()
  endforeach()
  list(JOIN formats "," format_list)

  _vorel2_find_asm(exe exe_dep)
  # NAME is passed on only when given, so that vorel2-asm names the program
  # as it would on its own, and says the same of a name that cannot work.
  set(name_args "")
  if(arg_NAME)
    set(name_args --name "${arg_NAME}")
  endif()
  _vorel2_check_name("${exe_dep}" "${format_list}" "${source}" ${name_args})

  set(template_args "")
  set(template_files "")
  foreach(format coe vhd v)
    if(format IN_LIST formats)
      list(APPEND template_files "ROM_form.${format}")
    endif()
  endforeach()
  if(template_files)
    set(templates "${arg_TEMPLATES}")
    if(NOT templates)
      _vorel2_default_templates(templates)
    endif()
    if(NOT templates)
      message(FATAL_ERROR "vorel2_assemble: no template folder; give TEMPLATES or set VOREL2_TEMPLATE_DIR")
    endif()
    get_filename_component(templates "${templates}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(TRANSFORM template_files PREPEND "${templates}/")
    foreach(template IN LISTS template_files)
      if(NOT EXISTS "${template}")
        message(FATAL_ERROR "vorel2_assemble: template not found: ${template}")
      endif()
    endforeach()
    set(template_args -T "${templates}")
  endif()

  set(dir "${arg_OUTPUT_DIR}")
  if(NOT dir)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/vorel2")
  endif()
  get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

  # Two programs of one name in one folder would write the same files; VHDL
  # and some file systems ignore letter case, so the check does too.
  string(TOLOWER "${dir}/${name}" key)
  get_property(used_names GLOBAL PROPERTY VOREL2_OUTPUT_NAMES)
  if(key IN_LIST used_names)
    message(FATAL_ERROR "vorel2_assemble: a program named '${name}' already writes into ${dir}; "
                        "give NAME or OUTPUT_DIR")
  endif()
  set_property(GLOBAL APPEND PROPERTY VOREL2_OUTPUT_NAMES "${key}")

  set(outputs "")
  foreach(format IN LISTS formats)
    list(APPEND outputs "${dir}/${name}.${format}")
  endforeach()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${exe}" -q -o "${dir}" ${template_args} ${name_args} --formats "${format_list}"
            ${arg_OPTIONS} "${source}"
    DEPENDS "${source}" ${template_files} ${exe_dep}
    COMMENT "Assembling ${source_file} with vorel2-asm into ${dir}"
    VERBATIM)
  add_custom_target(${arg_TARGET} ALL DEPENDS ${outputs})

  set(${arg_TARGET}_OUTPUT_DIR "${dir}" PARENT_SCOPE)
  set(${arg_TARGET}_OUTPUTS "${outputs}" PARENT_SCOPE)
endfunction()

# The vorel2-sim of the tests: the cache setting, the package's target, the
# project's own target, or the PATH.
function(_vorel2_find_sim out_exe)
  if(VOREL2_SIM_EXECUTABLE)
    set(${out_exe} "${VOREL2_SIM_EXECUTABLE}" PARENT_SCOPE)
    return()
  endif()
  foreach(target vorel2::sim vorel2-sim)
    if(TARGET ${target})
      set(${out_exe} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  find_program(VOREL2_SIM_EXECUTABLE NAMES vorel2-sim DOC "The vorel2-sim used by vorel2_add_sim_test()")
  if(NOT VOREL2_SIM_EXECUTABLE)
    message(FATAL_ERROR "vorel2_add_sim_test: vorel2-sim not found; use find_package(vorel2) or set "
                        "VOREL2_SIM_EXECUTABLE")
  endif()
  set(${out_exe} "${VOREL2_SIM_EXECUTABLE}" PARENT_SCOPE)
endfunction()

function(vorel2_add_sim_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SOURCE;STIMULUS;EXPECT;CYCLES" "ARGS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorel2_add_sim_test: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_NAME OR NOT arg_SOURCE)
    message(FATAL_ERROR "vorel2_add_sim_test: NAME and SOURCE are required")
  endif()
  if(DEFINED arg_CYCLES AND NOT arg_CYCLES MATCHES "^[0-9]+$")
    message(FATAL_ERROR "vorel2_add_sim_test: CYCLES is a decimal number of cycles, not '${arg_CYCLES}'")
  endif()
  _vorel2_find_sim(exe)
  set(command "${exe}")
  foreach(option STIMULUS EXPECT)
    if(arg_${option})
      get_filename_component(file "${arg_${option}}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      string(TOLOWER "--${option}" flag)
      list(APPEND command "${flag}" "${file}")
    endif()
  endforeach()
  if(DEFINED arg_CYCLES)
    list(APPEND command --cycles "${arg_CYCLES}")
  endif()
  get_filename_component(source "${arg_SOURCE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  add_test(NAME "${arg_NAME}" COMMAND ${command} ${arg_ARGS} -- "${source}"
           WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
