// The real Corvane program: one running editor per user, the version option, and a project
// file named on the command line. Each run has a runtime folder of its own.
#include <csignal>
#include <memory>
#include <string>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own start folder and its own runtime folder. The runtime folder is made
// owner-only because an XDG runtime directory is expected to be accessible only by its owner.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The process is started but not waited for. The offscreen platform needs no display, and with
    // CORVANE_MESSAGES_TO_STDERR set, message boxes reach stderr, where the tests read them.
    std::unique_ptr<QProcess> startEditor(const QStringList& arguments = {}) {
        auto editor = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("CORVANE_MESSAGES_TO_STDERR", "1");
        editor->setProcessEnvironment(environment);
        editor->setWorkingDirectory(start.path());
        editor->start(QStringLiteral(CORVANE_PROGRAM), arguments);
        return editor;
    }

    // Waits until the editor holds its lock, i.e. runs.
    bool waitForLock(QProcess& editor) {
        // The poll runs up to 200 times 50 ms, 10 s in all. If the editor has already exited,
        // waitForFinished returns at once, so the loop ends quickly and reports no lock.
        const QString lock = runtime.filePath("PCorvane");
        for (int i = 0; i < 200 && !QFile::exists(lock); ++i) editor.waitForFinished(50);
        return QFile::exists(lock);
    }

    static void end(QProcess& editor) {
        // SIGTERM comes first. SIGKILL follows only if the editor is still running after 5 s, and
        // the last wait collects the ended process.
        editor.terminate();
        if (!editor.waitForFinished(5000)) editor.kill();
        editor.waitForFinished(5000);
    }

    QTemporaryDir start;
    QTemporaryDir runtime;
};

TEST_F(ProgramTest, ASecondEditorSaysSoAndEndsWhileTheFirstRuns) {
    std::unique_ptr<QProcess> first = startEditor();
    ASSERT_TRUE(waitForLock(*first)) << first->readAllStandardError().toStdString();

    std::unique_ptr<QProcess> second = startEditor();
    ASSERT_TRUE(second->waitForFinished(10000));
    // The second editor ends with a non-zero exit code and prints a message, while the first keeps
    // running.
    EXPECT_NE(second->exitCode(), 0);
    EXPECT_NE(second->readAllStandardError().toStdString().find("エラー: 二重起動はできません"),
              std::string::npos);
    EXPECT_EQ(first->state(), QProcess::Running);
    end(*first);

    std::unique_ptr<QProcess> third = startEditor();
    // Still running after 1.5 s means the third start was not refused.
    EXPECT_FALSE(third->waitForFinished(1500)) << "a new start after the first one ended runs";
    end(*third);
}

TEST_F(ProgramTest, TheLockOfACrashedEditorIsTakenOver) {
    std::unique_ptr<QProcess> crashed = startEditor();
    ASSERT_TRUE(waitForLock(*crashed));
    ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
    crashed->waitForFinished(5000);
    ASSERT_TRUE(QFile::exists(runtime.filePath("PCorvane"))) << "the crash left its lock";

    std::unique_ptr<QProcess> next = startEditor();
    EXPECT_FALSE(next->waitForFinished(1500)) << next->readAllStandardError().toStdString();
    end(*next);
}

TEST_F(ProgramTest, VersionOptionPrintsTheVersionWithoutAWindow) {
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables and no platform set, a window could not be opened, so a zero exit
    // code and the printed version show that --version ends before any window is made.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(CORVANE_PROGRAM), {QStringLiteral("--version")});
    ASSERT_TRUE(editor.waitForFinished(10000));
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_EQ(editor.readAllStandardOutput().toStdString(), "Corvane ver 1.23\n");
}

TEST_F(ProgramTest, AProjectFileOnTheCommandLineIsOpenedAsOpenWould) {
    // A project cut after its header: the reader repairs it and says what it did.
    QFile file(start.filePath("story/story.qsf"));
    ASSERT_TRUE(QDir(start.path()).mkpath("story"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the name, the width, the height and a 0 are written; everything after them is missing
    // and gets repaired.
    file.write("story\r\n320\r\n240\r\n0\r\n");
    file.close();

    std::unique_ptr<QProcess> editor = startEditor({QStringLiteral("story/story.qsf")});
    ASSERT_TRUE(waitForLock(*editor));
    const std::string last = "Corvane: 古いバージョンのファイルです。初期化します。\n";
    std::string errors;
    // stderr is collected for up to 100 waits of 100 ms, until the last expected message arrives.
    for (int i = 0; i < 100 && errors.find(last) == std::string::npos; ++i) {
        editor->waitForReadyRead(100);
        errors += editor->readAllStandardError().toStdString();
    }
    end(*editor);
    const std::size_t variables =
        errors.find("Corvane: 変数にエラーが見つかりました。初期化します。");
    EXPECT_NE(variables, std::string::npos) << errors;
    // The variables message must come before the old-version message.
    EXPECT_LT(variables, errors.find(last)) << errors;
}

}  // namespace
