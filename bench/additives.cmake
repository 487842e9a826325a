# Additive section: reading an ingredient list, and the text on a photo of one.
marquetrix_program(bench_additives ${CMAKE_CURRENT_LIST_DIR}/bench_additives.cpp)
target_link_libraries(bench_additives PRIVATE additives controls benchmark::benchmark)
marquetrix_program(bench_ocr ${CMAKE_CURRENT_LIST_DIR}/bench_ocr.cpp)
target_link_libraries(bench_ocr PRIVATE reader_text pictures_reader Qt6::Gui benchmark::benchmark)
# The reader process as the window starts it.
target_compile_definitions(bench_ocr PRIVATE MARQUETRIX_READER="$<TARGET_FILE:marquetrix-reader>")
add_dependencies(bench_ocr marquetrix-reader)
# The pictures tools/bench-yardsticks measures the reader with.
marquetrix_program(yardstick-pictures ${CMAKE_CURRENT_LIST_DIR}/yardstick_pictures.cpp)
target_link_libraries(yardstick-pictures PRIVATE reader_text barcodes_picture Qt6::Gui)
