# Save files: the reader of the player's save files.
add_fuzz_target(fuzz_save_file ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_save_file.cpp
  test_support_player)
