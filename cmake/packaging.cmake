# The Debian package: `cpack -G DEB` in a Release build. Its dependencies come
# from the binaries (dpkg-shlibdeps), plus Qt's own translations, which hold the
# Chinese texts of Qt's standard buttons. A packager names the maintainer with
# -DCPACK_PACKAGE_CONTACT="Name <address>".
set(CPACK_PACKAGE_NAME tovelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tovelin developers")
set(CPACK_PACKAGE_CONTACT "Tovelin developers <tovelin@example.org>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "browse and watch an online collection of video tutorials")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tovelin downloads a catalogue of Chinese video tutorials at start-up, lists
its categories and titles, and plays a title in a player window with an
embedded web browser. catalogue-check tells the publisher of a catalogue page
what users of the program will see.")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)

# Debian wants the copyright beside the package's other documents, and the
# changelog and the manual pages gzipped without a name or time inside.
set(zipped)
foreach(document packaging/debian/changelog packaging/man/tovelin.1 packaging/man/catalogue-check.1)
    get_filename_component(name ${document} NAME)
    set(output ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(OUTPUT ${output} COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/${document} > ${output}
                       DEPENDS ${PROJECT_SOURCE_DIR}/${document} VERBATIM)
    list(APPEND zipped ${output})
endforeach()
add_custom_target(packaging_documents ALL DEPENDS ${zipped})
install(FILES packaging/debian/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/packaging/tovelin.1.gz ${PROJECT_BINARY_DIR}/packaging/catalogue-check.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
