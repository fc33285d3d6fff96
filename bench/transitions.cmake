# The pixel effects against the cost of only drawing their frames on a window.
add_executable(transitions_bench ${CMAKE_CURRENT_LIST_DIR}/TransitionsBench.cpp)
target_link_libraries(transitions_bench PRIVATE surface benchmark::benchmark_main)
