// The border between CP932 story text and the widgets' text.
#include <gtest/gtest.h>

#include "editor/dialogs/Cp932Text.h"

namespace editor {
namespace {

// Each byte that forms no CP932 character becomes one U+FFFD, and decoding resumes after it. A
// lone lead byte at the end gives one replacement, and two 0xFF bytes give two.
TEST(Cp932Text, DamagedBytesShowAsReplacementCharactersAndTheRestStillShows) {
    const QString replacement(QChar::ReplacementCharacter);
    const std::vector<std::pair<std::string, QString>> cases = {
        {"Text,1", QStringLiteral("Text,1")},
        {"\x82\xa0\x82\xa2", QStringLiteral("あい")},
        {"a\x82", QStringLiteral("a") + replacement},
        {"\x82\xa0\xff\x82\xa2", QStringLiteral("あ") + replacement + QStringLiteral("い")},
        {"\xff\xff", replacement + replacement},
        {"", QString()},
    };
    // Empty bytes must give a QString equal to QString().
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(fromCp932(bytes), shown) << bytes;
}

TEST(Cp932Text, LengthCountsCp932BytesAndTwoForCharactersWithoutAForm) {
    // a counts 1, あ counts 2 and ｱ counts 1, for 4. In the next line the emoji, which has no form,
    // counts 2, plus 1 for a, for 3.
    EXPECT_EQ(cp932Length(QStringLiteral("aあｱ")), 4u);
    EXPECT_EQ(cp932Length(QStringLiteral("😀a")), 3u);
    EXPECT_EQ(toCp932(QStringLiteral("第一章")),
              std::optional<std::string>("\x91\xe6\x88\xea\x8f\xcd"));
    // 한 has no CP932 form, so toCp932 gives an empty optional.
    EXPECT_FALSE(toCp932(QStringLiteral("한")));
}

}  // namespace
}  // namespace editor
