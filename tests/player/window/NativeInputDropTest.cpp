// Clicks given through a real X server while the player is blocked are dropped: the player
// runs under Xvfb, xdotool clicks during a blocking pause, and the player's trace lines
// count the clicks it handled. Skipped where Xvfb or xdotool is missing.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "tests/support/GameFolder.h"

namespace {

class Program {
public:
    Program(const QString& name, const QStringList& arguments,
            const QProcessEnvironment& environment, const QString& folder = {}) {
        process_.setProcessEnvironment(environment);
        if (!folder.isEmpty()) process_.setWorkingDirectory(folder);
        process_.start(QStandardPaths::findExecutable(name).isEmpty()
                           ? name
                           : QStandardPaths::findExecutable(name),
                       arguments);
    }
    ~Program() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
        process_.waitForFinished(3000);
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// Reads the standard error of the player as it comes, for up to `milliseconds`, until it
// holds `count` lines with `text`.
int waitForLines(QProcess& player, QByteArray& seen, const QByteArray& text, int count,
                 int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 50) {
        player.waitForReadyRead(50);
        seen += player.readAllStandardError();
        if (seen.count(text) >= count) break;
    }
    return int(seen.count(text));
}

void click(const QProcessEnvironment& environment) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStandardPaths::findExecutable("xdotool"),
                  {"mousemove", "150", "150", "click", "1"});
    xdotool.waitForFinished(5000);
}

TEST(NativeInput, ClicksDuringABlockingPauseAreDroppedAndLaterOnesCount) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const test_support::GameFolder game;
    game.writeProject({"game", 200, 150, 2, 1});
    game.writePage(100, {"Sleep,1500,2", "Next,101,0"});
    game.writePage(101, {"Next,100,0"});
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    // Xvfb picks a free display and writes its number to the given descriptor (1: stdout).
    Program server("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                   environment);
    ASSERT_TRUE(server.process().waitForReadyRead(10000)) << "Xvfb did not start";
    const QString display =
        ":" + QString::fromLatin1(server.process().readAllStandardOutput()).trimmed();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("LUMETTO_TRACE", "1");
    environment.insert("LUMETTO_MESSAGES_TO_STDERR", "1");

    Program player(QStringLiteral(LUMETTO_PROGRAM), {}, environment,
                   QString::fromStdString(game.path().string()));
    QByteArray seen;
    ASSERT_EQ(waitForLines(player.process(), seen, "first paint", 1, 10000), 1)
        << seen.toStdString();

    click(environment);  // the title gives way to page 100, which blocks for 1.5 s
    QThread::msleep(400);
    click(environment);
    click(environment);
    EXPECT_EQ(waitForLines(player.process(), seen, "click ", 1, 5000), 1);
    QThread::msleep(500);
    EXPECT_EQ(waitForLines(player.process(), seen, "click ", 2, 200), 1)
        << "a click given during the block was handled";

    click(environment);  // after the block: goes to page 101
    EXPECT_EQ(waitForLines(player.process(), seen, "click ", 2, 5000), 2) << seen.toStdString();
}

}  // namespace
