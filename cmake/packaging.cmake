# The Debian package: `cpack -G DEB` in a Release build. Its dependencies come
# from the binaries (dpkg-shlibdeps), plus Qt's own translations, which hold the
# Chinese texts of Qt's standard buttons, and a font with Chinese glyphs. A
# packager names the maintainer with -DCPACK_PACKAGE_CONTACT="Name <address>".
#
# Only where a Debian package can be made: not on Windows or macOS, and only
# with gzip for its documents. Elsewhere the build has no packaging step, so
# that an MSVC or a minimal build never runs a tool it lacks.
find_program(TOVELIN_GZIP gzip)
set(can_package OFF)
if(UNIX AND NOT APPLE AND TOVELIN_GZIP)
    set(can_package ON)
endif()
option(TOVELIN_DEBIAN_PACKAGE "Make the Debian package: its gzipped documents, their install and its test (needs gzip)"
       ${can_package})
if(NOT TOVELIN_DEBIAN_PACKAGE)
    message(STATUS "Debian package: not made (needs gzip, on a system other than Windows or macOS)")
    return()
endif()
# Asked for by hand, it still needs gzip.
find_program(TOVELIN_GZIP gzip REQUIRED)
message(STATUS "Debian package: made by cpack -G DEB")

set(CPACK_PACKAGE_NAME tovelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tovelin developers")
set(CPACK_PACKAGE_CONTACT "Tovelin developers <tovelin@example.org>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "browse and watch an online collection of video tutorials")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tovelin downloads a catalogue of Chinese video tutorials at start-up, lists
its categories and titles, and plays a title in a player window with an
embedded web browser. catalogue-check tells the publisher of a catalogue page
what users of the program will see; catalogue-make writes such a page from a
plain source.")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every text of the program is Chinese: without a font that has Chinese glyphs
# (none comes with Qt or a minimal system) each shows as empty boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(CPACK_STRIP_FILES ON)

# Debian wants the copyright beside the package's other documents, and the
# changelog and the manual pages gzipped without a name or time inside.
set(zipped)
foreach(document packaging/debian/changelog packaging/man/tovelin.1 packaging/man/catalogue-check.1
                 packaging/man/catalogue-make.1)
    get_filename_component(name ${document} NAME)
    set(output ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(OUTPUT ${output} COMMAND ${TOVELIN_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/${document} > ${output}
                       DEPENDS ${PROJECT_SOURCE_DIR}/${document} VERBATIM)
    list(APPEND zipped ${output})
endforeach()
add_custom_target(packaging_documents ALL DEPENDS ${zipped})
install(FILES packaging/debian/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/packaging/tovelin.1.gz ${PROJECT_BINARY_DIR}/packaging/catalogue-check.1.gz
              ${PROJECT_BINARY_DIR}/packaging/catalogue-make.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
