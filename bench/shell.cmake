# Application shell: start to the first painted main window.
marquetrix_program(bench_shell ${CMAKE_CURRENT_LIST_DIR}/bench_shell.cpp)
target_link_libraries(bench_shell PRIVATE shell benchmark::benchmark)
