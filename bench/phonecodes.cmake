# Telephone section: opening the section and the quick search.
marquetrix_program(bench_phonecodes ${CMAKE_CURRENT_LIST_DIR}/bench_phonecodes.cpp)
target_link_libraries(bench_phonecodes PRIVATE phonecodes benchmark::benchmark)
