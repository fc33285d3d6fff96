// Which files of img/ the image browser lists, and in which order.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/PictureFolder.h"
#include "tests/story/TempFolder.h"

namespace editor {
namespace {

TEST(PictureFolder, ListsFilesThatStartLikePicturesSortedIgnoringCase) {
    TempFolder folder;
    folder.write("img/a.bmp", "BM");
    folder.write("img/Bird.jpg", "\xFF\xD8\xFF");
    folder.write("img/c.png", "\x89PNG");
    folder.write("img/d.bm", "BM");               // four bytes: too short a name
    folder.write("img/notes.png", "png? no");     // not a picture inside
    folder.write("img/empty.bmp", "");            // nothing to read
    folder.write("img/sub.bmp/inner.bmp", "BM");  // a folder, not listed nor entered
    EXPECT_EQ(listPictures(folder.path() / "img"),
              (std::vector<std::string>{"a.bmp", "Bird.jpg", "c.png"}));
}

TEST(PictureFolder, AMissingFolderListsNothing) {
    TempFolder folder;
    EXPECT_TRUE(listPictures(folder.path() / "img").empty());
}

}  // namespace
}  // namespace editor
