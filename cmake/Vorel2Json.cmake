# nlohmann/json, header-only, as Debian's nlohmann-json3-dev installs it, for
# the protocol servers. A cross build finds no host headers through its
# toolchain's search root, so the headers are copied into the build folder
# and used from there on every platform. Defines vorel2::json.
find_path(VOREL2_JSON_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT VOREL2_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install Debian's nlohmann-json3-dev "
                      "(scripts/install-test-deps.sh)")
endif()
set(vorel2_json_copy ${CMAKE_BINARY_DIR}/json-include)
file(COPY ${VOREL2_JSON_INCLUDE_DIR}/nlohmann DESTINATION ${vorel2_json_copy})
add_library(vorel2_json INTERFACE)
target_include_directories(vorel2_json SYSTEM INTERFACE $<BUILD_INTERFACE:${vorel2_json_copy}>)
add_library(vorel2::json ALIAS vorel2_json)
