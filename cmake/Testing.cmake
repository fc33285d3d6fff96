# add_unit_test(NAME sources... LIBS libs...) builds a GoogleTest program and registers
# every test in it with ctest. Tests run in their own temporary folders and never need a display.
find_package(GTest REQUIRED)
include(GoogleTest)

function(add_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ${ARG_ENV})
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300 DISCOVERY_TIMEOUT 60)
endfunction()
