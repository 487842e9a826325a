# Barcode section: decoding a typed code and drawing its barcode.
marquetrix_program(bench_barcodes ${CMAKE_CURRENT_LIST_DIR}/bench_barcodes.cpp)
target_link_libraries(bench_barcodes PRIVATE barcodes benchmark::benchmark)
