# Setting controls: rows that show one theme setting and report a new value to a callback.
set(settings_control_files
  tile_text list_tile info_button size_reveal list_tile_reveal switch_list_tile_reveal
  slider_steps slider_value_box slider_list_tile_reveal color_scheme_box choice_popup
  enum_popup_menu color_scheme_popup_menu list_tile_expand platform_popup_menu
  is_web_toggle_buttons is_web_list_tile back_to_actual_platform test_adaptive_response
  reset_settings_dialog input_colors_popup_menu color_names color_picker_dialog
  color_picker_ink_well_dialog)
foreach(name IN LISTS settings_control_files)
  target_sources(quillary_settings PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/${name}.h)
endforeach()
target_include_directories(quillary_settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
