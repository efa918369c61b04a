# The window icon: the desktop icon's picture, drawn at 128 x 128 by the
# build's icon maker (tools/make_icon.cpp) and compiled into the SDL backend
# as PNG bytes.
set(STEINE_WINDOW_ICON_PNG ${CMAKE_BINARY_DIR}/generated/window_icon.png)
set(STEINE_WINDOW_ICON_CPP ${CMAKE_BINARY_DIR}/generated/window_icon_png.cpp)
add_custom_command(OUTPUT ${STEINE_WINDOW_ICON_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND steine-make-icon 128 ${STEINE_WINDOW_ICON_PNG}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${STEINE_WINDOW_ICON_PNG} -DOUTPUT=${STEINE_WINDOW_ICON_CPP}
    -P ${CMAKE_CURRENT_LIST_DIR}/embed_window_icon.cmake
  DEPENDS steine-make-icon ${CMAKE_CURRENT_LIST_DIR}/embed_window_icon.cmake
  COMMENT "Drawing the window icon")
target_sources(steine_platform_sdl PRIVATE ${STEINE_WINDOW_ICON_CPP})
