# The picture loaders (BMP, JPEG, PNG) followed by a composite of whatever they made.
add_fuzz_target(fuzz_picture ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_picture.cpp surface)
# Writes the seed corpus of fuzz_picture: make_picture_corpus fuzz/corpus/fuzz_picture
add_executable(make_picture_corpus ${CMAKE_CURRENT_SOURCE_DIR}/make_picture_corpus.cpp)
target_link_libraries(make_picture_corpus PRIVATE test_support_pictures)
