# marquetrix_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A Qt Test executable registered with CTest; GUI tests run headless.
function(marquetrix_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        MARQUETRIX_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
        MARQUETRIX_READER="$<TARGET_FILE:marquetrix-reader>")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name}"
        TIMEOUT 300)
endfunction()

# marquetrix_library(<name> <sources...>)
# A static library of the program: its headers are found from the repository root, Qt's
# lower-case keywords are off and no Qt API deprecated up to 6.4 may be used.
function(marquetrix_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS
        QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endfunction()
