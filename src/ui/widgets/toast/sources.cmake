# Toasts: the service, the overlay layer and its cards.
target_sources(quillary_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/toast_kind.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_colors.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_colors.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_icon.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_icon.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_blur.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_blur.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_motion.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_motion.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_card.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_card.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_overlay.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_overlay.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_service.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_service.h)
target_include_directories(quillary_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
