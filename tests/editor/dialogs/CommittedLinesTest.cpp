// The line each dialog commits, byte for byte, through the script logic: the dialogs are
// wired to a ScriptEditor as the main window wires them (every notification hands the
// dialog's values over), and a line loaded back into its dialog commits the same bytes.
#include <functional>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/core/ScriptEditor.h"
#include "editor/dialogs/CommandDialogs.h"
#include "tests/editor/dialogs/Controls.h"
#include "tests/editor/dialogs/DialogFixture.h"
#include "tests/support/TempFolder.h"

namespace editor::testing {
namespace {

using story::CommandKind;

// One editor: the project data, the script logic and the ten dialogs wired to it.
struct Editor {
    Editor() {
        // Page 101 is the page that the Next and Select lines below name.
        data.project.pages.push_back(story::newPageEntry(101));
        // The contents do not matter: the Mid and Wav cases commit these file names, so the files
        // exist under the folder given to attach.
        folder.write("mid/piece.mid", "x");
        folder.write("wav/door.wav", "x");
        // Each call pairs a dialog with its slot in the script's DialogValues and the command kind
        // it commits.
        wire(background, &DialogValues::background, CommandKind::Image);
        wire(overlay, &DialogValues::overlay, CommandKind::Over);
        wire(text, &DialogValues::text, CommandKind::Text);
        wire(next, &DialogValues::next, CommandKind::Next);
        wire(music, &DialogValues::music, CommandKind::Mid);
        wire(sound, &DialogValues::sound, CommandKind::Wav);
        wire(choice, &DialogValues::choice, CommandKind::Select);
        wire(variable, &DialogValues::variable, CommandKind::Param);
        wire(branch, &DialogValues::branch, CommandKind::Sepa);
        wire(pause, &DialogValues::pause, CommandKind::Sleep);
    }

    template <typename Dialog, typename Values>
    void wire(Dialog& dialog, Values DialogValues::*member, CommandKind kind) {
        // The requires check calls attach only on dialog types that declare it with this
        // signature; the others are wired without it.
        if constexpr (requires { dialog.attach(data.project, &folder.path()); })
            dialog.attach(data.project, &folder.path());
        QObject::connect(&dialog, &CommandDialog::notify, [this, &dialog, member, kind] {
            // Handed over before onDialog, so the script acts on what the dialog holds at this
            // notification.
            script.values().*member = dialog.values;
            script.onDialog(kind, dialog.request, selectedLine);
        });
        // load copies the script's slot back into the dialog, and forget resets the dialog to
        // default values.
        load.push_back([this, &dialog, member] { dialog.values = script.values().*member; });
        forget.push_back([&dialog] { dialog.values = {}; });
    }

    // A double-click on line 0 in the palette: its values go into its dialog, whatever the
    // dialogs held before.
    void loadFirstLine() {
        for (const auto& each : forget) each();
        script.values() = {};
        selectedLine = 0;
        script.onPalette(kLineDoubleClicked, 0);
        for (const auto& each : load) each();
    }

    test_support::TempFolder folder;
    ProjectData data;
    std::vector<std::string> messages;
    ProjectOperations operations{
        data, folder.path(),
        [this](const std::string& message, const std::string&) { messages.push_back(message); }};
    ScriptEditor script{
        data, operations,
        [this](const std::string& message, const std::string&) { messages.push_back(message); },
        [](const std::string&, const std::string&) { return false; }};
    std::int32_t selectedLine = 0;
    std::vector<std::function<void()>> load;
    std::vector<std::function<void()>> forget;
    BackgroundDialog background{nullptr};
    OverlayDialog overlay{nullptr};
    TextDialog text{nullptr};
    NextPageDialog next{nullptr};
    MusicDialog music{nullptr};
    SoundDialog sound{nullptr};
    ChoiceDialog choice{nullptr};
    VariableDialog variable{nullptr};
    BranchDialog branch{nullptr};
    PauseDialog pause{nullptr};
};

struct Case {
    const char* line;  // UTF-8; compared as CP932
    // Shows the dialog, works its controls as the author does and returns it for OK.
    std::function<CommandDialog&(Editor&)> author;
};

// Each case starts from a fresh Editor, so the dialog's defaults supply whatever the author leaves
// untouched. "Wav,door.wav,0" comes from only showing the sound dialog. The Image lines keep a
// space after the name and the Over lines do not, so bytes must match exactly.
const Case kCases[] = {
    {"Image,bg.png ,12,34,0,3",
     [](Editor& e) -> CommandDialog& {
         // The picture name goes to the script before the dialog is shown; setPicture then places
         // it at 12,34.
         e.script.setPictureName("bg.png");
         e.background.show();
         e.background.setPicture(12, 34, "bg.png");
         control<QComboBox>(e.background, 1003).setCurrentIndex(3);
         return e.background;
     }},
    {"Image,bg.png ,0,0,1,0",
     [](Editor& e) -> CommandDialog& {
         e.script.setPictureName("bg.png");
         e.background.show();
         control<QCheckBox>(e.background, 1002).click();
         return e.background;
     }},
    {"Over,ov.png,5,6,-33554432,80,11",
     [](Editor& e) -> CommandDialog& {
         e.script.setPictureName("ov.png");
         e.overlay.show();
         e.overlay.setPicture(5, 6, "ov.png");
         control<QCheckBox>(e.overlay, 1005).click();
         control<QCheckBox>(e.overlay, 1002).click();
         control<QLineEdit>(e.overlay, 1004).setText("80");
         control<QComboBox>(e.overlay, 1003).setCurrentIndex(11);
         return e.overlay;
     }},
    {"Over,ov.png,0,0,-16777216,-1,0",
     [](Editor& e) -> CommandDialog& {
         e.script.setPictureName("ov.png");
         e.overlay.show();
         // Typing 300 into 1004 yields -1 in the sixth field of the committed line.
         control<QLineEdit>(e.overlay, 1004).setText("300");
         return e.overlay;
     }},
    {"Text,2,10,20,300,60,20,255,255,255,0,40,1,0",
     [](Editor& e) -> CommandDialog& {
         e.text.show();
         e.text.setBox(10, 20, 300, 60);
         control<QLineEdit>(e.text, 1013).setText("999");
         control<QComboBox>(e.text, 1012).setCurrentIndex(1);
         control<QCheckBox>(e.text, 1027).click();
         control<QLineEdit>(e.text, 1016).setText("40");
         control<QPlainTextEdit>(e.text, 1017).setPlainText(QStringLiteral("一行目\n二行目"));
         return e.text;
     }},
    {"Next,101,1",
     [](Editor& e) -> CommandDialog& {
         e.next.show();
         control<QComboBox>(e.next, 1003).setCurrentIndex(1);
         control<QCheckBox>(e.next, 1002).click();
         return e.next;
     }},
    {"Next,-1,0",
     [](Editor& e) -> CommandDialog& {
         e.next.show();
         control<QComboBox>(e.next, 1003).setCurrentIndex(1);
         // Checking 1005 commits -1 as the page even though entry 1 was picked. This matches the
         // going-back box in FlowDialogsTest, which disables the page list.
         control<QCheckBox>(e.next, 1005).click();
         return e.next;
     }},
    {"Mid,piece.mid,0,0",
     [](Editor& e) -> CommandDialog& {
         e.music.show();
         control<QListWidget>(e.music, 1019).setCurrentRow(1);
         return e.music;
     }},
    {"Mid,音楽を止める,0,1",
     [](Editor& e) -> CommandDialog& {
         // Left untouched, the music dialog commits 音楽を止める with 1 in the last field.
         e.music.show();
         return e.music;
     }},
    {"Wav,door.wav,0",
     [](Editor& e) -> CommandDialog& {
         e.sound.show();
         return e.sound;
     }},
    {"Select,1,101,150,250,340,25,12,255,0,255,-1,8,0",
     [](Editor& e) -> CommandDialog& {
         e.choice.show();
         control<QComboBox>(e.choice, 1003).setCurrentIndex(1);
         control<QLineEdit>(e.choice, 1011).setText("12");
         control<QLineEdit>(e.choice, 1014).setText("-7");
         control<QComboBox>(e.choice, 1012).setCurrentIndex(8);
         control<QPlainTextEdit>(e.choice, 1017).setPlainText(QStringLiteral("はい"));
         return e.choice;
     }},
    {"Param,0,3,0,6,1",
     [](Editor& e) -> CommandDialog& {
         e.variable.show();
         control<QListWidget>(e.variable, 1024).setCurrentRow(3);
         control<QCheckBox>(e.variable, 1002).click();
         control<QLineEdit>(e.variable, 1004).setText("6");
         return e.variable;
     }},
    {"Sepa,0,1,0,-4,1,101,1",
     [](Editor& e) -> CommandDialog& {
         e.branch.show();
         control<QListWidget>(e.branch, 1024).setCurrentRow(1);
         control<QCheckBox>(e.branch, 1002).click();
         control<QLineEdit>(e.branch, 1004).setText("-4");
         control<QComboBox>(e.branch, 1003).setCurrentIndex(1);
         control<QCheckBox>(e.branch, 1005).click();
         return e.branch;
     }},
    {"Sleep,1500,0",
     [](Editor& e) -> CommandDialog& {
         e.pause.show();
         control<QLineEdit>(e.pause, 1004).setText("1500");
         return e.pause;
     }},
    {"Sleep,0,1",
     [](Editor& e) -> CommandDialog& {
         e.pause.show();
         // "-5" commits 0, as pauseTimeOf reads it; 1002 puts 1 in the last field.
         control<QLineEdit>(e.pause, 1004).setText("-5");
         control<QCheckBox>(e.pause, 1002).click();
         return e.pause;
     }},
};

using CommittedLines = DialogTest;

TEST_F(CommittedLines, EachDialogCommitsItsLineAndALoadedLineCommitsTheSameBytes) {
    for (const Case& c : kCases) {
        // data.lines holds CP932 bytes, so the UTF-8 literal is converted before comparing.
        const std::string expected = cp932(QString::fromUtf8(c.line));
        Editor editor;
        CommandDialog& dialog = c.author(editor);
        dialog.okButton().click();
        // The committed line plus the page's new slot, so lines[0] is the commit.
        ASSERT_EQ(editor.data.lines.size(), 2u) << c.line;
        EXPECT_EQ(editor.data.lines[0], expected);
        EXPECT_TRUE(editor.messages.empty()) << c.line;
        EXPECT_TRUE(boxes.shown().empty()) << c.line;

        editor.loadFirstLine();
        dialog.show();
        dialog.okButton().click();
        ASSERT_EQ(editor.data.lines.size(), 2u) << c.line;
        EXPECT_EQ(editor.data.lines[0], expected) << "loaded and committed again";
    }
}

}  // namespace
}  // namespace editor::testing
