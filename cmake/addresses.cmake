# The fixed addresses the program opens. They default to the demo site that
# scripts/demo serves on loopback; a packager sets the real hosts here.
set(TOVELIN_DEMO_PORT 48117 CACHE STRING "Loopback port of the bundled demo site")
set(demo_origin "http://127.0.0.1:${TOVELIN_DEMO_PORT}")
set(CATALOGUE_URL "${demo_origin}/" CACHE STRING "Catalogue page downloaded at start-up")
set(UPDATE_NOTICE_URL "${demo_origin}/2471395/blog/1024" CACHE STRING "Update-notice page")
set(CONTACT_URL "${demo_origin}/msgrd?v=3&uin=10001&site=qq&menu=yes" CACHE STRING "Chat-contact link")
set(DOWNLOAD_URL "${demo_origin}/share/link?shareid=20260101&uk=30303030" CACHE STRING "Download page")

configure_file(${CMAKE_CURRENT_LIST_DIR}/addresses.h.in ${PROJECT_BINARY_DIR}/generated/addresses.h @ONLY)
