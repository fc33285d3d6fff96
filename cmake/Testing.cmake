# add_unit_test(NAME SOURCES ... LIBS ... [LABELS ...]) builds a GoogleTest program and
# registers every test in it with ctest. Tests run in their own temporary folders and never
# need a display or a sound card (see TestEnvironment.cpp). Programs that start real
# processes or an X server get the label `slow`, so that `ctest -LE slow` is the quick loop.
find_package(GTest REQUIRED)
include(GoogleTest)

function(add_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(labels)
  if(ARG_LABELS)
    set(labels LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} PROPERTIES TIMEOUT 300 ${labels} DISCOVERY_TIMEOUT 60)
endfunction()
