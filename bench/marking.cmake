# Marking codes: explaining a code's elements.
marquetrix_program(bench_marking ${CMAKE_CURRENT_LIST_DIR}/bench_marking.cpp)
target_link_libraries(bench_marking PRIVATE barcodes_gs1 benchmark::benchmark)
