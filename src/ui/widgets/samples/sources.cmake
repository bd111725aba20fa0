# Component samples: small views of each component family for the showcase screens and the
# settings screen.
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/alert_dialog_showcase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/alert_dialog_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/button_showcases.cpp ${CMAKE_CURRENT_LIST_DIR}/button_showcases.h
  ${CMAKE_CURRENT_LIST_DIR}/connected_button_showcases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connected_button_showcases.h
  ${CMAKE_CURRENT_LIST_DIR}/fab_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/fab_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/icon_button_showcases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_button_showcases.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_anchor_showcase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_anchor_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_showcases.cpp ${CMAKE_CURRENT_LIST_DIR}/menu_showcases.h
  ${CMAKE_CURRENT_LIST_DIR}/picker_dialog_showcases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picker_dialog_showcases.h
  ${CMAKE_CURRENT_LIST_DIR}/progress_indicator_showcase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_indicator_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/range_slider_showcase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_slider_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/showcase_material.cpp ${CMAKE_CURRENT_LIST_DIR}/showcase_material.h
  ${CMAKE_CURRENT_LIST_DIR}/selection_showcases.cpp ${CMAKE_CURRENT_LIST_DIR}/selection_showcases.h
  ${CMAKE_CURRENT_LIST_DIR}/slider_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/slider_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/text_field_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/text_field_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/tooltip_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/tooltip_showcase.h)
target_include_directories(quillary_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
