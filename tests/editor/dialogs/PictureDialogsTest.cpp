// The background and overlay dialogs: display methods, enable rules, the alpha clamp, the
// painted file name and the overlay presets.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/NameDialog.h"
#include "tests/editor/dialogs/Controls.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

using PictureDialogs = DialogTest;

TEST_F(PictureDialogs, DisplayMethodListsHoldElevenAndTwelveEntries) {
    BackgroundDialog background(nullptr);
    OverlayDialog overlay(nullptr);
    // Both dialogs use id 1003 for the display-method combo. The overlay's list is the
    // background's eleven entries followed by "透明度".
    const QStringList eleven = entries(control<QComboBox>(background, 1003));
    const QStringList twelve = entries(control<QComboBox>(overlay, 1003));
    ASSERT_EQ(eleven.size(), 11);
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(eleven[0], "普通に表示");
    EXPECT_EQ(eleven[8], "フェードアウト");
    EXPECT_EQ(eleven[10], "モザイク");
    EXPECT_EQ(twelve.mid(0, 11), eleven);
    EXPECT_EQ(twelve[11], "透明度");
    // Picking index 11 sets method to 11, so the method value is the combo's row.
    control<QComboBox>(overlay, 1003).setCurrentIndex(11);
    EXPECT_EQ(overlay.values.method, 11);
}

TEST_F(PictureDialogs, KeepPreviousDisablesMethodAndPositionAlsoWhenShownAgain) {
    BackgroundDialog dialog(nullptr);
    Requests requests(dialog);
    dialog.show();
    // Clicking 1002 disables the method combo (1003) and the two position edits (1007, 1009), and
    // it sends kPreparePreview.
    auto& keep = control<QCheckBox>(dialog, 1002);
    keep.click();
    EXPECT_EQ(dialog.values.keepPrevious, 1);
    EXPECT_EQ(requests.codes.back(), CommandDialog::kPreparePreview);
    for (int id : {1003, 1007, 1009}) EXPECT_FALSE(control<QWidget>(dialog, id).isEnabled()) << id;

    dialog.hide();
    // keepPrevious is set directly while the dialog is hidden. Showing the dialog then copies it
    // into the checkbox and applies the disabling again.
    dialog.values.keepPrevious = 1;
    dialog.show();
    EXPECT_TRUE(keep.isChecked());
    for (int id : {1003, 1007, 1009}) EXPECT_FALSE(control<QWidget>(dialog, id).isEnabled()) << id;
    keep.click();
    for (int id : {1003, 1007, 1009}) EXPECT_TRUE(control<QWidget>(dialog, id).isEnabled()) << id;
}

TEST_F(PictureDialogs, SetPicturePutsThePositionIntoTheEditsAndPaintsTheName) {
    BackgroundDialog dialog(nullptr);
    dialog.show();
    Requests requests(dialog);
    dialog.setPicture(30, -12, cp932(QStringLiteral("森.png")));
    EXPECT_EQ(control<QLineEdit>(dialog, 1007).text(), "30");
    EXPECT_EQ(control<QLineEdit>(dialog, 1009).text(), "-12");
    EXPECT_EQ(dialog.values.x, 30);
    EXPECT_EQ(dialog.values.y, -12);
    EXPECT_EQ(dialog.values.fileName, cp932(QStringLiteral("森.png")));
    // setPicture sends exactly two requests, both with code 0.
    EXPECT_EQ(requests.codes, (std::vector<std::int32_t>{0, 0}));
    // The painted name is padded with five spaces in front and fills the rest of the fixed width
    // with spaces.
    EXPECT_EQ(dialog.findChild<PaintedFileName*>()->paintedText(),
              QStringLiteral("     森.png                          "));
    // The method list does not tell the main window.
    control<QComboBox>(dialog, 1003).setCurrentIndex(4);
    EXPECT_EQ(dialog.values.method, 4);
    // The count is still the two requests from setPicture.
    EXPECT_EQ(requests.codes.size(), 2u);
}

TEST_F(PictureDialogs, AlphaIsClampedWhileTheEditKeepsWhatWasTyped) {
    OverlayDialog dialog(nullptr);
    dialog.show();
    auto& alpha = control<QLineEdit>(dialog, 1004);
    auto& useAlpha = control<QCheckBox>(dialog, 1002);
    // The alpha edit stays disabled until 1002 is checked.
    EXPECT_FALSE(alpha.isEnabled());
    useAlpha.click();
    EXPECT_TRUE(alpha.isEnabled());
    EXPECT_EQ(dialog.values.useAlpha, 1);
    const struct {
        const char* typed;
        std::int32_t alpha;
    } cases[] = {{"300", 255}, {"-5", 0}, {"77", 77}, {"256", 255}, {"0", 0}, {"x", 0}};
    for (const auto& c : cases) {
        alpha.clear();
        QTest::keyClicks(&alpha, c.typed);
        EXPECT_EQ(dialog.values.alpha, c.alpha) << c.typed;
        EXPECT_EQ(alpha.text(), c.typed);
    }
    useAlpha.click();
    EXPECT_FALSE(alpha.isEnabled());
    // 1005 is the transparent-colour checkbox, which sets useTransparentColour independently of
    // alpha.
    control<QCheckBox>(dialog, 1005).click();
    EXPECT_EQ(dialog.values.useTransparentColour, 1);
}

class OverlayPresets : public DialogTest {
protected:
    OverlayPresets() {
        // The project gets one page before attach. Attaching then adds the initial preset, as
        // ProjectWithoutPresetsGetsTheInitialOne shows.
        project.pages = {story::newPageEntry(100)};
        dialog.attach(project, nullptr);
        dialog.show();
    }

    // Saves the current values under the name typed into the name dialog.
    void saveAs(const QString& name) {
        // The callback records the name that the NameDialog proposes in its edit, then answers
        // with the given name converted to CP932. Button 1034 is the save-preset button that asks
        // for the name.
        dialogs.answerWith(
            [this, name](platform::ModalDialog& asked) -> std::optional<std::string> {
                offered.push_back(dynamic_cast<NameDialog&>(asked).edit().text());
                return cp932(name);
            });
        control<QPushButton>(dialog, 1034).click();
    }

    story::Project project;
    OverlayDialog dialog{nullptr};
    // The names the NameDialog proposed, one entry per save that reached it.
    QStringList offered;
};

TEST_F(OverlayPresets, ProjectWithoutPresetsGetsTheInitialOne) {
    ASSERT_EQ(project.overlayPresets.size(), 1u);
    const story::OverlayPreset& initial = project.overlayPresets[0];
    EXPECT_EQ(initial.name, cp932(QStringLiteral("初期設定")));
    // The field order is name, x, y, useAlpha, useTransparentColour, alpha, method, file name. The
    // initial preset is all zeros except alpha 125 and the file "No File".
    EXPECT_EQ(initial, (story::OverlayPreset{initial.name, 0, 0, 0, 0, 125, 0, "No File"}));
    EXPECT_EQ(entries(control<QComboBox>(dialog, 1033)), QStringList{"初期設定"});
}

TEST_F(OverlayPresets, SavedPresetIsListedLastAndPickingItRestoresEverything) {
    dialog.setPicture(40, 50, "tree.png");
    control<QCheckBox>(dialog, 1002).click();
    control<QLineEdit>(dialog, 1004).setText("90");
    control<QCheckBox>(dialog, 1005).click();
    control<QComboBox>(dialog, 1003).setCurrentIndex(9);
    saveAs(QStringLiteral("木"));
    // The name offered is "設定" followed by the current preset count: one preset, so "設定1".
    EXPECT_EQ(offered, QStringList{"設定1"});
    auto& list = control<QComboBox>(dialog, 1033);
    EXPECT_EQ(entries(list), (QStringList{"初期設定", "木"}));
    EXPECT_EQ(list.currentIndex(), 0) << "saving does not change the selection";
    EXPECT_EQ(project.overlayPresets.back(),
              (story::OverlayPreset{cp932(QStringLiteral("木")), 40, 50, 1, 1, 90, 9, "tree.png"}));

    // "初期設定" restores the values but keeps the picture last given.
    dialog.setPicture(0, 0, "sky.png");
    Requests requests(dialog);
    pickEntry(list, 0);
    // The OverlayValues order is method, fileName, x, y, useAlpha, useTransparentColour, alpha.
    // The initial preset sets alpha back to 125 and clears both checkboxes, but fileName stays
    // "sky.png".
    EXPECT_EQ(dialog.values, (OverlayValues{0, "sky.png", 0, 0, 0, 0, 125}));
    EXPECT_FALSE(control<QLineEdit>(dialog, 1004).isEnabled());
    EXPECT_EQ(requests.codes.back(), CommandDialog::kPresetPicked);
    // After the preset is applied, dialog.request is left at 0.
    EXPECT_EQ(dialog.request, 0);

    pickEntry(list, 1);
    // Picking the saved preset restores the file name, so it repaints as "tree.png" even though
    // "sky.png" was set last.
    EXPECT_EQ(dialog.values, (OverlayValues{9, "tree.png", 40, 50, 1, 1, 90}));
    EXPECT_EQ(control<QLineEdit>(dialog, 1007).text(), "40");
    EXPECT_EQ(control<QLineEdit>(dialog, 1004).text(), "90");
    EXPECT_TRUE(control<QCheckBox>(dialog, 1005).isChecked());
    EXPECT_EQ(dialog.findChild<PaintedFileName*>()->paintedText().trimmed(), "tree.png");
    ASSERT_FALSE(requests.codes.empty());
    EXPECT_EQ(requests.codes.back(), CommandDialog::kPresetPicked);
    // Restoring the edits and checkboxes sends no request with code 1001 before the final
    // kPresetPicked.
    for (std::size_t i = 0; i + 1 < requests.codes.size(); ++i) EXPECT_NE(requests.codes[i], 1001);
}

TEST_F(OverlayPresets, NamesAreOfferedByCountCutToTheFieldAndCancelChangesNothing) {
    // After a cancelled name dialog the preset list stays at the single initial preset.
    dialogs.cancel();
    control<QPushButton>(dialog, 1034).click();
    EXPECT_EQ(project.overlayPresets.size(), 1u);

    // Each save below offers 設定N, where N is the preset count before that save: 1, then 2, then 3.
    saveAs(QString());  // an emptied name takes the offered one
    // Sixteen double-byte characters are 32 bytes; the field keeps 31, never half a character.
    saveAs(QString(16, QChar(0x3042)));
    saveAs(QStringLiteral("a b"));
    // "a b" is offered 設定3 but is refused with a message about blanks and commas, so it adds no
    // preset.
    EXPECT_EQ(offered, (QStringList{"設定1", "設定2", "設定3"}));
    ASSERT_EQ(project.overlayPresets.size(), 3u);
    EXPECT_EQ(project.overlayPresets[1].name, cp932(QStringLiteral("設定1")));
    EXPECT_EQ(project.overlayPresets[2].name, cp932(QString(15, QChar(0x3042))));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"設定の名前に空白やカンマは使えません。"});
    EXPECT_EQ(control<QComboBox>(dialog, 1033).count(), 3);
}

TEST_F(OverlayPresets, ReloadListsTheOpenedProjectsPresetsAndTheNextSaveComesFourth) {
    // The project's presets are replaced directly. reloadPresets rebuilds the combo from them and
    // selects row 0; no initial preset is added in front.
    project.overlayPresets = {{"a", 1, 2, 0, 0, 125, 0, "a.png"},
                              {"b", 3, 4, 1, 0, 125, 2, "b.png"},
                              {"c", 5, 6, 0, 1, 30, 11, "c.png"}};
    dialog.reloadPresets();
    auto& list = control<QComboBox>(dialog, 1033);
    EXPECT_EQ(entries(list), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(list.currentIndex(), 0);
    saveAs(QStringLiteral("d"));
    // With three presets the name offered is 設定3, even though a preset named "c" already exists.
    EXPECT_EQ(offered, QStringList{"設定3"});
    EXPECT_EQ(entries(list), (QStringList{"a", "b", "c", "d"}));
    pickEntry(list, 2);
    EXPECT_EQ(dialog.values, (OverlayValues{11, "c.png", 5, 6, 0, 1, 30}));
}

TEST_F(PictureDialogs, OkWithANonIntegerPositionStaysOpen) {
    OverlayDialog dialog(nullptr);
    Requests requests(dialog);
    dialog.show();
    // "1e3" does not count as an integer, so values.y keeps 0 while the text is typed.
    control<QLineEdit>(dialog, 1009).setText("1e3");
    EXPECT_EQ(dialog.values.y, 0);
    requests.codes.clear();
    dialog.okButton().click();
    EXPECT_TRUE(dialog.isVisible());
    // A refused OK sends no request at all, not even kOk.
    EXPECT_TRUE(requests.codes.empty());
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"整数を入力してください。"});
}

}  // namespace
}  // namespace editor::testing
