# Where the table puts each control, for the end-to-end tests of a window to click: click_points.sh in the build
# tree, written by a small program of the host's own compiler, whichever platform the tree builds for.
find_program(host_compiler NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(click_points ${CMAKE_BINARY_DIR}/click_points.sh)
add_custom_command(OUTPUT ${click_points}
                   COMMAND ${host_compiler} -std=c++20 -I${PROJECT_SOURCE_DIR}/src/form -I${PROJECT_SOURCE_DIR}/src/texts
                           -DTAKTZEIT_VERSION="" -DTAKTZEIT_APP_ID="" -DTAKTZEIT_WEB_ADDRESS="${TAKTZEIT_WEB_ADDRESS}"
                           ${PROJECT_SOURCE_DIR}/tests/e2e/click_points.cpp ${PROJECT_SOURCE_DIR}/src/form/layout.cpp
                           -o ${CMAKE_BINARY_DIR}/click_points
                   COMMAND ${CMAKE_BINARY_DIR}/click_points > ${click_points}
                   DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/click_points.cpp ${PROJECT_SOURCE_DIR}/src/form/layout.cpp
                           ${PROJECT_SOURCE_DIR}/src/form/layout.h ${PROJECT_SOURCE_DIR}/src/texts/texts.h
                   VERBATIM)
add_custom_target(click_points_file ALL DEPENDS ${click_points})
