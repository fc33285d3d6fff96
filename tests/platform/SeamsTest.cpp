/*
 * Exercises the seams through which messages and modal dialogs are shown. The scripted message
 * boxes record each message and answer questions from a queue, and the scripted dialog runner
 * answers dialogs from queued steps. Scoped objects install either one for a block, nesting as the
 * blocks do, while a window's own boxes or runner take precedence over both. The Qt message-box
 * tests show real boxes and use a zero-delay timer to inspect and click them from inside the box's
 * own event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/MessageBoxes.h"
#include "platform/ModalDialog.h"
#include "platform/testing/ScriptedDialogRunner.h"
#include "platform/testing/ScriptedMessageBoxes.h"

// fontconfig, which Qt loads to lay out the message boxes, keeps its caches to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace platform {
namespace {

// Function-local statics create one QApplication per process on first call; argc and argv are
// static as well because QApplication keeps referring to them.
QApplication& application() {
    static int argc = 1;
    static char name[] = "platform_seams_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

const Message kQuit{"終了しますか？", "確認", MessageButtons::YesNo, MessageIcon::Question};
// Gives only text and caption, so the defaults apply; the Qt test expects them to mean an OK
// button and an information icon.
const Message kMissing{"QSFファイルが見つかりません", "game"};

TEST(ScriptedMessageBoxes, RecordsEveryMessageAndAnswersQuestionsInOrder) {
    ScriptedMessageBoxes boxes;
    boxes.prepare(MessageAnswer::Yes);
    boxes.prepare(MessageAnswer::No);
    // An OK-only message answers Ok without taking a queued answer.
    EXPECT_EQ(boxes.show(kMissing), MessageAnswer::Ok);
    EXPECT_EQ(boxes.show(kQuit), MessageAnswer::Yes);
    EXPECT_EQ(boxes.show(kQuit), MessageAnswer::No);
    // The queue is empty by now, so the answer is No and the miss is counted in unanswered().
    EXPECT_EQ(boxes.show(kQuit), MessageAnswer::No);
    EXPECT_EQ(boxes.unanswered(), 1);
    EXPECT_EQ(boxes.pending(), 0u);
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[0].caption, "game");
    EXPECT_EQ(boxes.shown()[1].caption, "確認");
    EXPECT_EQ(boxes.texts()[0], "QSFファイルが見つかりません");
}

TEST(MessageSeam, WindowBoxesWinOverGlobalOnesAndScopesNest) {
    ScriptedMessageBoxes outer, inner, window;
    {
        ScopedMessageBoxes useOuter(outer);
        showMessage({"a", "c"});
        {
            ScopedMessageBoxes useInner(inner);
            showMessage({"b", "c"});
            // A box passed explicitly wins over the innermost scoped one.
            showMessage({"w", "c"}, &window);
        }
        // Once the inner scope has ended, the outer boxes are in use again.
        showMessage({"d", "c"});
    }
    EXPECT_EQ(outer.texts(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(inner.texts(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(window.texts(), (std::vector<std::string>{"w"}));
}

// Clicks the button of the box that the next exec() shows, after checking what it shows.
void answerNextBox(QMessageBox::StandardButton button, QString* text, QString* title,
                   QMessageBox::Icon* icon) {
    // A zero-delay timer fires once the box's exec() spins its event loop, so the box is the
    // active modal widget by then. The pointers are copied into the lambda, and the caller's
    // variables must outlive the call to show().
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *text = box->text();
        *title = box->windowTitle();
        *icon = box->icon();
        if (QAbstractButton* chosen = box->button(button)) {
            chosen->click();
        } else {
            // Used when the box lacks the requested button, as in the OK box asked for Yes.
            box->reject();
        }
    });
}

TEST(QtMessageBoxes, ShowsUtf8TextCaptionAndIconAndReturnsTheClickedButton) {
    application();
    struct Case {
        Message message;
        QMessageBox::StandardButton click;
        MessageAnswer expected;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {kQuit, QMessageBox::Yes, MessageAnswer::Yes, QMessageBox::Question},
        {kQuit, QMessageBox::No, MessageAnswer::No, QMessageBox::Question},
        {kMissing, QMessageBox::Ok, MessageAnswer::Ok, QMessageBox::Information},
        {{"二重起動はできません", "エラー", MessageButtons::Ok, MessageIcon::Warning},
         QMessageBox::Ok,
         MessageAnswer::Ok,
         QMessageBox::Warning},
        // An OK box has no Yes button: the helper then closes it, which still means OK.
        {kMissing, QMessageBox::Yes, MessageAnswer::Ok, QMessageBox::Information},
    };
    QtMessageBoxes boxes;
    for (const Case& c : cases) {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        answerNextBox(c.click, &text, &title, &icon);
        // Blocks in the box's exec() until the timer set up above clicks or closes it.
        EXPECT_EQ(boxes.show(c.message), c.expected) << c.message.text;
        EXPECT_EQ(text.toStdString(), c.message.text);
        EXPECT_EQ(title.toStdString(), c.message.caption);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST(QtMessageBoxes, ClosingAQuestionWithoutAButtonMeansNo) {
    application();
    QTimer::singleShot(0, [] {
        // close() picks no button, and for a yes/no question that must mean No.
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    EXPECT_EQ(QtMessageBoxes().show(kQuit), MessageAnswer::No);
}

// A dialog as the programs write them; its list is what a scripted step can inspect.
class ListDialog final : public ModalDialog {
public:
    std::string dialogName() const override { return "slots"; }
    std::optional<std::string> runModal() override {
        // Counts the times the dialog really reached a person; a scripted runner must leave this
        // at zero.
        ++shownToAPerson;
        return std::nullopt;
    }
    std::vector<std::string> entries{"game000.sav", "新規作成"};
    int shownToAPerson = 0;
};

TEST(DialogSeam, ScriptedStepsAnswerInOrderAndCanInspectTheDialog) {
    ScriptedDialogRunner runner;
    ScopedDialogRunner useRunner(runner);
    runner.answer("game000.sav");
    runner.cancel();
    // The step receives the dialog being run and answers with its last entry.
    runner.answerWith([](ModalDialog& dialog) {
        return std::optional(static_cast<ListDialog&>(dialog).entries.back());
    });
    ListDialog dialog;
    EXPECT_EQ(runDialog(dialog), std::optional<std::string>("game000.sav"));
    EXPECT_EQ(runDialog(dialog), std::nullopt);
    EXPECT_EQ(runDialog(dialog), std::optional<std::string>("新規作成"));
    // The fourth run finds no step left, answers nothing and is counted as unanswered.
    EXPECT_EQ(runDialog(dialog), std::nullopt);
    EXPECT_EQ(runner.unanswered(), 1);
    // Every run is recorded by dialogName, the unanswered one included.
    EXPECT_EQ(runner.dialogsRun(), (std::vector<std::string>(4, "slots")));
    EXPECT_EQ(dialog.shownToAPerson, 0);
}

TEST(DialogSeam, WindowRunnerWinsAndTheRealRunnerComesBackAfterTheScope) {
    ScriptedDialogRunner global, window;
    ListDialog dialog;
    {
        ScopedDialogRunner useGlobal(global);
        window.answer("x");
        // The window's runner takes the call, and the scoped global one sees none.
        EXPECT_EQ(runDialog(dialog, &window), std::optional<std::string>("x"));
        EXPECT_TRUE(global.dialogsRun().empty());
    }
    // With no scripted runner installed, runDialog reaches the dialog's own runModal, which the
    // count of 1 shows.
    runDialog(dialog);
    EXPECT_EQ(dialog.shownToAPerson, 1);
    EXPECT_TRUE(global.dialogsRun().empty());
}

}  // namespace
}  // namespace platform
