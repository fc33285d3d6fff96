# bench_editor: opening a project through the editor's operations against the story
# library's read of the same file alone; the page preview's redraw, and its rebuilding of a
# page of ten pictures against their bare decoding, measured in the same run.
if(TARGET editor_core AND TARGET sample_game)
  add_executable(bench_editor ${CMAKE_CURRENT_LIST_DIR}/editor.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/editor_preview.cpp)
  target_link_libraries(bench_editor PRIVATE editor_core sample_game benchmark::benchmark
                        benchmark::benchmark_main)
endif()
