# GoogleTest built from source with the project's compiler, for a cross build,
# where the build machine's libgtest is of no use. The sources are those that
# Debian's googletest package installs; nothing is downloaded.
#
# Defines GTest::gtest and GTest::gtest_main and points GTest_DIR at a
# package configuration that names them, so that find_package(GTest) in any
# test folder finds this build without a change.

set(VOREL2_GOOGLETEST_SOURCE_DIR /usr/src/googletest/googletest CACHE PATH
    "GoogleTest sources (Debian's googletest package) for cross builds")
if(NOT EXISTS ${VOREL2_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${VOREL2_GOOGLETEST_SOURCE_DIR}: "
                      "install Debian's googletest package (scripts/install-test-deps.sh)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
# The POSIX-thread MinGW compiler would otherwise make GoogleTest look for
# pthread; its Windows port has threads of its own.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${VOREL2_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Not our code: it is built with its own flags, without the project's -Werror.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")

# GoogleTest 1.11 and later name their targets so themselves.
if(NOT TARGET GTest::gtest)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

set(vorel2_gtest_config_dir ${CMAKE_BINARY_DIR}/googletest-config)
file(WRITE ${vorel2_gtest_config_dir}/GTestConfig.cmake
     "# GoogleTest of this build (cmake/GoogleTestFromSource.cmake); its targets exist already.\n")
set(GTest_DIR ${vorel2_gtest_config_dir} CACHE PATH "GoogleTest of this build" FORCE)
