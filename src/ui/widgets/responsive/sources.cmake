# Responsive building blocks shared by content pages: page padding, the window-size watcher,
# the two-way switch, the two-widget row/column and the row-or-column containers.
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/page_padding.cpp ${CMAKE_CURRENT_LIST_DIR}/page_padding.h
  ${CMAKE_CURRENT_LIST_DIR}/window_size_watcher.cpp ${CMAKE_CURRENT_LIST_DIR}/window_size_watcher.h
  ${CMAKE_CURRENT_LIST_DIR}/app_responsive.cpp ${CMAKE_CURRENT_LIST_DIR}/app_responsive.h
  ${CMAKE_CURRENT_LIST_DIR}/responsive_two_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/responsive_two_widgets.h
  ${CMAKE_CURRENT_LIST_DIR}/row_or_column.cpp ${CMAKE_CURRENT_LIST_DIR}/row_or_column.h
  ${CMAKE_CURRENT_LIST_DIR}/row_or_column_multi_child.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_or_column_multi_child.h)
target_include_directories(quillary_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
