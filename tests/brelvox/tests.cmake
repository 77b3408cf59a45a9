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
