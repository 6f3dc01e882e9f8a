# catalogue-check answers 0 for a clean page, 1 for a page with problems and 2
# for a page it cannot read, and --json prints a report that parses.

function(expect_status expected)
    execute_process(COMMAND ${CHECKER} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_QUIET)
    if(NOT status EQUAL expected)
        message(FATAL_ERROR "catalogue-check ${ARGN}: exit ${status}, expected ${expected}\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

expect_status(0 ${SOURCE_DIR}/demo/site/index.html)
expect_status(2 ${SOURCE_DIR}/no/such/page.html)
expect_status(2)

set(broken ${CMAKE_CURRENT_BINARY_DIR}/broken-catalogue.html)
file(READ ${SOURCE_DIR}/demo/site/index.html page)
string(REPLACE "1.1.7" "1.1.8" page "${page}")
file(WRITE ${broken} "${page}")
expect_status(1 --json ${broken})
string(JSON rule GET "${output}" findings 0 rule)
if(NOT rule STREQUAL "version-mismatch")
    message(FATAL_ERROR "first finding is ${rule}, expected version-mismatch")
endif()
