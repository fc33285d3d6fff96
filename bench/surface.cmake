# Compositing against memcpy, and the picture loaders against the bare library decoders.
add_executable(bench_surface
  ${CMAKE_CURRENT_SOURCE_DIR}/surface/CompositeBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/surface/LoadBench.cpp)
target_link_libraries(bench_surface PRIVATE surface test_support test_support_pictures
  benchmark::benchmark benchmark::benchmark_main)
