# Compiler options as targets, so that every target of the project states what
# it is built with and nothing leaks into a project that includes this one.
#
#   vorel2_warnings  -Wall -Wextra, and -Werror with VOREL2_WERROR
#   vorel2_sanitize  AddressSanitizer and UndefinedBehaviorSanitizer with
#                    VOREL2_SANITIZE; with VOREL2_FUZZ also the libFuzzer
#                    coverage instrumentation, so that the fuzzers see into
#                    everything they call
#
# vorel2_build_options(<target>...) links both and asks for C++20.

add_library(vorel2_warnings INTERFACE)
target_compile_options(vorel2_warnings INTERFACE -Wall -Wextra $<$<BOOL:${VOREL2_WERROR}>:-Werror>)

add_library(vorel2_sanitize INTERFACE)
if(VOREL2_SANITIZE OR VOREL2_FUZZ)
  set(vorel2_sanitizers address,undefined)
  if(VOREL2_FUZZ)
    set(vorel2_sanitizers fuzzer-no-link,${vorel2_sanitizers})
  endif()
  target_compile_options(vorel2_sanitize INTERFACE
    -fsanitize=${vorel2_sanitizers} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(vorel2_sanitize INTERFACE -fsanitize=address,undefined)
endif()

function(vorel2_build_options)
  foreach(target IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE vorel2_warnings vorel2_sanitize)
    target_compile_features(${target} PRIVATE cxx_std_20)
  endforeach()
endfunction()
