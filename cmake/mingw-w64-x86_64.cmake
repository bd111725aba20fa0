# Cross build for Windows x64 with Debian's MinGW-w64 compilers (POSIX thread model), used by the
# windows-cross preset. Only the layers without Qt build this way. When Wine is installed it is
# the emulator through which CTest (and GoogleTest's test discovery) runs the .exe files.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILLARY_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILLARY_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLARY_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLARY_MINGW_TRIPLE}-windres)

# Libraries and headers of the target only (zlib from libz-mingw-w64-dev); programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUILLARY_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained executables: the MinGW runtime, the C++ library, winpthreads and zlib are linked
# in, so that neither Wine nor Windows has to find their DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)

# The JSON library is header-only and the same for every target; its package lives outside the
# target's root, so a small package file of ours exposes just its headers.
set(nlohmann_json_DIR "${CMAKE_CURRENT_LIST_DIR}/windows-cross")

# Debian's wine64 package installs the loader outside PATH.
find_program(QUILLARY_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QUILLARY_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${QUILLARY_WINE64}")
endif()
