# The picture test reads the image table with the build tool's own parser and scans src/ for resource names.
get_property(icon_package_found GLOBAL PROPERTY KORVANE_ICON_PACKAGE_FOUND)
if(NOT icon_package_found)
    set(icon_package_found 0)
endif()
target_sources(test_resources_ImageResources PRIVATE ${PROJECT_SOURCE_DIR}/tools/imagerender/ImageTable.cpp)
target_include_directories(test_resources_ImageResources PRIVATE ${PROJECT_SOURCE_DIR}/tools/imagerender)
target_compile_definitions(test_resources_ImageResources PRIVATE KORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                                 KORVANE_ICON_PACKAGE_FOUND=${icon_package_found})
