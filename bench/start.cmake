# Start to the first paint, against a bare Qt window (tools/bench-start): the bare window and
# the preloaded library that ends a Qt program after its first paint.
marquetrix_program(bare-window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare-window PRIVATE Qt6::Widgets)
add_library(first-paint-exit MODULE ${CMAKE_CURRENT_LIST_DIR}/first_paint_exit.cpp)
target_link_libraries(first-paint-exit PRIVATE marquetrix_settings Qt6::Core)
# Peak memory at the first paint and after opening sections (tools/bench-yardsticks).
add_library(memory-walk MODULE ${CMAKE_CURRENT_LIST_DIR}/memory_walk.cpp)
target_link_libraries(memory-walk PRIVATE marquetrix_settings Qt6::Widgets)
