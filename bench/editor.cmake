# bench_editor: opening a project through the editor's operations against the story
# library's read of the same file alone, and the image browser on a folder of 1000 pictures
# against decoding them on two threads, each measured in the same run.
if(TARGET editor_core)
  add_executable(bench_editor
    ${CMAKE_CURRENT_LIST_DIR}/editor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor/ImageBrowserBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/surface/core/PictureWriters.cpp)
  target_link_libraries(bench_editor PRIVATE editor_core benchmark::benchmark
                        benchmark::benchmark_main)
endif()
