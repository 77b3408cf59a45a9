# Tests of the media engine's own classes reach its internal headers (the library exports their symbols).
file(GLOB brelvox_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/brelvox/Test*.cpp)
foreach(source ${brelvox_tests})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "^Test" "" class ${name})
    if(TARGET test_brelvox_${class})
        target_include_directories(test_brelvox_${class} PRIVATE ${PROJECT_SOURCE_DIR}/platform/brelvox)
    endif()
endforeach()
