# The translation-manager test embeds a small translation of its own as ":/ts/xx.qm", so it can tell which
# translation is installed.
set(config_test_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/config_test_translations)
file(MAKE_DIRECTORY ${config_test_qm_dir})
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/config/data/xx.ts PROPERTIES OUTPUT_LOCATION ${config_test_qm_dir})
qt5_add_translation(config_test_qm ${CMAKE_CURRENT_SOURCE_DIR}/config/data/xx.ts)
file(CONFIGURE OUTPUT ${config_test_qm_dir}/test_translations.qrc
     CONTENT "<RCC>\n  <qresource prefix=\"/ts\">\n    <file>xx.qm</file>\n  </qresource>\n</RCC>\n")
set_source_files_properties(${config_test_qm_dir}/test_translations.qrc PROPERTIES SKIP_AUTORCC ON)
qt5_add_resources(config_test_resources ${config_test_qm_dir}/test_translations.qrc)
target_sources(test_config_LinkTranslatorManage PRIVATE ${config_test_qm} ${config_test_resources})
