# Draws every picture of images.txt with the build tool korvane_imagerender (tools/) and embeds them as
# ":/image/<name>". Icons come from the icon package that scripts/setup unpacks into .deps/ (its pinned version is
# read from scripts/setup, so the two cannot disagree); our own drawings are the SVG files in svg/.
set(image_dir ${PROJECT_SOURCE_DIR}/resources/image)
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/setup icon_package_line REGEX "\"@tabler/icons@[0-9.]+\"")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" icon_package_version "${icon_package_line}")
set(icon_package_dir ${PROJECT_SOURCE_DIR}/.deps/icons-${icon_package_version}/package)

set(image_inputs ${image_dir}/images.txt ${PROJECT_SOURCE_DIR}/resources/config/color_${KORVANE_PRODUCT_KEY}.json)
file(GLOB image_svgs CONFIGURE_DEPENDS ${image_dir}/svg/*.svg)
list(APPEND image_inputs ${image_svgs})
if(EXISTS ${icon_package_dir}/package.json)
    list(APPEND image_inputs ${icon_package_dir}/package.json)
    set_property(GLOBAL PROPERTY KORVANE_ICON_PACKAGE_FOUND 1)
else()
    set_property(GLOBAL PROPERTY KORVANE_ICON_PACKAGE_FOUND 0)
    message(WARNING "No icon package in ${icon_package_dir}: icons are drawn as plain squares. Run scripts/setup, "
                    "then configure again.")
    # Configure again by itself once set-up has unpacked something there.
    if(EXISTS ${PROJECT_SOURCE_DIR}/.deps)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.deps)
    endif()
endif()

set(image_out ${CMAKE_CURRENT_BINARY_DIR}/image)
set(image_qrc ${image_out}/images.qrc)
set(image_cpp ${image_out}/qrc_images.cpp)
add_custom_command(
    OUTPUT ${image_cpp}
    COMMAND korvane_imagerender --table ${image_dir}/images.txt --icons ${icon_package_dir}/icons --svg ${image_dir}/svg
            --colours ${PROJECT_SOURCE_DIR}/resources/config/color_${KORVANE_PRODUCT_KEY}.json
            --key ${KORVANE_PRODUCT_KEY} --out ${image_out} --qrc ${image_qrc}
    COMMAND Qt5::rcc --name korvane_images --output ${image_cpp} ${image_qrc}
    DEPENDS korvane_imagerender ${image_inputs}
    COMMENT "Drawing the interface pictures"
    VERBATIM)
set_source_files_properties(${image_cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
target_sources(korvane_core PRIVATE ${image_cpp})
