# The program's translations: translations/tervalo_<language>.ts, kept up to date from the sources
# by the update_translations target (lupdate) and built into the program (lrelease).
# The logic, which has no Qt, marks its texts with UI_TEXT_NOOP and uiText().
set(TERVALO_LANGUAGES de fr es)
set(TERVALO_LUPDATE_OPTIONS -locations none -no-ui-lines
    -tr-function-alias QT_TRANSLATE_NOOP+=UI_TEXT_NOOP,translate+=uiText)
set(TERVALO_QT_BINS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
find_program(TERVALO_LUPDATE NAMES lupdate lupdate-qt6 HINTS "${TERVALO_QT_BINS}" /usr/lib/qt6/bin
    REQUIRED)
find_program(TERVALO_LRELEASE NAMES lrelease lrelease-qt6 HINTS "${TERVALO_QT_BINS}"
    /usr/lib/qt6/bin REQUIRED)

file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/i18n")
set(TERVALO_TS_FILES)
set(TERVALO_QM_FILES)
foreach(language IN LISTS TERVALO_LANGUAGES)
    set(ts "${CMAKE_CURRENT_SOURCE_DIR}/translations/tervalo_${language}.ts")
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/i18n/tervalo_${language}.qm")
    add_custom_command(OUTPUT "${qm}"
        COMMAND "${TERVALO_LRELEASE}" -silent "${ts}" -qm "${qm}"
        DEPENDS "${ts}" VERBATIM)
    list(APPEND TERVALO_TS_FILES "${ts}")
    list(APPEND TERVALO_QM_FILES "${qm}")
endforeach()
qt_add_resources(tervalo_gui program_translations PREFIX "/" BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${TERVALO_QM_FILES})

add_custom_target(update_translations
    COMMAND "${TERVALO_LUPDATE}" ${TERVALO_LUPDATE_OPTIONS} src -ts ${TERVALO_TS_FILES}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" VERBATIM)
