# empty_window: the baseline of bench/player_startup.sh, an empty Qt window of the game's
# size that links Qt Widgets and the first-paint trace, nothing else.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(empty_window ${CMAKE_CURRENT_LIST_DIR}/startup/EmptyWindow.cpp)
target_link_libraries(empty_window PRIVATE platform_trace Qt6::Widgets)
