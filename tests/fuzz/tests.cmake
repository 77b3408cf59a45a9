# Fuzz targets for the media engine's readers (libFuzzer): built only with -DKORVANE_SANITIZE=ON and clang.
# Run one with, for example, build-fuzz/fuzz/fuzz_hls -max_total_time=180 tests/fuzz/corpus/hls.
set(fuzz_sources
    fuzz/fuzz_dash.cpp
    fuzz/fuzz_extractor_answer.cpp
    fuzz/fuzz_hls.cpp
    fuzz/fuzz_html.cpp
    fuzz/fuzz_range_map.cpp
)
list(TRANSFORM fuzz_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
if(KORVANE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_custom_target(fuzz_targets)
    foreach(source ${fuzz_sources})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name} PRIVATE brelvox_internal sanitizer_options)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
        add_dependencies(fuzz_targets ${name})
    endforeach()
else()
    # Listed all the same (the source-list check counts them).
    set_property(GLOBAL APPEND PROPERTY KORVANE_UNBUILT_SOURCES ${fuzz_sources})
endif()
