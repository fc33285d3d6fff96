// "名前入力ﾀﾞｲｱﾛｸﾞ": at most 32 bytes of CP932, and only text that CP932 can hold.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/NameDialog.h"
#include "platform/ModalDialog.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

using NameDialogTest = DialogTest;

// Types the text one character at a time, as key presses that carry the character.
void typeText(QWidget& widget, const QString& text) {
    // Each character is sent as a KeyPress with key 0 and the character as its text, so the
    // dialog's key handling sees it as typed.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &press);
    }
}

TEST_F(NameDialogTest, TypingStopsAt32BytesCountedInCp932) {
    struct Case {
        QString typed;
        QString kept;
    };
    const QString sixteenWide = QString(16, QChar(0x3042));  // あ x 16 = 32 bytes
    // Traces: a plus 16 あ is 33 bytes, so the last あ is dropped, leaving 31. 31 a plus あ would be
    // 33, so the あ is dropped. ｱｲｳ count 1 each, so 3 + 29 b reach 32 and the 30th b is dropped.
    const std::vector<Case> cases = {
        {QString(40, 'a'), QString(32, 'a')},
        {QString(20, QChar(0x3042)), sixteenWide},
        {QStringLiteral("a") + QString(16, QChar(0x3042)),
         QStringLiteral("a") + QString(15, QChar(0x3042))},
        {QString(31, 'a') + QChar(0x3042), QString(31, 'a')},
        {QStringLiteral("ｱｲｳ") + QString(30, 'b'), QStringLiteral("ｱｲｳ") + QString(29, 'b')},
    };
    for (const Case& c : cases) {
        // A fresh dialog with empty text for each case, so nothing typed before counts toward the
        // 32 bytes.
        NameDialog dialog("", nullptr);
        typeText(dialog.edit(), c.typed);
        EXPECT_EQ(dialog.edit().text(), c.kept) << c.typed.toStdString();
    }
}

TEST_F(NameDialogTest, OkGivesTheNameAsCp932) {
    NameDialog dialog("\x83\x79\x81\x5b\x83\x57", nullptr);  // ページ
    EXPECT_EQ(dialog.windowTitle(), "名前入力ﾀﾞｲｱﾛｸﾞ");
    // The edit carries id 1004 as its object name, the form control<> looks up.
    EXPECT_EQ(dialog.edit().objectName(), "1004");
    EXPECT_EQ(dialog.edit().text(), "ページ");
    dialog.edit().setText(QStringLiteral("第一章"));
    dialog.okButton().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The same bytes that Cp932TextTest expects for 第一章.
    EXPECT_EQ(dialog.text(), "\x91\xe6\x88\xea\x8f\xcd");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(NameDialogTest, TextWithoutACp932FormOrTooLongIsRefusedAndTheDialogStaysOpen) {
    // Each message names the first character without a form: 😀 in 名前😀 and 한 in 한글.
    const std::vector<std::pair<QString, std::string>> cases = {
        {QStringLiteral("名前😀"), "「😀」はShift_JISで表せない文字なので使えません。"},
        {QStringLiteral("한글"), "「한」はShift_JISで表せない文字なので使えません。"},
        // A too long initial text (a page name read from a file holds up to 63 bytes).
        {QString(40, 'x'), "32バイト(全角16文字)までしか入力できません。"},
    };
    for (const auto& [text, message] : cases) {
        // text() stays "old" after a refused OK.
        NameDialog dialog("old", nullptr);
        dialog.show();
        dialog.edit().setText(text);
        // Resets the scripted boxes, so only this case's message is compared.
        boxes = {};
        dialog.okButton().click();
        EXPECT_TRUE(dialog.isVisible()) << message;
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.text(), "old");
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{message});
    }
}

TEST_F(NameDialogTest, RunsThroughTheDialogSeam) {
    // The scripted runner answers the modal run by filling the edit and pressing OK. runDialog
    // then returns that answer, and the runner records the dialog as "name".
    dialogs.answerWith([](platform::ModalDialog& modal) {
        auto& dialog = dynamic_cast<NameDialog&>(modal);
        dialog.edit().setText(QStringLiteral("title"));
        dialog.okButton().click();
        return std::optional<std::string>(dialog.text());
    });
    NameDialog dialog("newfile.bmp", nullptr);
    EXPECT_EQ(platform::runDialog(dialog), std::optional<std::string>("title"));
    EXPECT_EQ(dialogs.dialogsRun(), std::vector<std::string>{"name"});
}

}  // namespace
}  // namespace editor::testing
