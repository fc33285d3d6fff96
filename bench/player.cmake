# bench_player: the player's Qt window on the offscreen platform. Wipes presented frame by
# frame against their nominal length (steps x wait), and a page turn against the bare
# decoding of its pictures, both measured in the same run.
if(TARGET player_window)
  add_executable(bench_player
    ${CMAKE_CURRENT_LIST_DIR}/player/PlayerBenchMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player/BenchGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player/WipePresentBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player/PageTurnBench.cpp)
  target_link_libraries(bench_player PRIVATE player_window test_support benchmark::benchmark)
endif()
