// The palette "動作命令": its lists, its requests and the operations the main window uses.
#include <string>
#include <vector>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "editor/core/CommandValues.h"
#include "editor/core/ProjectData.h"
#include "editor/dialogs/CommandPalette.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

// What the palette's fields held at one notification.
struct Note {
    std::int32_t request;
    std::int32_t selectedLine;
    bool operator==(const Note&) const = default;
};

// Collects the rows as UTF-8 std::string, so a whole list compares against UTF-8 literals in one
// EXPECT_EQ.
std::vector<std::string> texts(QListWidget& list) {
    std::vector<std::string> result;
    for (int row = 0; row < list.count(); ++row)
        result.push_back(list.item(row)->text().toStdString());
    return result;
}

class PaletteTest : public DialogTest {
protected:
    // Connects before show, so a notification raised by showing would be recorded;
    // StartsWithTheTenKindsAndOnlyNewSelected expects none.
    PaletteTest() : palette(data, nullptr) {
        QObject::connect(&palette, &CommandPalette::notify, [this] {
            notes.push_back({palette.request, palette.selectedLine});
        });
        palette.show();
    }

    // The page gets these lines (CP932) and the "new" slot; the palette lists them.
    void setLines(std::vector<std::string> lines) {
        // With two lines, the page holds three, and the list shows the two texts followed by 新規.
        lines.push_back(" ");
        data.lines = lines;
        // blockIndices is kept the same length as lines, with every entry -1.
        data.blockIndices.assign(lines.size(), -1);
        // Rebuilds the list and rests on its last row, 新規. After two lines, selectedLine is 2.
        palette.refillAtEnd();
    }

    // Clicks the row's centre on the viewport, where item views take mouse input, so selection
    // runs through the same path as a user's click.
    void clickRow(QListWidget& list, int row) {
        const QRect area = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, area.center());
    }

    ProjectData data;
    CommandPalette palette;
    std::vector<Note> notes;
};

TEST_F(PaletteTest, StartsWithTheTenKindsAndOnlyNewSelected) {
    EXPECT_EQ(palette.windowTitle(), "動作命令");
    EXPECT_EQ(
        texts(palette.kindList()),
        (std::vector<std::string>{"背景の画像(速)", "重ね合わせる画像(遅)", "文字表示", "音楽",
                                  "効果音", "選択肢", "変数", "変数で分岐", "休止", "次へ"}));
    EXPECT_EQ(texts(palette.scriptList()), std::vector<std::string>{"新規"});
    EXPECT_EQ(palette.scriptList().currentRow(), 0);
    EXPECT_EQ(palette.selectedLine, 0);
    // request starts at -1, before any kind or button has been picked.
    EXPECT_EQ(palette.request, -1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(PaletteTest, NeitherEscapeNorClosingHidesIt) {
    QTest::keyClick(&palette, Qt::Key_Escape);
    // close() returning false shows the close was refused, not just undone afterwards.
    EXPECT_FALSE(palette.close());
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(notes.empty());
}

TEST_F(PaletteTest, ButtonsSetTheirRequestAndNotifyOnce) {
    // Each pair is a button id and the request it sets. 103 is not among them; it comes only from
    // a double-click on a script line.
    const std::vector<std::pair<int, std::int32_t>> buttons = {
        {1000, 100}, {1029, 101}, {1030, 102}, {1037, 104}, {1038, 105}};
    setLines({"Sleep,100,1", "Next,101,0"});
    // Selects row 1, so every button's note carries selectedLine 1.
    palette.refill(1);
    const std::vector<std::pair<int, const char*>> labels = {
        {1000, "決定(保存)"}, {1029, "挿入"}, {1030, "削除"}, {1037, "↑"}, {1038, "↓"}};
    for (const auto& [id, text] : labels) EXPECT_EQ(palette.button(id).text(), text) << id;
    for (const auto& [id, request] : buttons) {
        notes.clear();
        palette.button(id).click();
        EXPECT_EQ(notes, (std::vector<Note>{{request, 1}})) << id;
    }
}

TEST_F(PaletteTest, PickingAKindNotifiesItsIndexAndPickingItAgainNotifiesAgain) {
    clickRow(palette.kindList(), 3);
    clickRow(palette.kindList(), 9);
    // Clicking row 9 again still notifies, so notification follows the click, not a change of
    // current row.
    clickRow(palette.kindList(), 9);
    EXPECT_EQ(notes, (std::vector<Note>{{3, 0}, {9, 0}, {9, 0}}));
    // Key_Up from row 9 moves to row 8 and notifies with 8.
    QTest::keyClick(palette.kindList().viewport(), Qt::Key_Up);
    EXPECT_EQ(notes.back(), (Note{8, 0}));
}

TEST_F(PaletteTest, SelectKindSelectsWithoutNotifying) {
    // Sets both the current row and request to 5 without raising notify.
    palette.selectKind(5);
    EXPECT_EQ(palette.kindList().currentRow(), 5);
    EXPECT_EQ(palette.request, 5);
    EXPECT_TRUE(notes.empty());
}

TEST_F(PaletteTest, ScriptSelectionIsTakenSilentlyAndADoubleClickAsks103) {
    // An Image line and a CP932 line that is no command, shown as Japanese.
    setLines({"Image,bg.bmp ,0,0,0,0", "\x82\xa0\x82\xa2"});
    // The Image line shows unchanged and the CP932 line is decoded for display, while selectedText
    // below keeps the raw bytes.
    EXPECT_EQ(texts(palette.scriptList()),
              (std::vector<std::string>{"Image,bg.bmp ,0,0,0,0", "あい", "新規"}));
    EXPECT_EQ(palette.selectedLine, 2) << "refill at end rests on 新規";

    // A single click updates selectedLine and selectedText and raises nothing.
    clickRow(palette.scriptList(), 1);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(palette.selectedLine, 1);
    EXPECT_EQ(palette.selectedText, "\x82\xa0\x82\xa2");

    const QRect first = palette.scriptList().visualItemRect(palette.scriptList().item(0));
    QTest::mouseClick(palette.scriptList().viewport(), Qt::LeftButton, {}, first.center());
    // The first click selects row 0; the double-click then notifies 103 with selectedLine 0.
    QTest::mouseDClick(palette.scriptList().viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), (Note{103, 0}));
    EXPECT_EQ(palette.selectedText, "Image,bg.bmp ,0,0,0,0");
}

TEST_F(PaletteTest, RefillSelectsTheNamedEntryOrNew) {
    setLines({"Sleep,100,1", "Sleep,200,0", "Next,101,0"});
    // Pairs of refill's argument and the expected row. Indices 0 to 3 select themselves (3 is 新規),
    // while -1 and 7 fall back to 新規 at row 3.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {2, 2}, {3, 3}, {-1, 3}, {7, 3}};
    for (const auto& [index, row] : cases) {
        palette.refill(index);
        EXPECT_EQ(palette.scriptList().currentRow(), row) << index;
        EXPECT_EQ(palette.selectedLine, row) << index;
    }
    // Refilling five times still leaves three lines plus 新規.
    EXPECT_EQ(palette.scriptList().count(), 4);
    EXPECT_TRUE(notes.empty());
}

TEST_F(PaletteTest, ClearDeletesOneEntryOrAllOfThem) {
    setLines({"Sleep,100,1", "Sleep,200,0"});
    // clear(0) removes only the first entry and leaves 新規.
    palette.clear(0);
    EXPECT_EQ(texts(palette.scriptList()), (std::vector<std::string>{"Sleep,200,0", "新規"}));
    // An index past the rows removes every row, 新規 included.
    palette.clear(5);
    EXPECT_EQ(palette.scriptList().count(), 0);
}

TEST(PaletteOrder, KindsMapToThePalettesOrder) {
    using story::CommandKind;
    // In the palette's order, Next comes last, after Sleep, and NotCommand has no row, so it maps
    // to -1.
    const std::vector<std::pair<CommandKind, int>> cases = {
        {CommandKind::Image, 0},  {CommandKind::Over, 1},       {CommandKind::Text, 2},
        {CommandKind::Next, 9},   {CommandKind::Mid, 3},        {CommandKind::Wav, 4},
        {CommandKind::Select, 5}, {CommandKind::Param, 6},      {CommandKind::Sepa, 7},
        {CommandKind::Sleep, 8},  {CommandKind::NotCommand, -1}};
    for (const auto& [kind, index] : cases) EXPECT_EQ(paletteIndexOf(kind), index);
}

}  // namespace
}  // namespace editor::testing
