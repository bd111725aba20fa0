# The menu model: destinations, the menu tree, what choosing a destination does, and search.
target_sources(quillary_shell_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_type.cpp ${CMAKE_CURRENT_LIST_DIR}/main_menu_type.h
  ${CMAKE_CURRENT_LIST_DIR}/responsive_menu_items.h
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_tree.cpp ${CMAKE_CURRENT_LIST_DIR}/main_menu_tree.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_highlight.cpp ${CMAKE_CURRENT_LIST_DIR}/menu_highlight.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_entry_metrics.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_entry_palette.cpp ${CMAKE_CURRENT_LIST_DIR}/menu_entry_palette.h
  ${CMAKE_CURRENT_LIST_DIR}/theme_layout_preset.cpp ${CMAKE_CURRENT_LIST_DIR}/theme_layout_preset.h
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_action.cpp ${CMAKE_CURRENT_LIST_DIR}/main_menu_action.h
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_controller.cpp ${CMAKE_CURRENT_LIST_DIR}/main_menu_controller.h
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_search.cpp ${CMAKE_CURRENT_LIST_DIR}/main_menu_search.h)
target_include_directories(quillary_shell_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
