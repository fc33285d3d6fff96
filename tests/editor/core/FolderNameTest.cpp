/*
 * Tests the folder-name check used before a project folder is made. Each refused name must produce
 * its exact message and each usable name must produce none, which puts the length limit between
 * 251 and 252 bytes of UTF-8.
 */
#include <gtest/gtest.h>

#include "editor/core/ProjectOperations.h"

namespace editor {
namespace {

// Concatenates text the given number of times; a count of zero or less leaves the result empty.
std::string repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

TEST(FolderName, RefusedNamesGetAMessage) {
    struct Case {
        std::string name;
        std::string message;
    };
    // The NUL case is built with an explicit length of 3 because a plain literal would end at the
    // NUL. "MID" shows that the reserved subfolder names are refused whatever their letter case.
    const Case cases[] = {
        {"", "フォルダ名を入力して下さい。"},
        {".", "フォルダ名に「.」や「..」は使えません。"},
        {"..", "フォルダ名に「.」や「..」は使えません。"},
        {"a/b", "フォルダ名に「/」や「\\」は使えません。"},
        {"../b", "フォルダ名に「/」や「\\」は使えません。"},
        {"a\\b", "フォルダ名に「/」や「\\」は使えません。"},
        {"a\nb", "フォルダ名に制御文字は使えません。"},
        {std::string("a\0b", 3), "フォルダ名に制御文字は使えません。"},
        {"game😀", "フォルダ名の「😀」はShift_JISにない文字なので使えません。"},
        {"\xff\xfe", "フォルダ名が正しい文字列ではありません。"},
        {"img", "フォルダ名に「img」「dat」「wav」「mid」は使えません。"},
        {"MID", "フォルダ名に「img」「dat」「wav」「mid」は使えません。"},
        {std::string(252, 'a'), "フォルダ名が長すぎます。"},
        {repeat("あ", 84), "フォルダ名が長すぎます。"},  // 252 bytes in UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkFolderName(c.name), c.message) << c.name;
    }
}

TEST(FolderName, UsableNamesPass) {
    // The longest names still leave room for ".qsf" within 255 bytes.
    for (const std::string& name :
         {std::string("NewProject"), std::string("物語 その1"), std::string("...a"),
          std::string("ｶﾀｶﾅ"), std::string("a.b"), std::string("image"), std::string(251, 'a'),
          repeat("あ", 83)}) {
        EXPECT_EQ(checkFolderName(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace editor
