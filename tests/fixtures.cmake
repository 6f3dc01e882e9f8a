# The tests' shared fixtures and helpers, included as "tests/fixtures/..." and
# "tests/support/...": one target for every build that has tests (the full
# one, the core-only cross build, the fuzz build).
if(NOT TARGET test_fixtures)
    add_library(test_fixtures INTERFACE)
    tovelin_expose_folder(test_fixtures tests)
endif()
