# Compiles resources/ts/<code>.ts to .qm with lrelease and embeds them in korvane_core as ":/ts/<code>.qm".
# Included from src/CMakeLists.txt, so the generated files belong to the same directory as the target.
# `cmake --build build --target update_translations` refreshes the .ts files from the sources with lupdate.

file(GLOB korvane_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/ts/*.ts)
set(korvane_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${korvane_qm_dir})
set_source_files_properties(${korvane_ts_files} PROPERTIES OUTPUT_LOCATION ${korvane_qm_dir})
qt5_add_translation(korvane_qm_files ${korvane_ts_files})

set(korvane_ts_qrc_text "<RCC>\n  <qresource prefix=\"/ts\">\n")
foreach(ts ${korvane_ts_files})
    get_filename_component(code ${ts} NAME_WE)
    string(APPEND korvane_ts_qrc_text "    <file>${code}.qm</file>\n")
endforeach()
string(APPEND korvane_ts_qrc_text "  </qresource>\n</RCC>\n")
# Written only when it changes, so an unchanged list does not rebuild the resources.
file(CONFIGURE OUTPUT ${korvane_qm_dir}/translations.qrc CONTENT "${korvane_ts_qrc_text}" @ONLY)

# The .qm files are generated at build time, so the resource file is compiled by rcc explicitly, not by AUTORCC.
set_source_files_properties(${korvane_qm_dir}/translations.qrc PROPERTIES SKIP_AUTORCC ON)
qt5_add_resources(korvane_ts_resources ${korvane_qm_dir}/translations.qrc)
target_sources(korvane_core PRIVATE ${korvane_qm_files} ${korvane_ts_resources})

find_program(KORVANE_LUPDATE lupdate)
if(KORVANE_LUPDATE)
    add_custom_target(update_translations
        COMMAND ${KORVANE_LUPDATE} -no-obsolete -locations none ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform
                -ts ${korvane_ts_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endif()
