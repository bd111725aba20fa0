# Responsive layout rules: breakpoints, screen types, page padding and the frame's menu state.
target_sources(quillary_shell_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/breakpoints.h
  ${CMAKE_CURRENT_LIST_DIR}/screen_type.h
  ${CMAKE_CURRENT_LIST_DIR}/dashboard_frame_metrics.h
  ${CMAKE_CURRENT_LIST_DIR}/responsive_menu_item_icon_state.h
  ${CMAKE_CURRENT_LIST_DIR}/responsive_scaffold_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/responsive_scaffold_state.h)
target_include_directories(quillary_shell_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
