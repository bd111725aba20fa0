# Material components that Qt has no widget for (the style paints the standard ones).
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/decorated_line_edit.cpp ${CMAKE_CURRENT_LIST_DIR}/decorated_line_edit.h
  ${CMAKE_CURRENT_LIST_DIR}/material_switch.cpp ${CMAKE_CURRENT_LIST_DIR}/material_switch.h
  ${CMAKE_CURRENT_LIST_DIR}/text_field.cpp ${CMAKE_CURRENT_LIST_DIR}/text_field.h)
target_include_directories(quillary_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/wrap_layout.cpp ${CMAKE_CURRENT_LIST_DIR}/wrap_layout.h)
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/themed_label.cpp ${CMAKE_CURRENT_LIST_DIR}/themed_label.h
  ${CMAKE_CURRENT_LIST_DIR}/kit_accessibility.cpp ${CMAKE_CURRENT_LIST_DIR}/kit_accessibility.h)
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/alert_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/alert_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/circular_progress_indicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/circular_progress_indicator.h
  ${CMAKE_CURRENT_LIST_DIR}/surface_card.cpp ${CMAKE_CURRENT_LIST_DIR}/surface_card.h)
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/connected_buttons.cpp ${CMAKE_CURRENT_LIST_DIR}/connected_buttons.h
  ${CMAKE_CURRENT_LIST_DIR}/floating_action_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/floating_action_button.h
  ${CMAKE_CURRENT_LIST_DIR}/range_slider.cpp ${CMAKE_CURRENT_LIST_DIR}/range_slider.h)
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/date_picker.cpp ${CMAKE_CURRENT_LIST_DIR}/date_picker.h
  ${CMAKE_CURRENT_LIST_DIR}/date_picker_modes.cpp ${CMAKE_CURRENT_LIST_DIR}/date_picker_modes.h
  ${CMAKE_CURRENT_LIST_DIR}/time_picker.cpp ${CMAKE_CURRENT_LIST_DIR}/time_picker.h)
