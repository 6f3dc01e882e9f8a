# The demo site's catalogue page is exactly what catalogue-make makes of the
# demo's source and template, so the two can never drift apart.

set(made ${CMAKE_CURRENT_BINARY_DIR}/demo-catalogue-made.html)
execute_process(COMMAND ${MAKER} --template ${SOURCE_DIR}/demo/catalogue/template.html -o ${made}
                        ${SOURCE_DIR}/demo/catalogue/source.txt
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "catalogue-make exits ${status} on the demo source:\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${made} ${SOURCE_DIR}/demo/site/index.html
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "demo/site/index.html is not what demo/catalogue/source.txt makes; make it again:\n"
                        "catalogue-make --template demo/catalogue/template.html -o demo/site/index.html "
                        "demo/catalogue/source.txt")
endif()
