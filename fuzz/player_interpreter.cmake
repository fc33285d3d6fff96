# The page interpreter running any page file: clicks, ticks and mouse moves over it.
add_fuzz_target(player_interpreter_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/PlayerInterpreterFuzz.cpp
  player_core)
