add_fuzz_target(fuzz_page_file ${CMAKE_CURRENT_LIST_DIR}/fuzz_page_file.cpp story test_support)
add_fuzz_target(fuzz_project_file ${CMAKE_CURRENT_LIST_DIR}/fuzz_project_file.cpp story test_support)
