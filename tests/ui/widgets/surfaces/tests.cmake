# Surfaces: bottom sheets, snack bars, banners, cards, chips, list and expansion tiles.
list(APPEND ui_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/sheet_and_message_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chip_and_tile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_samples_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surfaces_settings_effect_test.cpp)
