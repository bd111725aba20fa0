# The frame's menu state and metrics (breakpoints and screen types are in core).
target_sources(quillary_shell_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dashboard_frame_metrics.h
  ${CMAKE_CURRENT_LIST_DIR}/responsive_menu_item_icon_state.h
  ${CMAKE_CURRENT_LIST_DIR}/responsive_scaffold_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/responsive_scaffold_state.h)
target_include_directories(quillary_shell_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
