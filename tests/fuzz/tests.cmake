# Fuzz targets for the media engine's readers (libFuzzer): built only with -DKORVANE_SANITIZE=ON and clang
# (scripts/test-fuzz does both). Each is a test too, "fuzz.<reader>": it runs every input of its seed corpus in
# tests/fuzz/corpus/<reader> and then fuzzes for KORVANE_FUZZ_SECONDS; a crash, a leak, a sanitizer report, an input
# that takes longer than 10 s or a trap in the target fails it, and the input is kept in build-fuzz/fuzz/findings.
# Run one by hand with, for example, build-fuzz/fuzz/fuzz_hls -max_total_time=180 tests/fuzz/corpus/hls.
set(fuzz_sources
    fuzz/fuzz_dash.cpp
    fuzz/fuzz_extractor_answer.cpp
    fuzz/fuzz_hls.cpp
    fuzz/fuzz_html.cpp
    fuzz/fuzz_range_map.cpp
    fuzz/fuzz_xml.cpp
)
list(TRANSFORM fuzz_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
set(KORVANE_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz test fuzzes after its seed corpus")
if(KORVANE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_custom_target(fuzz_targets)
    set(findings_dir ${CMAKE_BINARY_DIR}/fuzz/findings)
    foreach(source ${fuzz_sources})
        get_filename_component(name ${source} NAME_WE)
        string(REGEX REPLACE "^fuzz_" "" reader ${name})
        add_executable(${name} ${source})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name} PRIVATE brelvox_internal sanitizer_options)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
        add_dependencies(fuzz_targets ${name})
        # What the fuzzer finds new goes to a folder of the build (the first corpus folder is the one written to),
        # so the seed corpus in the tree stays as it is.
        set(grown_dir ${CMAKE_BINARY_DIR}/fuzz/corpus/${reader})
        file(MAKE_DIRECTORY ${grown_dir} ${findings_dir})
        add_test(NAME fuzz.${reader}
                 COMMAND ${name} -max_total_time=${KORVANE_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
                         -print_final_stats=1 -artifact_prefix=${findings_dir}/${reader}- ${grown_dir}
                         ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${reader})
        set_tests_properties(fuzz.${reader} PROPERTIES
            ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
            TIMEOUT 240)
    endforeach()
else()
    # Listed all the same (the source-list check counts them).
    set_property(GLOBAL APPEND PROPERTY KORVANE_UNBUILT_SOURCES ${fuzz_sources})
endif()
