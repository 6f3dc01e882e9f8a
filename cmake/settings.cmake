# Compile settings every target of ours shares, as one INTERFACE target: a
# target takes them by linking tovelin_settings, so nothing is set for a whole
# folder. Warnings are on for every compiler; they become errors only where a
# build asks for it (scripts/test passes -DCMAKE_COMPILE_WARNING_AS_ERROR=ON),
# so a packager's newer compiler never stops the build on a new warning.
add_library(tovelin_settings INTERFACE)
target_compile_features(tovelin_settings INTERFACE cxx_std_20)
if(MSVC)
    target_compile_options(tovelin_settings INTERFACE /W4 /utf-8 /permissive-)
else()
    # Besides the usual sets: a class with virtual functions deleted through a
    # base pointer, an override that hides the base's other overloads, and a
    # C cast that silently becomes a reinterpret_cast or drops a const. Qt's and
    # GoogleTest's headers come from imported targets, included as system
    # headers, so these hold only for our own code.
    target_compile_options(tovelin_settings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                                      -Woverloaded-virtual -Wold-style-cast)
endif()
# GCC 12 at -O2 and above warns -Wrestrict inside libstdc++ for "literal" +
# std::string&& (GCC bug 105651, fixed in GCC 13): a false positive there only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tovelin_settings INTERFACE -Wno-restrict)
endif()

# For the program's own Qt code: every conversion between bytes and text and
# every URL made from a string is written out, so GBK never passes for Latin-1
# or UTF-8 unnoticed. Tests and tools, which compare with plain literals, do
# without it.
add_library(tovelin_strict_qt INTERFACE)
target_compile_definitions(tovelin_strict_qt INTERFACE QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_ASCII
                                                       QT_NO_URL_CAST_FROM_STRING)

# Headers are included as "folder/header.h", where folder is the library's
# own folder from the source root ("catalogue/reader/page_reader.h"). Each
# library has a folder of its own and exposes only that folder to those that
# link it, through a link in a folder of links in the build tree, so the build,
# not a habit, stops a library from including a header of one it does not
# link. Where links cannot be made, the source root serves.
function(tovelin_expose_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    set(points_to "")
    if(IS_SYMLINK ${link})
        file(READ_SYMLINK ${link} points_to)
    endif()
    if(NOT points_to STREQUAL "${PROJECT_SOURCE_DIR}/${folder}")
        # A link left by an earlier layout of the tree would show more than the folder.
        file(REMOVE_RECURSE ${root})
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} RESULT linked SYMBOLIC)
        if(NOT linked EQUAL 0)
            set(root ${PROJECT_SOURCE_DIR})
        endif()
    endif()
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
