# nlohmann/json, header-only, from the distribution's package (Debian's
# nlohmann-json3-dev), as the target vorel2_json. A native build takes the
# package's CMake configuration. A cross build cannot put the host's
# /usr/include on its include path (the host's C library headers would win
# over MinGW's), so it copies the nlohmann/ folder alone into the build
# folder and includes that.
add_library(vorel2_json INTERFACE)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 CONFIG QUIET)
endif()
if(nlohmann_json_FOUND)
  target_link_libraries(vorel2_json INTERFACE nlohmann_json::nlohmann_json)
else()
  find_path(VOREL2_JSON_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include
            NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT VOREL2_JSON_INCLUDE_DIR)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev "
                        "(scripts/install-test-deps.sh)")
  endif()
  set(vorel2_json_copy ${PROJECT_BINARY_DIR}/third-party/include)
  file(COPY ${VOREL2_JSON_INCLUDE_DIR}/nlohmann DESTINATION ${vorel2_json_copy})
  target_include_directories(vorel2_json SYSTEM INTERFACE ${vorel2_json_copy})
endif()
