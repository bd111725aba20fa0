list(APPEND ui_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/toast_test_host.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_colors_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toast_motion_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toast_overlay_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toast_service_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toast_render_test.cpp)
