# Bars and navigation: app bar, tab bar, bottom app bar, search bar and view, navigation bar,
# bottom navigation bar, navigation rail, drawers, and their samples.
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/app_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/app_bar_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/app_bar_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/bar_icon_button.cpp ${CMAKE_CURRENT_LIST_DIR}/bar_icon_button.h
  ${CMAKE_CURRENT_LIST_DIR}/behind_bar_area.cpp ${CMAKE_CURRENT_LIST_DIR}/behind_bar_area.h
  ${CMAKE_CURRENT_LIST_DIR}/bottom_app_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/bottom_app_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/bottom_app_bar_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/bottom_app_bar_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/bottom_navigation_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/bottom_navigation_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/bottom_navigation_bar_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/bottom_navigation_bar_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/destination_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/destination_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/drawer.cpp ${CMAKE_CURRENT_LIST_DIR}/drawer.h
  ${CMAKE_CURRENT_LIST_DIR}/drawer_destinations.cpp ${CMAKE_CURRENT_LIST_DIR}/drawer_destinations.h
  ${CMAKE_CURRENT_LIST_DIR}/drawer_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/drawer_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_badge.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_badge.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_bar_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_bar_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_drawer.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_drawer.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_drawer_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_drawer_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_item.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_item.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_item_accessible.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_item_accessible.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_rail.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_rail.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_rail_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation_rail_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/sample_destinations.cpp ${CMAKE_CURRENT_LIST_DIR}/sample_destinations.h
  ${CMAKE_CURRENT_LIST_DIR}/search_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/search_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/search_bar_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/search_bar_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/search_view.cpp ${CMAKE_CURRENT_LIST_DIR}/search_view.h
  ${CMAKE_CURRENT_LIST_DIR}/tab_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/tab_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/tab_bar_for_app_bar_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/tab_bar_for_app_bar_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/tab_bar_for_background_showcase.cpp ${CMAKE_CURRENT_LIST_DIR}/tab_bar_for_background_showcase.h
  ${CMAKE_CURRENT_LIST_DIR}/theme_follower.cpp ${CMAKE_CURRENT_LIST_DIR}/theme_follower.h
  ${CMAKE_CURRENT_LIST_DIR}/navigation_destination.h)
target_include_directories(quillary_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
