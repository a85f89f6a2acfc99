# Cross-build for 32-bit Windows with MinGW-w64 (g++-mingw-w64-i686), the system the
# front ends run on. Used as -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VAKO_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${VAKO_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${VAKO_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${VAKO_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${VAKO_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${VAKO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Floating point in SSE2 double, rounded once per operation as on the native build, not on
# the x87 unit, whose 80-bit intermediates and caller-set precision change last digits.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
