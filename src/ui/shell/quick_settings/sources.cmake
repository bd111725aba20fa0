# The quick settings sheet: the most used theme settings in a modal bottom sheet.
target_sources(quillary_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bottom_sheet_settings.cpp ${CMAKE_CURRENT_LIST_DIR}/bottom_sheet_settings.h
  ${CMAKE_CURRENT_LIST_DIR}/quick_settings_sheet.cpp ${CMAKE_CURRENT_LIST_DIR}/quick_settings_sheet.h
  ${CMAKE_CURRENT_LIST_DIR}/theme_mode_switch.cpp ${CMAKE_CURRENT_LIST_DIR}/theme_mode_switch.h)
target_include_directories(quillary_shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
