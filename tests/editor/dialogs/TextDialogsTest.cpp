// The text and choice dialogs: initial values, fonts, colour clamps, digits-only edits, the
// multi-line text and its CP932 check, the choice's page list and the presets.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "editor/dialogs/CommandDialogs.h"
#include "tests/editor/dialogs/Controls.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

using TextDialogs = DialogTest;

// The edits of the numbers in the order of the fields x, y, w, h, size, red, green, blue.
constexpr int kNumberIds[] = {1007, 1009, 1010, 1008, 1011, 1013, 1014, 1015};

// Returns the texts of the kNumberIds edits in that order, so they can be compared with one list.
QStringList numberTexts(QWidget& dialog) {
    QStringList texts;
    for (int id : kNumberIds) texts << control<QLineEdit>(dialog, id).text();
    return texts;
}

TEST_F(TextDialogs, BothStartWithTheirLayoutsAndNineFonts) {
    TextDialog text(nullptr);
    ChoiceDialog choice(nullptr);
    text.show();
    choice.show();
    // The text dialog starts at x 150, y 245, w 340, h 80, size 20 and white. The choice dialog
    // differs only in y 250 and h 25.
    EXPECT_EQ(numberTexts(text),
              (QStringList{"150", "245", "340", "80", "20", "255", "255", "255"}));
    EXPECT_EQ(numberTexts(choice),
              (QStringList{"150", "250", "340", "25", "20", "255", "255", "255"}));
    EXPECT_EQ(control<QLineEdit>(text, 1016).text(), "0");
    // Both pointers are cast to BoxDialog* so that the braced list has one element type.
    for (BoxDialog* dialog : {static_cast<BoxDialog*>(&text), static_cast<BoxDialog*>(&choice)}) {
        EXPECT_EQ(
            entries(control<QComboBox>(*dialog, 1012)),
            (QStringList{"ＭＳ明朝", "ＭＳゴシック", "イタリック明朝", "イタリックゴシック",
                         "下線明朝", "下線ゴシック", "打消線明朝", "打消線ゴシック", "symbol"}));
        EXPECT_FALSE(control<QCheckBox>(*dialog, 1027).isChecked());
    }
    control<QComboBox>(text, 1012).setCurrentIndex(8);
    EXPECT_EQ(text.values.font, 8);
}

TEST_F(TextDialogs, ColoursAreClampedAndTheEditsKeepWhatWasTyped) {
    TextDialog text(nullptr);
    ChoiceDialog choice(nullptr);
    text.show();
    choice.show();
    Requests requests(choice);
    const struct {
        BoxDialog* dialog;
        int id;
        const char* typed;
        // A pointer to the field lets one loop check values in both dialogs. 300 and 256 clamp to
        // 255, -1 clamps to 0.
        const std::int32_t* field;
        std::int32_t value;
    } cases[] = {
        {&text, 1013, "300", &text.values.red, 255},
        {&text, 1015, "0", &text.values.blue, 0},
        {&choice, 1014, "-1", &choice.values.green, 0},
        {&choice, 1013, "256", &choice.values.red, 255},
        {&choice, 1015, "12", &choice.values.blue, 12},
    };
    for (const auto& c : cases) {
        auto& edit = control<QLineEdit>(*c.dialog, c.id);
        edit.clear();
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(*c.field, c.value) << c.id << " " << c.typed;
        EXPECT_EQ(edit.text(), c.typed);
    }
    EXPECT_FALSE(requests.codes.empty());
    // Each request sent while typing in these edits has code 0.
    for (std::int32_t code : requests.codes) EXPECT_EQ(code, 0);
}

TEST_F(TextDialogs, TheTextDialogsNumbersTakeDigitsOnly) {
    TextDialog text(nullptr);
    ChoiceDialog choice(nullptr);
    text.show();
    choice.show();
    for (int id : {1007, 1011, 1013, 1016}) {
        auto& edit = control<QLineEdit>(text, id);
        edit.clear();
        // In the text dialog these edits drop the '-' and the letter, so "-1a2" becomes "12" and
        // the speed reads 12.
        QTest::keyClicks(&edit, "-1a2");
        EXPECT_EQ(edit.text(), "12") << id;
    }
    EXPECT_EQ(text.values.speed, 12);
    auto& x = control<QLineEdit>(choice, 1007);
    x.clear();
    QTest::keyClicks(&x, "-1a2");
    // The choice dialog's x edit keeps any text.
    EXPECT_EQ(x.text(), "-1a2");
    EXPECT_EQ(choice.values.x, 0) << "a text that is no number reads as 0";
}

TEST_F(TextDialogs, EnterStartsANewLineAndTheTextKeepsCrLf) {
    TextDialog dialog(nullptr);
    dialog.show();
    Requests requests(dialog);
    auto& text = control<QPlainTextEdit>(dialog, 1017);
    text.setFocus();
    text.insertPlainText(QStringLiteral("一行目"));
    // Return inserts a line break instead of pressing OK. The stored text uses CRLF between lines.
    QTest::keyClick(&text, Qt::Key_Return);
    QTest::keyClicks(&text, "two");
    EXPECT_TRUE(dialog.isVisible()) << "Enter is no OK in the text";
    EXPECT_EQ(dialog.values.text, "一行目\r\ntwo");
    EXPECT_FALSE(requests.codes.empty());

    dialog.hide();
    // Stored CRLF is shown as LF in the edit, and showing the dialog leaves values.text as it was.
    dialog.values.text = "a\r\nb\r\n";
    dialog.show();
    EXPECT_EQ(text.toPlainText(), "a\nb\n");
    EXPECT_EQ(dialog.values.text, "a\r\nb\r\n");
}

TEST_F(TextDialogs, OkRefusesTextWithoutACp932FormAndTakesAnEmptyChoice) {
    TextDialog text(nullptr);
    Requests requests(text);
    text.show();
    // 🍣 has no CP932 form, so OK refuses it and names the character in the message.
    control<QPlainTextEdit>(text, 1017).setPlainText(QStringLiteral("寿司🍣"));
    requests.codes.clear();
    text.okButton().click();
    EXPECT_TRUE(text.isVisible());
    EXPECT_TRUE(requests.codes.empty());
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_NE(boxes.texts()[0].find("🍣"), std::string::npos);

    ChoiceDialog choice(nullptr);
    Requests choiceRequests(choice);
    choice.show();
    choice.okButton().click();
    EXPECT_FALSE(choice.isVisible());
    EXPECT_EQ(choiceRequests.codes.back(), CommandDialog::kOk);
    // An empty choice text passes OK.
    EXPECT_EQ(choice.values.text, "");
}

TEST_F(TextDialogs, SetBoxWritesTheFourEdits) {
    ChoiceDialog dialog(nullptr);
    dialog.show();
    Requests requests(dialog);
    dialog.setBox(10, 20, 300, 40);
    EXPECT_EQ(numberTexts(dialog).mid(0, 4), (QStringList{"10", "20", "300", "40"}));
    EXPECT_EQ(dialog.values.x, 10);
    EXPECT_EQ(dialog.values.h, 40);
    // setBox sends four requests with code 0, matching the four edits it writes.
    EXPECT_EQ(requests.codes, (std::vector<std::int32_t>(4, 0)));
}

class ChoicePages : public DialogTest {
protected:
    ChoicePages() {
        project.pages = {story::newPageEntry(100), story::newPageEntry(101),
                         story::newPageEntry(102)};
        dialog.attach(project, nullptr);
    }
    story::Project project;
    ChoiceDialog dialog{nullptr};
};

TEST_F(ChoicePages, ThePageListIsRebuiltOnEveryShowWithTheFallbackTo100) {
    dialog.show();
    auto& pages = control<QComboBox>(dialog, 1003);
    EXPECT_EQ(entries(pages), (QStringList{"100", "101", "102"}));
    // nextPage starts at 0, which is not a page, and the first showing replaces it with 100.
    EXPECT_EQ(dialog.values.nextPage, 100) << "the first showing turns 0 into 100";
    pages.setCurrentIndex(2);
    EXPECT_EQ(dialog.values.nextPage, 102);

    dialog.hide();
    project.pages.push_back(story::newPageEntry(103));
    dialog.show();
    EXPECT_EQ(entries(pages), (QStringList{"100", "101", "102", "103"}));
    // After the list is rebuilt with 103, the earlier choice of 102 is still selected.
    EXPECT_EQ(pages.currentText(), "102");

    // 10 is the start of "100" but no page of the project.
    for (std::int32_t gone : {104, 10, -1}) {
        dialog.hide();
        dialog.values.nextPage = gone;
        dialog.show();
        // Every value that is not a page of the project falls back to 100, which is row 0 here.
        EXPECT_EQ(dialog.values.nextPage, 100) << gone;
        EXPECT_EQ(pages.currentIndex(), 0) << gone;
    }
}

TEST_F(ChoicePages, PresetsKeepTheTextAndTheComboShowsThePickedOne) {
    dialog.show();
    auto& presets = control<QComboBox>(dialog, 1033);
    EXPECT_EQ(entries(presets), QStringList{"初期設定"});
    dialog.setBox(5, 6, 7, 8);
    control<QLineEdit>(dialog, 1013).setText("10");
    control<QComboBox>(dialog, 1003).setCurrentIndex(1);
    control<QCheckBox>(dialog, 1027).click();
    control<QPlainTextEdit>(dialog, 1017).setPlainText("text");
    dialogs.answer(cp932(QStringLiteral("赤い箱")));
    control<QPushButton>(dialog, 1034).click();
    ASSERT_EQ(project.choicePresets.size(), 2u);
    // The TextPreset order is name, font, checkbox 1027, red, green, blue, nextPage, size, x, y,
    // w, h. The typed text is not part of a preset.
    const story::TextPreset saved{
        cp932(QStringLiteral("赤い箱")), 0, 1, 10, 255, 255, 101, 20, 5, 6, 7, 8};
    EXPECT_EQ(project.choicePresets[1], saved);
    EXPECT_EQ(entries(presets), (QStringList{"初期設定", "赤い箱"}));

    Requests requests(dialog);
    pickEntry(presets, 0);
    EXPECT_EQ(presets.currentIndex(), 0);
    EXPECT_EQ(numberTexts(dialog),
              (QStringList{"150", "250", "340", "25", "20", "255", "255", "255"}));
    // The initial preset holds page 0, which falls back to page 100 just as on showing.
    EXPECT_EQ(dialog.values.nextPage, 100) << "the initial preset's page 0 is no page";
    EXPECT_EQ(dialog.values.text, "text");
    EXPECT_FALSE(control<QCheckBox>(dialog, 1027).isChecked());
    // Applying a preset sends only requests with code 0.
    for (std::int32_t code : requests.codes) EXPECT_EQ(code, 0);

    pickEntry(presets, 1);
    // currentSettings() gives the values with an empty name.
    EXPECT_EQ(dialog.currentSettings(),
              (story::TextPreset{"", 0, 1, 10, 255, 255, 101, 20, 5, 6, 7, 8}));
    EXPECT_EQ(control<QComboBox>(dialog, 1003).currentText(), "101");
    EXPECT_EQ(dialog.values.text, "text");
}

TEST_F(TextDialogs, InitialPresetRestoresTheLayoutOfAFreshEditor) {
    story::Project project;
    TextDialog dialog(nullptr);
    dialog.attach(project, nullptr);
    dialog.show();
    dialog.setBox(1, 2, 3, 4);
    control<QLineEdit>(dialog, 1016).setText("50");
    control<QComboBox>(dialog, 1012).setCurrentIndex(3);
    dialog.values.text = "keep";
    pickEntry(control<QComboBox>(dialog, 1033), 0);
    // A default TextValues with only the text set equals the fresh layout, so the initial preset
    // restores everything but the text.
    TextValues expected;
    expected.text = "keep";
    EXPECT_EQ(dialog.values, expected);
    ASSERT_EQ(project.textPresets.size(), 1u);
    // The initial text preset uses the same fresh layout as TextValues' defaults: 150, 245, 340
    // and 80, size 20 and white.
    EXPECT_EQ(project.textPresets[0], (story::TextPreset{cp932(QStringLiteral("初期設定")), 0, 0,
                                                         255, 255, 255, 0, 20, 150, 245, 340, 80}));
}

}  // namespace
}  // namespace editor::testing
