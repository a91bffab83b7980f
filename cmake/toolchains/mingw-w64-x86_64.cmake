# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler
# (g++-mingw-w64-x86-64-posix: the POSIX-thread variant, which has
# std::thread and friends). Every executable is linked statically with
# libgcc and libstdc++, so an .exe needs nothing but the system DLLs.
# Tests run under wine, where it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VOREL2_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VOREL2_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VOREL2_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VOREL2_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VOREL2_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian's wine64 package puts its loader outside the PATH; the wine package
# adds /usr/bin/wine. Tests run it with a wine prefix of the build's own, so
# that they never touch the user's ~/.wine, without wine's debug chatter, and
# in a UTF-8 locale, in which wine passes the program UTF-8 arguments and
# file names as the characters they encode.
find_program(VOREL2_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(VOREL2_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "Wine prefix of the tests")
if(VOREL2_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${VOREL2_WINEPREFIX} WINEDEBUG=-all LC_ALL=C.UTF-8 ${VOREL2_WINE})
endif()
