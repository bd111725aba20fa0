# Form kit: field rules, input filters and masks, form fields and groups, the file drop zone.
list(APPEND ui_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/field_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_filter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_fields_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_drop_zone_test.cpp)
