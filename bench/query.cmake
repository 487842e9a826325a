# Command-line tool: --check over a million generated codes, against a plain read of the file.
marquetrix_program(bench_query ${CMAKE_CURRENT_LIST_DIR}/bench_query.cpp)
target_link_libraries(bench_query PRIVATE query_core benchmark::benchmark)
target_compile_definitions(bench_query PRIVATE MARQUETRIX_QUERY="$<TARGET_FILE:marquetrix-query>")
add_dependencies(bench_query marquetrix-query)
