# Tests of the media engine's own classes (those that include its internal headers) link the engine's objects
# whole, as the static library brelvox_internal: the shared library exports only its C interface. Such a test then
# calls its own copy of the engine, through the C interface too, so every call in it reaches the same engine.
file(GLOB brelvox_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/brelvox/Test*.cpp)
foreach(source ${brelvox_tests})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "^Test" "" class ${name})
    file(STRINGS ${source} internal_includes REGEX "^#include \"(api|core|extractor|media|parse|sites|stream|suggest|transfer)/")
    if(TARGET test_brelvox_${class} AND internal_includes)
        target_link_libraries(test_brelvox_${class} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,brelvox_internal>")
    endif()
endforeach()

# The library's exported names, read with nm.
if(TARGET test_brelvox_LibraryExports)
    target_compile_definitions(test_brelvox_LibraryExports PRIVATE
        BRELVOX_LIBRARY_FILE="$<TARGET_FILE:brelvox_x86_64>"
        BRELVOX_INCLUDE_DIR="${PROJECT_SOURCE_DIR}/platform/brelvox/include")
endif()

# The engine's tests, built with the sanitizers when KORVANE_SANITIZE is on; "engine_tests" builds them alone (with
# what they need), for a sanitizer build folder that runs only them.
add_custom_target(engine_tests)
foreach(target_name ${brelvox_tests} ${CMAKE_CURRENT_SOURCE_DIR}/safejson/TestSafeJson.cpp)
    get_filename_component(name ${target_name} NAME_WE)
    get_filename_component(dir ${target_name} DIRECTORY)
    get_filename_component(area ${dir} NAME)
    string(REGEX REPLACE "^Test" "" class ${name})
    if(TARGET test_${area}_${class})
        target_link_libraries(test_${area}_${class} PRIVATE sanitizer_options)
        add_dependencies(engine_tests test_${area}_${class})
        if(KORVANE_SANITIZE)
            set_property(TEST ${area}.${class} APPEND PROPERTY ENVIRONMENT
                "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1"
                "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
                "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/brelvox/lsan.supp")
        endif()
    endif()
endforeach()
