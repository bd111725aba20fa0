# Small helpers shared by every layer's CMakeLists.txt.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Precompiled headers and ccache get along only with this sloppiness; the launcher carries it
  # into the build (an environment variable set here would only reach the configure step).
  set(ccache_launcher "${CMAKE_COMMAND}" -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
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

# A GoogleTest executable registered with CTest, one per layer. Its sources are every .cpp/.h in
# DIRS, in RECURSE_DIRS with their sub-folders, and SOURCES; EXCLUDE drops paths by regex. Qt tests share tests/support/test_main.cpp:
#   quillary_add_test(NAME core_tests DIRS . LIBS quillary_core QT_CORE)
#   QT_CORE: QCoreApplication, GUI: QGuiApplication, QT: QApplication, FONTS: with the app's fonts.
function(quillary_add_test)
  cmake_parse_arguments(T "QT;QT_CORE;GUI;FONTS" "NAME;EXCLUDE" "DIRS;RECURSE_DIRS;SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_DIRS)
    quillary_glob_sources(${T_NAME} DIRS ${T_DIRS} EXCLUDE "${T_EXCLUDE}")
  endif()
  if(T_RECURSE_DIRS)
    quillary_glob_sources(${T_NAME} DIRS ${T_RECURSE_DIRS} EXCLUDE "${T_EXCLUDE}" RECURSE)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  quillary_target_defaults(${T_NAME})
  if(T_QT OR T_QT_CORE OR T_GUI)
    target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
    if(T_QT_CORE)
      target_compile_definitions(${T_NAME} PRIVATE QUILLARY_TEST_CORE)
      quillary_qt_pch(${T_NAME} CORE)
    else()
      if(T_GUI)
        target_compile_definitions(${T_NAME} PRIVATE QUILLARY_TEST_GUI)
      endif()
      quillary_qt_pch(${T_NAME})
    endif()
    if(T_FONTS)
      target_compile_definitions(${T_NAME} PRIVATE QUILLARY_TEST_FONTS)
    endif()
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${T_NAME}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Every library of ours lists its sources the same way: all .cpp, .h and .def files of the folders
# it names, found again whenever a file is added or removed. Headers are included by their path
# under src/ ("ui/style/theme.h"), so each library exports src/ and nothing else.
#   quillary_add_library(NAME quillary_core DIRS . [RECURSE] [EXCLUDE regex] [QT | QT_CORE]
#                        LIBS Qt6::Core ...)
function(quillary_add_library)
  cmake_parse_arguments(L "RECURSE;QT;QT_CORE" "NAME;EXCLUDE" "DIRS;LIBS" ${ARGN})
  add_library(${L_NAME} STATIC)
  if(L_RECURSE)
    quillary_glob_sources(${L_NAME} DIRS ${L_DIRS} EXCLUDE "${L_EXCLUDE}" RECURSE)
  else()
    quillary_glob_sources(${L_NAME} DIRS ${L_DIRS} EXCLUDE "${L_EXCLUDE}")
  endif()
  target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_features(${L_NAME} PUBLIC cxx_std_20)
  target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
  quillary_target_defaults(${L_NAME})
  if(L_QT)
    quillary_qt_pch(${L_NAME})
  elseif(L_QT_CORE)
    quillary_qt_pch(${L_NAME} CORE)
  endif()
endfunction()

# Adds the .cpp, .h and .def files of some folders (relative to the current source folder) to a
# target; RECURSE takes their sub-folders too; EXCLUDE drops paths matching a regular expression.
function(quillary_glob_sources target)
  cmake_parse_arguments(G "RECURSE" "EXCLUDE" "DIRS" ${ARGN})
  set(patterns)
  foreach(dir IN LISTS G_DIRS)
    get_filename_component(abs "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND patterns "${abs}/*.cpp" "${abs}/*.h" "${abs}/*.def")
  endforeach()
  if(G_RECURSE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  else()
    file(GLOB files CONFIGURE_DEPENDS ${patterns})
  endif()
  if(G_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${G_EXCLUDE}")
  endif()
  list(SORT files)
  target_sources(${target} PRIVATE ${files})
endfunction()
