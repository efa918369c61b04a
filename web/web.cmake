# The browser build, compiled by Emscripten: the game's layers with the web
# backend into build/web/site/ (a static folder: index.html, steine.js,
# steine.wasm, steine.data), the same as one file in build/web/single/ for
# opening from disk, and the rules and storage tests as WebAssembly run
# under node. The game data and the icons come from a native build
# (scripts/web makes it first): STEINE_WEB_NATIVE_DIR names it.
set(STEINE_WEB_NATIVE_DIR "" CACHE PATH "A native build that has generated the game data and icons")
if(NOT EXISTS "${STEINE_WEB_NATIVE_DIR}/data/KLVPAL1.PAL")
  message(FATAL_ERROR "no game data in STEINE_WEB_NATIVE_DIR (${STEINE_WEB_NATIVE_DIR}/data): "
    "build steine_data natively first (scripts/web does)")
endif()
set(STEINE_WEB_DATA ${STEINE_WEB_NATIVE_DIR}/data)
set(STEINE_WEB_PAGE ${CMAKE_SOURCE_DIR}/web)

# C++ exceptions end the program (ProgramExit); the WebAssembly form of
# them does not survive Asyncify's optimiser here.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The services both native backends share, but screenshots: no libpng here.
file(GLOB STEINE_PLATFORM_COMMON CONFIGURE_DEPENDS src/platform/files/*.cpp
  src/platform/settings/*.cpp src/platform/codepage/*.cpp src/platform/display/*.cpp
  src/platform/sound/*.cpp)
file(GLOB STEINE_PLATFORM_WEB CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_library(steine_platform_web OBJECT ${STEINE_PLATFORM_WEB} ${STEINE_PLATFORM_COMMON})
target_link_libraries(steine_platform_web PUBLIC steine_platform)

# The waits of the page: Asyncify unwinds the game at them and rewinds it
# when the page wakes it.
set(STEINE_WEB_WAITS
  steine_page_wait steine_page_mount_user_files steine_page_wait_for_play_again
  steine_page_store_file steine_page_plays_elsewhere steine_page_take_over_play)
list(JOIN STEINE_WEB_WAITS "," STEINE_WEB_WAIT_LIST)
set(STEINE_WEB_LINK
  -sASYNCIFY -sASYNCIFY_IMPORTS=[${STEINE_WEB_WAIT_LIST}] -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME=0
  -lidbfs.js --js-library=${STEINE_WEB_PAGE}/steine_library.js)

# The page and its files beside the game. The page's script gets the key
# codes of the seam's header written in (as "Name: number" pairs).
file(STRINGS ${CMAKE_SOURCE_DIR}/src/platform/key_codes.h STEINE_KEY_LINES
  REGEX "^constexpr int16_t [A-Za-z0-9]+ = [0-9]+;")
set(STEINE_KEY_PAIRS "")
foreach(line ${STEINE_KEY_LINES})
  string(REGEX REPLACE "^constexpr int16_t ([A-Za-z0-9]+) = ([0-9]+);.*" "\\1: \\2" pair "${line}")
  list(APPEND STEINE_KEY_PAIRS "${pair}")
endforeach()
list(JOIN STEINE_KEY_PAIRS ", " STEINE_KEY_CODES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/key_codes.h)
set(STEINE_WEB_PAGE_FILES index.html manifest.webmanifest)
function(steine_web_site target dir)
  add_executable(${target} web/main.cpp)
  target_link_libraries(${target} PRIVATE steine_game steine_platform_web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME steine SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${dir}
    LINK_DEPENDS "${STEINE_WEB_PAGE}/steine_library.js;${STEINE_WEB_DATA}/.generated")
  target_link_options(${target} PRIVATE ${STEINE_WEB_LINK} ${ARGN})
  foreach(file ${STEINE_WEB_PAGE_FILES})
    configure_file(${STEINE_WEB_PAGE}/${file} ${dir}/${file} COPYONLY)
  endforeach()
  configure_file(${STEINE_WEB_PAGE}/steine_page.js ${dir}/steine_page.js @ONLY)
  if(NOT "-sSINGLE_FILE" IN_LIST ARGN)
    # The sounds beside the page, fetched when first played.
    foreach(sound ${STEINE_WEB_SOUNDS})
      configure_file(${STEINE_WEB_DATA}/${sound} ${dir}/sounds/${sound} COPYONLY)
    endforeach()
  endif()
  foreach(size 64 128 256)
    configure_file(${STEINE_WEB_NATIVE_DIR}/icons/${size}x${size}/apps/${STEINE_APP_ID}.png
      ${dir}/icon-${size}.png COPYONLY)
  endforeach()
endfunction()

file(GLOB STEINE_WEB_SOUNDS CONFIGURE_DEPENDS RELATIVE ${STEINE_WEB_DATA} ${STEINE_WEB_DATA}/*.WAV)
set(STEINE_WEB_SOUNDS_LEFT_OUT)
foreach(sound ${STEINE_WEB_SOUNDS})
  list(APPEND STEINE_WEB_SOUNDS_LEFT_OUT "SHELL:--exclude-file ${STEINE_WEB_DATA}/${sound}")
endforeach()
steine_web_site(steine_web ${CMAKE_BINARY_DIR}/site
  --preload-file ${STEINE_WEB_DATA}@/data --exclude-file ${STEINE_WEB_DATA}/.generated
  ${STEINE_WEB_SOUNDS_LEFT_OUT})
steine_web_site(steine_web_single ${CMAKE_BINARY_DIR}/single -sSINGLE_FILE
  --embed-file ${STEINE_WEB_DATA}@/data --exclude-file ${STEINE_WEB_DATA}/.generated)

# The rules and storage tests as WebAssembly, with GoogleTest built from
# Debian's sources of it. They run under node on the real file system.
if(BUILD_TESTING)
  set(STEINE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${STEINE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

  # The headless backend the storage tests' fixture runs on; its
  # screenshots (libpng) are not part of this build.
  file(GLOB STEINE_PLATFORM_HEADLESS CONFIGURE_DEPENDS src/platform/headless/*.cpp)
  add_library(steine_platform_headless OBJECT ${STEINE_PLATFORM_HEADLESS}
    ${STEINE_PLATFORM_COMMON} web/tests/no_png.cpp)
  target_link_libraries(steine_platform_headless PUBLIC steine_platform)

  set(STEINE_WEB_NODE ${CMAKE_CROSSCOMPILING_EMULATOR} --no-experimental-fetch)
  foreach(layer rules storage)
    file(GLOB sources CONFIGURE_DEPENDS tests/${layer}/*.cpp)
    set(target steine_test_${layer}_wasm)
    add_executable(${target} ${sources} tests/support/temp_dir.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE steine_${layer} gtest_main)
    target_compile_definitions(${target} PRIVATE STEINE_DATA_DIR="${STEINE_WEB_DATA}"
      STEINE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_link_options(${target} PRIVATE -sNODERAWFS -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME)
    add_test(NAME WebAssembly.${layer} COMMAND ${STEINE_WEB_NODE} $<TARGET_FILE:${target}>)
    set_tests_properties(WebAssembly.${layer} PROPERTIES LABELS wasm)
  endforeach()
  # The storage tests' hand-made game data needs the game's layers.
  target_sources(steine_test_storage_wasm PRIVATE tests/support/game_data.cpp)
  target_link_libraries(steine_test_storage_wasm PRIVATE steine_game steine_platform_headless)

  # The web backend's own pieces that need no page.
  file(GLOB sources CONFIGURE_DEPENDS web/tests/*_test.cpp)
  add_executable(steine_test_web_wasm ${sources})
  target_link_libraries(steine_test_web_wasm PRIVATE steine_platform_web gtest_main)
  target_link_options(steine_test_web_wasm PRIVATE -sEXIT_RUNTIME
    --js-library=${STEINE_WEB_PAGE}/steine_library.js -lidbfs.js)
  add_test(NAME WebAssembly.web_backend COMMAND ${STEINE_WEB_NODE} $<TARGET_FILE:steine_test_web_wasm>)
  set_tests_properties(WebAssembly.web_backend PROPERTIES LABELS wasm)
endif()
