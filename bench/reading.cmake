# Barcode section: reading a code from a photo, as a drop or a paste does, in this process and
# through the reader process.
marquetrix_program(bench_reading ${CMAKE_CURRENT_LIST_DIR}/bench_reading.cpp)
target_link_libraries(bench_reading PRIVATE barcodes barcodes_reading barcodes_answers pictures_reader
    benchmark::benchmark)
# The reader process as the window starts it.
target_compile_definitions(bench_reading PRIVATE
    MARQUETRIX_READER="$<TARGET_FILE:marquetrix-reader>")
add_dependencies(bench_reading marquetrix-reader)
