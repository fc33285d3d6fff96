# The page interpreter running any page file: clicks, ticks and mouse moves over it.
add_fuzz_target(fuzz_player_interpreter ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_player_interpreter.cpp
  test_support_player)
