// The next-page and pause dialogs: the page list with its fallback, the enable rules, the
// unsigned time, and notifications only on OK and cancel.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor/dialogs/CommandDialogs.h"
#include "tests/editor/dialogs/Controls.h"
#include "tests/editor/dialogs/DialogFixture.h"

namespace editor::testing {
namespace {

class NextPage : public DialogTest {
protected:
    NextPage() {
        project.pages = {story::newPageEntry(100), story::newPageEntry(101)};
        // No folder is passed; the page list comes from the project's pages 100 and 101.
        dialog.attach(project, nullptr);
    }
    story::Project project;
    NextPageDialog dialog{nullptr};
};

TEST_F(NextPage, GoingBackDisablesThePagesAlsoWhenShownAgainAndOnlyOkAndCancelNotify) {
    Requests requests(dialog);
    dialog.show();
    // Showing sets nextPage to 100, the first page in the list.
    EXPECT_EQ(dialog.values.nextPage, 100);
    auto& pages = control<QComboBox>(dialog, 1003);
    pages.setCurrentIndex(1);
    control<QCheckBox>(dialog, 1002).click();
    control<QCheckBox>(dialog, 1005).click();
    EXPECT_FALSE(pages.isEnabled());
    // The picked page stays 101 although the list is now disabled, and none of the three changes
    // notified.
    EXPECT_EQ(dialog.values, (NextValues{101, 1, 1}));
    EXPECT_TRUE(requests.codes.empty());
    dialog.okButton().click();
    EXPECT_EQ(requests.codes, std::vector<std::int32_t>{CommandDialog::kOk});

    dialog.show();
    // A second show keeps the going-back box checked and the list disabled, without the box being
    // clicked again.
    EXPECT_FALSE(pages.isEnabled());
    EXPECT_TRUE(control<QCheckBox>(dialog, 1005).isChecked());
    EXPECT_EQ(pages.currentText(), "101");
    dialog.cancelButton().click();
    EXPECT_EQ(requests.codes.back(), CommandDialog::kCancel);
}

TEST_F(NextPage, APageThatNoLongerExistsOpensWithPage100) {
    // 102 is not in the list, so show falls back to 100 and leaves the list enabled.
    dialog.values.nextPage = 102;
    dialog.show();
    EXPECT_EQ(dialog.values.nextPage, 100);
    EXPECT_EQ(control<QComboBox>(dialog, 1003).currentText(), "100");
    EXPECT_TRUE(control<QComboBox>(dialog, 1003).isEnabled());
}

using PauseTime = DialogTest;

TEST_F(PauseTime, TheTimeIsReadUnsigned) {
    // Only decimal digits with optional surrounding spaces that fit in int32 are taken. A sign of
    // either kind, other characters, empty text or anything past 2147483647 reads as 0.
    const struct {
        const char* typed;
        std::int32_t time;
    } cases[] = {{"250", 250},
                 {"-5", 0},
                 {"abc", 0},
                 {"", 0},
                 {" 42 ", 42},
                 {"+7", 0},
                 {"2147483647", INT32_MAX},
                 {"2147483648", 0},
                 {"99999999999999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(pauseTimeOf(c.typed), c.time) << c.typed;
}

TEST_F(PauseTime, MinusFiveCommitsZeroAndWaitingForAClickDisablesTheTime) {
    PauseDialog dialog(nullptr);
    Requests requests(dialog);
    dialog.show();
    auto& time = control<QLineEdit>(dialog, 1004);
    time.clear();
    // Typing in the time edit raises no notification; only OK and cancel do.
    QTest::keyClicks(&time, "-5");
    EXPECT_TRUE(requests.codes.empty());
    dialog.okButton().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(requests.codes, std::vector<std::int32_t>{CommandDialog::kOk});
    EXPECT_EQ(dialog.values, (PauseValues{0, 0}));
    EXPECT_TRUE(boxes.shown().empty());

    dialog.values = {1, 100};  // a loaded "Sleep,100,1"
    dialog.show();
    EXPECT_EQ(time.text(), "100");
    // A loaded waitClick of 1 disables the time edit on show.
    EXPECT_FALSE(time.isEnabled());
    control<QCheckBox>(dialog, 1002).click();
    EXPECT_TRUE(time.isEnabled());
    // Unchecking takes effect at once: waitClick is 0 before any OK.
    EXPECT_EQ(dialog.values.waitClick, 0);

    // A loaded "Sleep,-5,0" while the edit already shows -5.
    dialog.hide();
    time.setText("-5");
    dialog.values = {0, -5};
    dialog.show();
    // The edit's text did not change, yet show still reads the loaded -5 as 0.
    EXPECT_EQ(dialog.values.time, 0);
}

}  // namespace
}  // namespace editor::testing
