# Shared page widgets: screen title line, section card, gradient text, search field.
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/page_widgets_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/grey_shade_test.cpp)
list(APPEND ui_test_sources ${CMAKE_CURRENT_LIST_DIR}/header_card_accessible_test.cpp)
