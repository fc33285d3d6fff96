// The variable and branch dialogs and the variable entry dialog: lists refilled on every
// show, the number switch, adding and renaming variables, the entry dialog's checks.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor/dialogs/CommandDialogs.h"
#include "tests/editor/dialogs/Controls.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

// Gives both dialogs one project with pages 100 and 101 and three variables whose stored values
// (0, 5, -1) differ from their rows, so a check can tell a typed value from a row number.
class Variables : public DialogTest {
protected:
    Variables() {
        project.pages = {story::newPageEntry(100), story::newPageEntry(101)};
        project.variables = {{0, "hp"}, {5, "mp"}, {-1, "flag"}};
        variable.attach(project, nullptr);
        branch.attach(project, nullptr);
    }

    // Answers the next entry dialog with a name and a value typed into it.
    void enter(const QString& name, const QString& value) {
        // The answer records the name and value the dialog was opened with, then overwrites them.
        // It returns the name only when takeEdits accepts the edits, otherwise nullopt.
        dialogs.answerWith([this, name, value](platform::ModalDialog& asked) {
            auto& entry = dynamic_cast<VariableEntryDialog&>(asked);
            offered.push_back({entry.nameEdit().text(), entry.valueEdit().text()});
            entry.nameEdit().setText(name);
            entry.valueEdit().setText(value);
            return entry.takeEdits() ? std::optional<std::string>(entry.name) : std::nullopt;
        });
    }

    story::Project project;
    VariableDialog variable{nullptr};
    BranchDialog branch{nullptr};
    // One {name, value} pair for each entry dialog answered, in the order they were asked.
    std::vector<QStringList> offered;
};

TEST_F(Variables, ListsAreRefilledOnEveryShowAndSelectTheValues) {
    // The fields run target, operation, operand variable, useNumber, number, so {2, 4, 1, 0, 0}
    // selects "flag" in 1019, "mod" in 1024 and "mp" in 1020.
    variable.values = {2, 4, 1, 0, 0};
    variable.show();
    EXPECT_EQ(entries(control<QListWidget>(variable, 1019)), (QStringList{"hp", "mp", "flag"}));
    EXPECT_EQ(entries(control<QListWidget>(variable, 1020)), (QStringList{"hp", "mp", "flag"}));
    EXPECT_EQ(entries(control<QListWidget>(variable, 1024)),
              (QStringList{"=", "+", "-", "rand", "mod", "*", "/"}));
    EXPECT_EQ(control<QListWidget>(variable, 1019).currentRow(), 2);
    EXPECT_EQ(control<QListWidget>(variable, 1024).currentRow(), 4);
    EXPECT_EQ(control<QListWidget>(variable, 1020).currentRow(), 1);
    // Picking a row writes it back into values at once, with no hide or OK needed.
    control<QListWidget>(variable, 1024).setCurrentRow(6);
    EXPECT_EQ(variable.values.operation, 6);
    variable.hide();

    // Another project with fewer variables was opened.
    project.variables = {{0, cp932(QStringLiteral("好感度"))}};
    variable.show();
    EXPECT_EQ(entries(control<QListWidget>(variable, 1019)), QStringList{"好感度"});
    EXPECT_EQ(entries(control<QListWidget>(variable, 1020)), QStringList{"好感度"});
    branch.show();
    // The branch dialog's operation list holds only the three comparisons.
    EXPECT_EQ(entries(control<QListWidget>(branch, 1024)), (QStringList{"=", ">", "<"}));
}

TEST_F(Variables, TheNumberSwitchEnablesEitherTheOperandListOrTheNumber) {
    // Both dialogs share VariableListsDialog, where checkbox 1002 switches the enabled state
    // between the operand list 1020 and the number edit 1004.
    for (VariableListsDialog* dialog : {static_cast<VariableListsDialog*>(&variable),
                                        static_cast<VariableListsDialog*>(&branch)}) {
        dialog->show();
        auto& operands = control<QListWidget>(*dialog, 1020);
        auto& number = control<QLineEdit>(*dialog, 1004);
        EXPECT_TRUE(operands.isEnabled());
        EXPECT_FALSE(number.isEnabled());
        control<QCheckBox>(*dialog, 1002).click();
        EXPECT_FALSE(operands.isEnabled());
        EXPECT_TRUE(number.isEnabled());
        number.setText("-30");
        dialog->hide();
        // The reshow restores the switch and the text from values, so useNumber 1 and -30 must
        // have reached values before this.
        dialog->show();
        EXPECT_FALSE(operands.isEnabled()) << "shown again for a line that uses a number";
        EXPECT_TRUE(number.isEnabled());
        EXPECT_EQ(number.text(), "-30");
    }
    // Only useNumber and number changed; target, operation and operand variable keep their zero
    // defaults.
    EXPECT_EQ(variable.values, (VariableValues{0, 0, 0, 1, -30}));
    EXPECT_EQ(branch.values.number, -30);
    EXPECT_EQ(branch.values.useNumber, 1);
}

TEST_F(Variables, AnAddedVariableIsOfferedByCountAndListedInTheBranchDialogNextTime) {
    // Showing and hiding first fills the branch lists before the variable exists, so the later
    // show must refill them.
    branch.show();
    branch.hide();
    variable.show();
    enter(QStringLiteral("勇気"), "7");
    // Button 1028 adds a variable. With three variables the dialog is offered 変数3 and 0, and the
    // typed value 7 is stored with the name.
    control<QPushButton>(variable, 1028).click();
    EXPECT_EQ(offered, (std::vector<QStringList>{{"変数3", "0"}}));
    ASSERT_EQ(project.variables.size(), 4u);
    EXPECT_EQ(project.variables[3], (story::StoryVariable{7, cp932(QStringLiteral("勇気"))}));
    EXPECT_EQ(entries(control<QListWidget>(variable, 1019)).last(), "勇気");
    EXPECT_EQ(entries(control<QListWidget>(variable, 1020)).last(), "勇気");
    EXPECT_EQ(variable.values, VariableValues{}) << "selections and fields do not change";

    // A cancelled entry adds nothing.
    dialogs.cancel();
    control<QPushButton>(variable, 1028).click();
    EXPECT_EQ(project.variables.size(), 4u);

    branch.show();
    EXPECT_EQ(entries(control<QListWidget>(branch, 1019)),
              (QStringList{"hp", "mp", "flag", "勇気"}));
}

TEST_F(Variables, DoubleClickRenamesInBothListsAndLeavesTheValuesAlone) {
    for (VariableListsDialog* dialog : {static_cast<VariableListsDialog*>(&variable),
                                        static_cast<VariableListsDialog*>(&branch)}) {
        dialog->show();
        auto& operands = control<QListWidget>(*dialog, 1020);
        operands.setCurrentRow(1);
        enter(QStringLiteral("魔力"), "9");
        // Emitting the signal opens the rename for row 1 without a real click.
        emit operands.itemDoubleClicked(operands.item(1));
        EXPECT_EQ(entries(control<QListWidget>(*dialog, 1019)),
                  (QStringList{"hp", "魔力", "flag"}));
        EXPECT_EQ(entries(operands), (QStringList{"hp", "魔力", "flag"}));
        EXPECT_EQ(project.variables[1], (story::StoryVariable{9, cp932(QStringLiteral("魔力"))}));
        // Restoring the variable makes the second dialog be offered the same {"mp", "5"} as the
        // first.
        project.variables[1] = {5, "mp"};
        dialog->hide();
    }
    EXPECT_EQ(offered, (std::vector<QStringList>{{"mp", "5"}, {"mp", "5"}}));
    // target 0 is the default and operandVariable 1 comes from setCurrentRow(1); the rename
    // changes neither.
    EXPECT_EQ(variable.values.target, 0);
    EXPECT_EQ(variable.values.operandVariable, 1);
}

TEST_F(Variables, OnlyIfTrueDisablesTheJumpListAndKeepsItsPage) {
    branch.show();
    // jumpPage starts at the first page's number.
    EXPECT_EQ(branch.values.jumpPage, 100);
    auto& pages = control<QComboBox>(branch, 1003);
    pages.setCurrentIndex(1);
    // Checkbox 1005 disables the page list, yet index 1's page 101 is kept in values and survives
    // a reshow.
    control<QCheckBox>(branch, 1005).click();
    EXPECT_FALSE(pages.isEnabled());
    branch.hide();
    branch.show();
    EXPECT_FALSE(pages.isEnabled());
    EXPECT_EQ(branch.values.jumpPage, 101);
    EXPECT_EQ(branch.values.onlyIfTrue, 1);
}

TEST_F(Variables, TheEntryDialogRefusesBadNamesAndValuesAndStaysOpen) {
    const QString a = QString(QChar(0x3042));
    // In the CP932 length case, 32 of U+3042 take two bytes each, so 64 bytes plus "a" makes 65
    // and is refused, while exactly 64 bytes with INT32_MIN is taken. An empty value is refused
    // like 1.5.
    const struct {
        QString name;
        QString value;
        const char* message;  // empty: taken
    } cases[] = {
        {QString(), "1", "変数の名前を入力してください。"},
        {"a b", "1", "変数の名前に空白は使えません。"},
        {a.repeated(32) + "a", "1", "64バイト(全角32文字)までしか入力できません。"},
        {QStringLiteral("🍣"), "1", "「🍣」はShift_JISで表せない文字なので使えません。"},
        {"x", "1.5", "変数の値には整数を入力してください。"},
        {"x", "", "変数の値には整数を入力してください。"},
        {a.repeated(32), "-2147483648", ""},
    };
    for (const auto& c : cases) {
        // A fresh dialog for each case, opened on {0, "old"}, so a refusal must leave name at
        // "old".
        VariableEntryDialog entry({0, "old"}, nullptr);
        entry.show();
        entry.nameEdit().setText(c.name);
        entry.valueEdit().setText(c.value);
        entry.accept();
        const std::string expected = c.message;
        if (expected.empty()) {
            EXPECT_FALSE(entry.isVisible());
            EXPECT_EQ(entry.name, cp932(c.name));
            EXPECT_EQ(entry.value, INT32_MIN);
            continue;
        }
        EXPECT_TRUE(entry.isVisible()) << expected;
        ASSERT_FALSE(boxes.texts().empty());
        EXPECT_EQ(boxes.texts().back(), expected);
        EXPECT_EQ(entry.name, "old");
    }
}

// The entry accepts 64 bytes, but the project field holds 63. A two-byte character cannot be
// split, so only 31 characters (62 bytes) are stored.
TEST_F(Variables, ASixtyFourByteNameIsStoredInTheFieldsSixtyThreeWithoutHalfACharacter) {
    variable.show();
    enter(QString(32, QChar(0x3042)), "0");
    control<QPushButton>(variable, 1028).click();
    ASSERT_EQ(project.variables.size(), 4u);
    EXPECT_EQ(project.variables[3].name, cp932(QString(31, QChar(0x3042))));
}

}  // namespace
}  // namespace editor::testing
