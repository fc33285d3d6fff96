# bench_text: drawing text boxes, all at once and one typed character, with a warm and a
# cold glyph cache, against the plain box restore as baseline.
add_executable(bench_text ${CMAKE_CURRENT_LIST_DIR}/text/TextBench.cpp)
target_link_libraries(bench_text PRIVATE surface benchmark::benchmark benchmark::benchmark_main)
