# bench_editor: opening a project through the editor's operations against the story
# library's read of the same file alone; the page preview's redraw, and its rebuilding of a
# page of ten pictures against their bare decoding; the image browser on a folder of 1000
# pictures against decoding them on two threads; the page map's redraw of a story of 1000
# pages and 5000 links. Each is measured in the same run as its baseline.
if(TARGET editor_core AND TARGET sample_game)
  add_executable(bench_editor
    ${CMAKE_CURRENT_LIST_DIR}/editor/OpenProjectBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/PreviewBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/ImageBrowserBench.cpp)
  target_link_libraries(bench_editor PRIVATE editor_core sample_game test_support test_support_pictures
                        benchmark::benchmark benchmark::benchmark_main)
  # The page map's redraw needs the window library.
  if(TARGET editor_window)
    target_sources(bench_editor PRIVATE ${CMAKE_CURRENT_LIST_DIR}/editor/PageMapBench.cpp)
    target_link_libraries(bench_editor PRIVATE editor_window)
  endif()
endif()
