# Bars and navigation: behaviour and the settings that reach their component themes.
list(APPEND ui_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/navigation_behaviour_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_settings_effect_test.cpp)
