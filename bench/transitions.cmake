# bench_transitions: the pixel effects against the cost of only drawing their frames on a
# window.
add_executable(bench_transitions ${CMAKE_CURRENT_LIST_DIR}/transitions/TransitionsBench.cpp)
target_link_libraries(bench_transitions PRIVATE surface benchmark::benchmark_main)
