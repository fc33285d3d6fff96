// The protocol that the ten command dialogs share with the main window, on a small dialog of
// the test's own: a notifying position edit, a clamped alpha edit and a check box.
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor/dialogs/CommandDialog.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

// A minimal CommandDialog whose three public fields are bound to its own controls.
// ButtonsCarryTheirIdsAndTexts reads back the resource id and message passed here. ignoresFilling
// picks what fillingRequest reports while show copies the fields into the controls.
class PlaceDialog final : public CommandDialog {
public:
    explicit PlaceDialog(bool ignoresFilling)
        : CommandDialog(111, 0x0402, QStringLiteral("テスト"), 99, 109, nullptr),
          xEdit(new QLineEdit(this)),
          alphaEdit(new QLineEdit(this)),
          flagBox(new QCheckBox(this)),
          ignoresFilling_(ignoresFilling) {
        // Going by the tests below, x and flag notify on every change, while alpha is bound silent
        // and clamped to 0..255 when read: "300" reads as 255 and "-3" as 0.
        bindInteger(*xEdit, x, true);
        bindInteger(*alphaEdit, alpha, false, 0, 255);
        bindCheck(*flagBox, flag, true);
    }

    std::int32_t x = 12;
    std::int32_t alpha = 125;
    std::int32_t flag = 1;
    QLineEdit* xEdit;
    QLineEdit* alphaEdit;
    QCheckBox* flagBox;

protected:
    // The request held while show fills the controls. With kValuesChanged, the filling notes in
    // the first test carry 0. With kIgnore, every filling note carries kIgnore. In both cases
    // request is 0 once show returns.
    std::int32_t fillingRequest() const override {
        return ignoresFilling_ ? kIgnore : kValuesChanged;
    }

private:
    bool ignoresFilling_;
};

// Every notification with the request and the fields it carried.
struct Note {
    std::int32_t request;
    std::int32_t x;
    std::int32_t alpha;
    std::int32_t flag;
    // The defaulted equality lets a whole snapshot be checked in one EXPECT_EQ.
    bool operator==(const Note&) const = default;
};

class CommandDialogTest : public DialogTest {
protected:
    // Connects before anything is shown, so notes also records the change events raised while show
    // fills the controls. Each note snapshots all four fields at the moment of the signal.
    void make(bool ignoresFilling = false) {
        dialog = std::make_unique<PlaceDialog>(ignoresFilling);
        QObject::connect(dialog.get(), &CommandDialog::notify, [this] {
            notes.push_back({dialog->request, dialog->x, dialog->alpha, dialog->flag});
        });
    }

    std::unique_ptr<PlaceDialog> dialog;
    std::vector<Note> notes;
};

TEST_F(CommandDialogTest, ShowSetsTheControlsFromTheFieldsAndLeavesRequestAtZero) {
    make();
    dialog->request = CommandDialog::kOk;  // left over from an earlier OK
    dialog->show();
    EXPECT_EQ(dialog->xEdit->text(), "12");
    EXPECT_EQ(dialog->alphaEdit->text(), "125");
    EXPECT_TRUE(dialog->flagBox->isChecked());
    EXPECT_EQ(dialog->request, 0);
    // Filling raised change events; none of them looked like an OK.
    for (const Note& note : notes) EXPECT_EQ(note.request, 0);
    // Keeps the loop above from passing vacuously: filling must have raised at least one
    // notification.
    EXPECT_FALSE(notes.empty());
}

TEST_F(CommandDialogTest, DialogsThatIgnoreFillingNotifyWith99WhileTheyFill) {
    make(true);
    dialog->show();
    ASSERT_FALSE(notes.empty());
    for (const Note& note : notes) EXPECT_EQ(note.request, CommandDialog::kIgnore);
    EXPECT_EQ(dialog->request, 0);
}

TEST_F(CommandDialogTest, EveryChangeIsTakenAtOnceAndNotifiedWithTheCurrentRequest) {
    make();
    dialog->show();
    // Drops the filling notifications, so notes.back() reflects only the edits below.
    notes.clear();
    dialog->xEdit->clear();
    // keyClicks types one character at a time, so x is taken after each key; only the final value,
    // -40, is checked.
    QTest::keyClicks(dialog->xEdit, "-40");
    EXPECT_EQ(dialog->x, -40);
    EXPECT_EQ(notes.back(), (Note{0, -40, 125, 1}));
    dialog->xEdit->setText("abc");
    EXPECT_EQ(dialog->x, 0) << "text that is not a number reads as 0";
    // The note after the click still shows x = 0 from "abc". So each notification carries every
    // current field, not only the one that changed.
    dialog->flagBox->click();
    EXPECT_EQ(notes.back(), (Note{0, 0, 125, 0}));

    // The count before the alpha edits; it must not grow, because that binding is silent.
    const std::size_t before = notes.size();
    dialog->alphaEdit->setText("300");
    EXPECT_EQ(dialog->alpha, 255) << "clamped when read";
    dialog->alphaEdit->setText("-3");
    EXPECT_EQ(dialog->alpha, 0);
    EXPECT_EQ(notes.size(), before) << "the alpha edit does not notify";
}

TEST_F(CommandDialogTest, OkTakesTheEditsNotifies1001AndHides) {
    make();
    dialog->show();
    // The spaces around the number are accepted: OK reads " 77 " as 77.
    dialog->xEdit->setText(" 77 ");
    // Cleared after setText, so the only note left is the one OK raises.
    notes.clear();
    dialog->okButton().click();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], (Note{CommandDialog::kOk, 77, 125, 1}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CommandDialogTest, OkWithANonIntegerSaysSoFocusesTheEditAndStaysOpen) {
    make();
    dialog->show();
    // Activates the dialog before OK so the focus check at the end can observe the edit that OK
    // focused.
    QApplication::setActiveWindow(dialog.get());
    // Unlike "abc" in the notifying edit above, which silently read as 0, a non-integer in an edit
    // is refused on OK.
    dialog->alphaEdit->setText("12x");
    notes.clear();
    dialog->okButton().click();
    EXPECT_TRUE(notes.empty()) << "the main window is not told of an OK that did not happen";
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{"整数を入力してください。"});
    EXPECT_EQ(boxes.shown()[0].caption, "Corvane");
    EXPECT_EQ(dialog->focusWidget(), dialog->alphaEdit);
}

// Cancel is checked through notes.back(), since the filling notes precede it. Escape is checked
// after clearing, which proves exactly one notification.
TEST_F(CommandDialogTest, CancelAndEscapeNotify1002AndOnlyHide) {
    make();
    dialog->show();
    dialog->cancelButton().click();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().request, CommandDialog::kCancel);
    EXPECT_FALSE(dialog->isVisible());

    // Shown again so the same dialog can be hidden a second time, this time by Escape.
    dialog->show();
    notes.clear();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].request, CommandDialog::kCancel);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CommandDialogTest, ButtonsCarryTheirIdsAndTexts) {
    make();
    // The object names "1" and "2" are the ids controls are looked up by, as control<> in
    // Controls.h does with QString::number(id).
    EXPECT_EQ(dialog->okButton().objectName(), "1");
    EXPECT_EQ(dialog->okButton().text(), "OK");
    EXPECT_EQ(dialog->cancelButton().objectName(), "2");
    EXPECT_EQ(dialog->cancelButton().text(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(dialog->resourceId(), 111);
    EXPECT_EQ(dialog->message(), 0x0402);
}

}  // namespace
}  // namespace editor::testing
