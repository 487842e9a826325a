# The project's compile settings, carried by one target to every library, program, test and
# benchmark: Qt's lower-case keywords off, no Qt API deprecated up to 6.4, the warnings the
# code is kept free of, and the sanitizers when asked for.
add_library(marquetrix_settings INTERFACE)
target_compile_definitions(marquetrix_settings INTERFACE QT_NO_KEYWORDS
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)
target_compile_options(marquetrix_settings INTERFACE -Wall -Wextra -Woverloaded-virtual
    -Wold-style-cast -Wformat=2)
if(MARQUETRIX_WERROR)
    target_compile_options(marquetrix_settings INTERFACE -Werror)
endif()
if(MARQUETRIX_SANITIZE)
    # A finding ends the program, so that a test that meets one fails.
    set(sanitize_flags -fsanitize=${MARQUETRIX_SANITIZE} -fno-omit-frame-pointer
        -fno-sanitize-recover=all)
    target_compile_options(marquetrix_settings INTERFACE ${sanitize_flags})
    target_link_options(marquetrix_settings INTERFACE ${sanitize_flags})
endif()

# marquetrix_add_test(<name> SOURCES <files...> LIBS <targets...> [RUNNER <program>])
# A Qt Test executable registered with CTest; GUI tests run headless. A runner, when given,
# starts the test with the test program as its argument.
function(marquetrix_add_test name)
    cmake_parse_arguments(ARG "" "RUNNER" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE marquetrix_settings Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        MARQUETRIX_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
        MARQUETRIX_READER="$<TARGET_FILE:marquetrix-reader>")
    add_test(NAME ${name} COMMAND ${ARG_RUNNER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name}"
        TIMEOUT 300)
    if(MARQUETRIX_SANITIZE)
        # Sanitized code runs several times slower.
        set_tests_properties(${name} PROPERTIES TIMEOUT 900)
    endif()
endfunction()

# marquetrix_expose_headers(<target> <PUBLIC|PRIVATE> <sources...>)
# Headers are included as "area/File.h". Rather than the whole repository, a target sees the
# headers listed in its own sources, linked under <build>/include/<target>/area/, and those of
# the libraries it links: a header reached without a link to its library does not compile.
function(marquetrix_expose_headers target visibility)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    foreach(source IN LISTS ARGN)
        if(NOT source MATCHES "\\.h$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            OUTPUT_VARIABLE header)
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(CREATE_LINK ${header} ${root}/${relative} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${visibility} ${root})
endfunction()

# marquetrix_library(<name> <sources...>)
# A static library of the program; users see its headers as "area/File.h".
function(marquetrix_library name)
    add_library(${name} STATIC ${ARGN})
    marquetrix_expose_headers(${name} PUBLIC ${ARGN})
    target_link_libraries(${name} PRIVATE marquetrix_settings)
endfunction()

# marquetrix_program(<name> <sources...>)
# An executable of the project with the project's compile settings.
function(marquetrix_program name)
    add_executable(${name} ${ARGN})
    marquetrix_expose_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE marquetrix_settings)
endfunction()
