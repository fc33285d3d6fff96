// "新規作成": its six values with their defaults, and what OK refuses before it closes.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/NewProjectDialog.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

class NewProjectDialogTest : public DialogTest {
protected:
    // The dialog is shown and made the active window so that the later isVisible() and
    // focusWidget() checks look at a real, focused top-level window.
    NewProjectDialogTest() : dialog(nullptr) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
    }

    NewProjectDialog dialog;
};

TEST_F(NewProjectDialogTest, ShowsTheDefaultsUnderTheirLabels) {
    EXPECT_EQ(dialog.windowTitle(), "新規作成");
    // Pairs of control id and expected default text. OkTakesAllSixValues maps the same ids to
    // blue, green, red, height, width and folder name, in the order the labels are listed below.
    const std::vector<std::pair<int, const char*>> defaults = {
        {1015, "0"}, {1014, "0"}, {1013, "0"}, {1005, "480"}, {1031, "640"}, {1032, "NewProject"}};
    for (const auto& [id, text] : defaults) EXPECT_EQ(dialog.edit(id).text(), text) << id;

    // Labels are only checked for presence, so neither their order nor which edit each one sits
    // beside is tested here.
    std::vector<std::string> labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels.push_back(label->text().toStdString());
    for (const char* label : {"青", "緑", "赤", "縦", "横", "フォルダ名(ゲーム名)"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
    std::vector<std::string> groups;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        groups.push_back(group->title().toStdString());
    // Group titles are compared as an ordered list, so this check also depends on the order in
    // which findChildren returns the two group boxes.
    EXPECT_EQ(groups, (std::vector<std::string>{"ウィンドウのサイズ", "文章の背景色"}));
}

TEST_F(NewProjectDialogTest, OkTakesAllSixValues) {
    // Negative colours, a negative height and a width of 2000 are all accepted. OK only checks
    // that each number parses as an integer and that the folder name passes.
    const std::vector<std::pair<int, const char*>> typed = {
        {1015, "3"}, {1014, "2"}, {1013, "-1"}, {1005, "-5"}, {1031, "2000"}, {1032, "物語"}};
    for (const auto& [id, text] : typed) dialog.edit(id).setText(QString::fromUtf8(text));
    dialog.okButton().click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const NewProjectValues& values = dialog.values();
    EXPECT_EQ(values.blue, 3);
    EXPECT_EQ(values.green, 2);
    EXPECT_EQ(values.red, -1);
    EXPECT_EQ(values.height, -5) << "the dialog does not check ranges";
    EXPECT_EQ(values.width, 2000);
    EXPECT_EQ(values.folderName, "物語");
}

TEST_F(NewProjectDialogTest, ANonIntegerIsReportedFocusedAndKeepsTheDialogOpen) {
    for (const int id : {1015, 1014, 1013, 1005, 1031}) {
        dialog.edit(id).setText(QStringLiteral("12a"));
        // The message-box log is emptied on each round so that texts() holds only the message from
        // this click.
        boxes = {};
        dialog.okButton().click();
        EXPECT_TRUE(dialog.isVisible()) << id;
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"整数を入力してください。"}) << id;
        EXPECT_EQ(dialog.focusWidget(), &dialog.edit(id)) << id;
        // The edit is set back to a valid "0" so that on the next round only the next id holds a
        // bad value.
        dialog.edit(id).setText(QStringLiteral("0"));
    }
    // The width is still its default 640, so a refused OK writes none of the values back, not even
    // the ones that were already valid.
    EXPECT_EQ(dialog.values().width, 640) << "nothing was taken";
}

TEST_F(NewProjectDialogTest, ARefusedFolderNameIsReportedBeforeTheDialogCloses) {
    // Each name fails in its own way: empty, ".", "..", a slash, a character taken from outside
    // CP932 elsewhere in these tests, and "x" followed by 300 more x's, making 301 characters.
    for (const char* name : {"", ".", "..", "a/b", "名前😀", "x"}) {
        boxes = {};
        dialog.edit(1032).setText(QString::fromUtf8(name) +
                                  (std::string(name) == "x" ? QString(300, 'x') : QString()));
        dialog.okButton().click();
        EXPECT_TRUE(dialog.isVisible()) << name;
        ASSERT_EQ(boxes.shown().size(), 1u) << name;
        // The expected message comes from checkFolderName itself rather than from a fixed string.
        // Dereferencing the result assumes that checkFolderName returns a message for each of
        // these names.
        EXPECT_EQ(boxes.texts()[0], *checkFolderName(dialog.edit(1032).text().toStdString()));
        EXPECT_EQ(dialog.focusWidget(), &dialog.edit(1032)) << name;
    }
    EXPECT_EQ(dialog.values().folderName, "NewProject");
}

TEST_F(NewProjectDialogTest, RunsThroughTheDialogSeam) {
    // The callback stands in for the user. runDialog returns whatever the callback returns, and
    // dialogsRun() records each run under the dialog's name, here "newProject".
    dialogs.answerWith([](platform::ModalDialog& modal) {
        auto& newProject = dynamic_cast<NewProjectDialog&>(modal);
        newProject.edit(1032).setText(QStringLiteral("story"));
        newProject.okButton().click();
        return std::optional<std::string>(newProject.values().folderName);
    });
    EXPECT_EQ(platform::runDialog(dialog), std::optional<std::string>("story"));
    EXPECT_EQ(dialogs.dialogsRun(), std::vector<std::string>{"newProject"});
}

}  // namespace
}  // namespace editor::testing
