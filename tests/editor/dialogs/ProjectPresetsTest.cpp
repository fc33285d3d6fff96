// Presets and variables made in the dialogs go into the project file and come back from it.
#include <fstream>
#include <iterator>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/dialogs/CommandDialogs.h"
#include "story/ProjectFile.h"
#include "tests/editor/dialogs/Controls.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempFolder.h"

namespace editor::testing {
namespace {

// The dialogs of one editor, attached to one project.
struct Dialogs {
    // Each dialog is attached without a folder. Attaching gives the project each dialog's initial
    // preset, which becomes the "初期設定" entry listed after reopening.
    explicit Dialogs(story::Project& project) {
        overlay.attach(project, nullptr);
        text.attach(project, nullptr);
        choice.attach(project, nullptr);
        variable.attach(project, nullptr);
    }
    // The three dialogs' current settings, which readProject uses for any preset lists it has to
    // rebuild.
    story::PresetDefaults defaults() const {
        return {overlay.currentSettings(), text.currentSettings(), choice.currentSettings()};
    }
    OverlayDialog overlay{nullptr};
    TextDialog text{nullptr};
    ChoiceDialog choice{nullptr};
    VariableDialog variable{nullptr};
};

class ProjectPresets : public DialogTest {
protected:
    ProjectPresets() {
        project.name = "Game";
        // Two pages, so the choice dialog's page combo has a row 1 (page 101). One variable, so
        // the variable list has a row 0.
        project.pages = {story::newPageEntry(100), story::newPageEntry(101)};
        project.variables = {{0, cp932(QStringLiteral("変数0"))}};
    }

    void saveUnder(CommandDialog& dialog, const QString& name) {
        // This queues the answer for the next name dialog. Button 1034 then saves the current
        // settings under that name.
        dialogs.answer(cp932(name));
        control<QPushButton>(dialog, 1034).click();
    }
    void enterVariable(const QString& name, const QString& value) {
        dialogs.answerWith([name, value](platform::ModalDialog& asked) {
            auto& entry = dynamic_cast<VariableEntryDialog&>(asked);
            entry.nameEdit().setText(name);
            entry.valueEdit().setText(value);
            // When takeEdits() refuses the typed values the callback answers nullopt, the same
            // answer as a cancel.
            return entry.takeEdits() ? std::optional<std::string>(entry.name) : std::nullopt;
        });
    }
    std::string expectedFile() const {
        // The file is read in binary mode so the CRLF line ends survive the byte-for-byte
        // comparison.
        std::ifstream in(std::filesystem::path(DIALOG_TEST_DATA) / "presets.qsf", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    story::Project project;
    test_support::TempFolder folder;
    test_support::MessageLog log;
};

TEST_F(ProjectPresets, SavedAndReopenedByteForByte) {
    {
        // The dialogs live only inside this block. The file is written after they are destroyed,
        // so everything it holds must be stored in the project itself.
        Dialogs made(project);
        made.overlay.show();
        made.overlay.setPicture(10, 20, "tree.png");
        control<QCheckBox>(made.overlay, 1002).click();
        control<QLineEdit>(made.overlay, 1004).setText("90");
        saveUnder(made.overlay, QStringLiteral("木"));

        made.text.show();
        made.text.setBox(1, 2, 3, 4);
        control<QLineEdit>(made.text, 1016).setText("30");
        // The text is set but must not reach the preset; the byte-exact file comparison proves
        // this.
        made.text.values.text = "not in a preset";
        saveUnder(made.text, QStringLiteral("速い"));

        made.choice.show();
        control<QComboBox>(made.choice, 1003).setCurrentIndex(1);
        control<QComboBox>(made.choice, 1012).setCurrentIndex(2);
        control<QCheckBox>(made.choice, 1027).click();
        saveUnder(made.choice, QStringLiteral("分岐"));

        made.variable.show();
        auto& targets = control<QListWidget>(made.variable, 1019);
        targets.setCurrentRow(0);
        enterVariable(QStringLiteral("体力"), "100");
        // The double-click on row 0 answers the entry dialog with 体力 and 100. The list later holds
        // 体力 and 勇気 only, so this replaced 変数0. Button 1028 then adds 勇気 with 7.
        emit targets.itemDoubleClicked(targets.item(0));
        enterVariable(QStringLiteral("勇気"), "7");
        control<QPushButton>(made.variable, 1028).click();
    }
    ASSERT_TRUE(story::writeProject(folder.path(), project, log.sink()));
    const std::string expected = expectedFile();
    // This guards against a missing data file, which would read as empty.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(folder.read("Game.qsf"), expected);

    // A new editor opens it: its dialogs list what was saved and save it unchanged.
    story::Project reopened;
    Dialogs opened(reopened);
    const story::ProjectReadResult read =
        story::readProject(folder.path(), "Game", reopened, opened.defaults(), log.sink());
    // Stage 0 with an empty log means the whole file was read without any repair.
    EXPECT_EQ(read.stage, 0);
    EXPECT_TRUE(log.texts.empty());
    opened.overlay.reloadPresets();
    opened.text.reloadPresets();
    opened.choice.reloadPresets();
    EXPECT_EQ(entries(control<QComboBox>(opened.overlay, 1033)), (QStringList{"初期設定", "木"}));
    EXPECT_EQ(entries(control<QComboBox>(opened.text, 1033)), (QStringList{"初期設定", "速い"}));
    EXPECT_EQ(entries(control<QComboBox>(opened.choice, 1033)), (QStringList{"初期設定", "分岐"}));
    opened.variable.show();
    EXPECT_EQ(entries(control<QListWidget>(opened.variable, 1019)), (QStringList{"体力", "勇気"}));
    opened.choice.show();
    pickEntry(control<QComboBox>(opened.choice, 1033), 1);
    // The choice preset stored row 1 of the page combo, page 101, and font 2.
    EXPECT_EQ(opened.choice.values.nextPage, 101);
    EXPECT_EQ(opened.choice.values.font, 2);

    // The reader ends an overlay preset's file name at its first blank, so the initial
    // preset's "No File" comes back as "No"; that name is never used (picking "初期設定" keeps
    // the current picture). Everything else is written again unchanged.
    test_support::TempFolder again;
    ASSERT_TRUE(story::writeProject(again.path(), reopened, log.sink()));
    std::string rewritten = expected;
    // 10 is the length of ",No File\r\n": comma, seven characters, CR and LF.
    rewritten.replace(rewritten.find(",No File\r\n"), 10, ",No\r\n");
    EXPECT_EQ(again.read("Game.qsf"), rewritten);
}

TEST_F(ProjectPresets, ARepairTakesTheInitialPresetsFromTheDialogsCurrentValues) {
    // A file that ends inside the text presets: stage 3 resets the text and choice presets.
    test_support::TempFolder cut;
    const std::string whole = expectedFile();
    // The file is cut at the first occurrence of this numeric line, so it ends before the text
    // presets are read.
    cut.write("Game.qsf", whole.substr(0, whole.find("0,0,255,255,255,30,")));
    story::Project reopened;
    Dialogs opened(reopened);
    opened.text.show();
    opened.text.setBox(7, 8, 9, 10);
    opened.choice.show();
    // These edits change the dialogs' current settings before reading, so defaults() carries box
    // 7, 8, 9, 10 and choice red 1 into the repair.
    control<QLineEdit>(opened.choice, 1013).setText("1");
    const story::ProjectReadResult read =
        story::readProject(cut.path(), "Game", reopened, opened.defaults(), log.sink());
    EXPECT_EQ(read.stage, 3);
    opened.overlay.reloadPresets();
    opened.text.reloadPresets();
    opened.choice.reloadPresets();
    ASSERT_EQ(reopened.textPresets.size(), 1u);
    EXPECT_EQ(reopened.textPresets[0].x, 7);
    // The rebuilt text preset has the dialog's box, from x 7 to h 10, and not the layout of a
    // fresh editor.
    EXPECT_EQ(reopened.textPresets[0].h, 10);
    ASSERT_EQ(reopened.choicePresets.size(), 1u);
    EXPECT_EQ(reopened.choicePresets[0].red, 1);
    EXPECT_EQ(entries(control<QComboBox>(opened.text, 1033)), QStringList{"初期設定"});
    EXPECT_EQ(entries(control<QComboBox>(opened.overlay, 1033)), (QStringList{"初期設定", "木"}))
        << "the overlay presets were read before the cut";
}

}  // namespace
}  // namespace editor::testing
