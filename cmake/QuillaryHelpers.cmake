# Small helpers shared by every layer's CMakeLists.txt.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  # Precompiled headers and ccache get along only with these settings.
  set(ENV{CCACHE_SLOPPINESS} "pch_defines,time_macros,include_file_mtime,include_file_ctime")
endif()

macro(quillary_optional_subdirectory dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endmacro()

# Warnings and sanitizers for one of our own targets.
function(quillary_target_defaults target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  endif()
  if(QUILLARY_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${QUILLARY_SANITIZE} -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${QUILLARY_SANITIZE})
  endif()
endfunction()

# Qt-based targets share one set of precompiled Qt headers.
# quillary_qt_pch(target [CORE]) - CORE for targets that link Qt Core only.
function(quillary_qt_pch target)
  if(QUILLARY_NO_PCH)
    return()
  endif()
  set(header qt_pch.h)
  if("CORE" IN_LIST ARGN)
    set(header qt_core_pch.h)
  endif()
  target_precompile_headers(${target} PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/${header}>")
endfunction()

# A GoogleTest executable registered with CTest. Usage:
#   quillary_add_test(NAME core_tests SOURCES a.cpp b.cpp LIBS quillary_core [QT])
function(quillary_add_test)
  cmake_parse_arguments(T "QT;QT_CORE" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  quillary_target_defaults(${T_NAME})
  if(T_QT)
    quillary_qt_pch(${T_NAME})
  elseif(T_QT_CORE)
    quillary_qt_pch(${T_NAME} CORE)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${T_NAME}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
