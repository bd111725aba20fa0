# Widgets shared by the content pages: the screen title line with its breadcrumb, the section
# card, gradient text and the demonstration search field.
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gradient_text.cpp ${CMAKE_CURRENT_LIST_DIR}/gradient_text.h
  ${CMAKE_CURRENT_LIST_DIR}/header_card.cpp ${CMAKE_CURRENT_LIST_DIR}/header_card.h
  ${CMAKE_CURRENT_LIST_DIR}/screen_top_header.cpp ${CMAKE_CURRENT_LIST_DIR}/screen_top_header.h
  ${CMAKE_CURRENT_LIST_DIR}/search_widget.cpp ${CMAKE_CURRENT_LIST_DIR}/search_widget.h)
target_include_directories(quillary_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
