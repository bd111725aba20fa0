# The theme settings screen: the page, its cards and panels.
set(settings_screen_files
  setting_binder setting_rules setting_rows setting_pair surface_mode_popup_menu
  scaffold_base_popup_menu surfaces_seed_blend_color color_blends_panel global_radius_widget
  text_field_panel component_samples navigation_drawer_panel app_bar_style_popup_menu
  dark_app_bar_style_popup_menu app_bar_panel buttons_panel popup_menu_button_panel shape_sample
  components_shape_card
  setting_inside_widget setting_screen)
foreach(name IN LISTS settings_screen_files)
  target_sources(quillary_settings PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/${name}.h)
endforeach()
target_include_directories(quillary_settings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
