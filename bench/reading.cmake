# Barcode section: reading a code from a photo, as a drop or a paste does.
add_executable(bench_reading ${CMAKE_CURRENT_LIST_DIR}/bench_reading.cpp)
target_link_libraries(bench_reading PRIVATE barcodes barcodes_reading benchmark::benchmark)
