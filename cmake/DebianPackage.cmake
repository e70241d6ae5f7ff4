# Installing the Linux program (cmake --install) and its Debian package (cpack -G DEB): the
# program and its window library, the desktop entry and AppStream data under the program's id, the
# icon, the manual page, and the package's copyright and changelog.

set(TERVALO_APPLICATION_ID org.example.tervalo)
set(TERVALO_DEBIAN_REVISION 1)
set(TERVALO_DEBIAN_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}-${TERVALO_DEBIAN_REVISION}")
set(TERVALO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tervalo)

install(TARGETS tervalo_installed RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tervalo_window LIBRARY DESTINATION ${TERVALO_WINDOW_LIBRARY_DIR})
install(FILES packaging/${TERVALO_APPLICATION_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TERVALO_APPLICATION_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS TERVALO_ICON_SIZES)
    install(FILES resources/icons/hicolor/${size}x${size}/apps/tervalo.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES resources/icons/hicolor/scalable/apps/tervalo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog go compressed, without a name or time in the gzip header, so
# that the same source gives the same package.
configure_file(packaging/debian/changelog.in generated/changelog.Debian @ONLY)
set(TERVALO_COMPRESSED_DOCS
    ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tervalo.1 generated/tervalo.1.gz
    ${CMAKE_CURRENT_BINARY_DIR}/generated/changelog.Debian generated/changelog.Debian.gz)
set(TERVALO_COMPRESSED_OUTPUTS)
while(TERVALO_COMPRESSED_DOCS)
    list(POP_FRONT TERVALO_COMPRESSED_DOCS source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9 -n -c ${source} > ${output}
        DEPENDS ${source} VERBATIM)
    list(APPEND TERVALO_COMPRESSED_OUTPUTS ${CMAKE_CURRENT_BINARY_DIR}/${output})
endwhile()
add_custom_target(compressed_docs ALL DEPENDS ${TERVALO_COMPRESSED_OUTPUTS})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/tervalo.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/changelog.Debian.gz
    packaging/debian/copyright DESTINATION ${TERVALO_DOC_DIR})
install(FILES packaging/debian/lintian-overrides RENAME tervalo
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

set(CPACK_PACKAGE_NAME tervalo)
set(CPACK_PACKAGE_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TERVALO_DEBIAN_REVISION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reminder of birthdays, anniversaries and other yearly dates")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/description)
set(CPACK_PACKAGE_CONTACT "Tervalo maintainers <tervalo@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tervalo.example.org)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the dependencies from the program file and the window library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded when a sound plays, so dpkg-shlibdeps does not see it; without it the program is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libcanberra0)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
