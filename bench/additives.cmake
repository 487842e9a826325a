# Additive section: reading an ingredient list.
marquetrix_program(bench_additives ${CMAKE_CURRENT_LIST_DIR}/bench_additives.cpp)
target_link_libraries(bench_additives PRIVATE additives_core benchmark::benchmark)
