# Style layer: theme install, cross-fade, animation driver, painting helpers and MaterialStyle.
list(APPEND ui_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/theme_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/theme_fixture.h
  ${PROJECT_SOURCE_DIR}/tests/theme_build/theme_data_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme_install_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_animator_test.cpp)
list(APPEND ui_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/material_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/material_test_support.h
  ${CMAKE_CURRENT_LIST_DIR}/settings_effect_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/component_behaviour_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/menu_dialog_test.cpp)
# Keyboard shortcuts and popups are driven through QTest; the target exists only after this file.
cmake_language(DEFER CALL target_link_libraries ui_tests PRIVATE Qt6::Test)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/button_group_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/picker_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/gallery_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/squircle_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/kit_accessibility_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/item_view_style_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/elevation_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/rounded_surface_test.cpp)
