# Tests of the media engine's own classes (those that include its internal headers) link the engine's objects
# whole, as the static library brelvox_internal: the shared library exports only its C interface. Such a test then
# calls its own copy of the engine, through the C interface too, so every call in it reaches the same engine.
# The brelvox tests are those that tests/CMakeLists.txt lists under "brelvox".
get_property(test_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
set(brelvox_test_targets ${test_targets})
list(FILTER brelvox_test_targets INCLUDE REGEX "^test_brelvox_")
foreach(target_name ${brelvox_test_targets})
    string(REGEX REPLACE "^test_brelvox_" "" class ${target_name})
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/brelvox/Test${class}.cpp internal_includes
         REGEX "^#include \"(api|core|extractor|media|parse|sites|stream|suggest|transfer)/")
    if(internal_includes)
        target_link_libraries(${target_name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,brelvox_internal>")
    endif()
endforeach()

# The library's exported names, read with nm.
if(TARGET test_brelvox_LibraryExports)
    target_compile_definitions(test_brelvox_LibraryExports PRIVATE
        BRELVOX_LIBRARY_FILE="$<TARGET_FILE:brelvox_x86_64>"
        BRELVOX_INCLUDE_DIR="${PROJECT_SOURCE_DIR}/platform/brelvox/include")
endif()

# The JSON reader's test covers the program's JSON helpers over it too; it builds them in, not the program's library.
target_sources(test_safejson_SafeJson PRIVATE ${PROJECT_SOURCE_DIR}/src/common/JsonHelpers.cpp)
target_include_directories(test_safejson_SafeJson PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(test_safejson_SafeJson PRIVATE safejson)

# The engine's tests, built with the sanitizers when KORVANE_SANITIZE (or KORVANE_SANITIZE_THREAD) is on;
# "engine_tests" builds them alone (with what they need), for a sanitizer build folder that runs only them.
#
# They move real bytes through servers, programs and the disk, and the readers' tests read documents of many
# megabytes, each beside the like work it is compared with: a minute or two alone, several under the sanitizers, and
# many copies at once on a busy machine take many times that on the wall clock. What the work may cost, the tests
# assert as ratios to like work or as counts. A runaway is ended by the processor time the test process uses
# (KORVANE_TEST_CPU_SECONDS, several times what the slowest sanitizer build uses alone), which the machine's load
# hardly changes; the wall-clock limits (the whole test's, and each function's in QtTest) are left to end a test that
# waits forever.
add_custom_target(engine_tests)
set(heavy_reader_tests brelvox.DashManifest brelvox.HlsPlaylist brelvox.HtmlMediaExtractor)
foreach(target_name ${brelvox_test_targets} test_safejson_SafeJson)
    string(REGEX REPLACE "^test_([a-z]+)_(.+)$" "\\1.\\2" test_name ${target_name})
    target_link_libraries(${target_name} PRIVATE sanitizer_options)
    add_dependencies(engine_tests ${target_name})
    if(KORVANE_SANITIZE)
        set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
            "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/brelvox/lsan.supp")
    elseif(KORVANE_SANITIZE_THREAD)
        # The first report ends the test and fails it.
        set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT
            "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/support/tsan-qt.supp:halt_on_error=1:exitcode=66:second_deadlock_stack=1")
    endif()
    if(test_name IN_LIST heavy_reader_tests)
        set(cpu_seconds 1200)
        set(wall_seconds 3600)
    else()
        set(cpu_seconds 600)
        set(wall_seconds 1500)
    endif()
    math(EXPR function_ms "(${wall_seconds} - 100) * 1000")
    set_tests_properties(${test_name} PROPERTIES TIMEOUT ${wall_seconds})
    set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${function_ms}"
                                                               "KORVANE_TEST_CPU_SECONDS=${cpu_seconds}")
endforeach()
