# The program's texts in other languages: lrelease makes each resources/translations/*.ts into
# a catalog that the program carries in its resources (":/i18n/vindara_LANG.qm"), where
# platform/locale finds the one of the person's language. tools/l10n/collect.py keeps the .ts
# files up to date with the texts marked in the sources.
file(GLOB VINDARA_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/*.ts)
qt_add_lrelease(vindara TS_FILES ${VINDARA_TS_FILES} QM_FILES_OUTPUT_VARIABLE vindara_qm_files
                OPTIONS -silent)
qt_add_resources(vindara vindara_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                 FILES ${vindara_qm_files})
