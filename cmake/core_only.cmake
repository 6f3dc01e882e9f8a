# Only the Qt-free core and its unit tests: what a build for another platform
# proves without Qt, here with MinGW-w64 under Wine (scripts/windows-core).
# A cross build finds no GoogleTest for its target, so it builds GoogleTest
# from Debian's sources and hands it to find_package(GTest).
include(FetchContent)
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest OVERRIDE_FIND_PACKAGE)
FetchContent_MakeAvailable(GTest)

add_subdirectory(catalogue)
add_subdirectory(ui)
add_subdirectory(playback)
include(tests/fixtures.cmake)
add_subdirectory(tests/catalogue)
add_subdirectory(tests/playback)
add_subdirectory(tests/handlers)

# The version resource: its description must come out of the resource compiler
# as the UTF-16 text it is, not as UTF-8 bytes read in an ANSI code page.
if(WIN32)
    configure_file(resources/windows/tovelin.rc.in ${PROJECT_BINARY_DIR}/tovelin.rc @ONLY)
    add_test(NAME version_resource
             COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/version_resource.sh ${CMAKE_RC_COMPILER}
                     ${PROJECT_BINARY_DIR}/tovelin.rc ${PROJECT_DESCRIPTION} ${PROJECT_VERSION})
endif()
