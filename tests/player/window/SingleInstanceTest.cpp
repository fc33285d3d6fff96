// Two real player processes sharing one runtime folder: the second one says so and ends,
// the first one keeps running.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/GameFolder.h"

namespace {

// Launches the player headless: offscreen Qt, dummy SDL audio, the given folder as XDG_RUNTIME_DIR
// so that two players can share it, and messages sent to stderr. The caller owns the returned
// process, which is started but not waited for.
QProcess* startPlayer(const QString& gameFolder, const QString& runtimeFolder) {
    auto* player = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    environment.insert("LUMETTO_MESSAGES_TO_STDERR", "1");
    player->setProcessEnvironment(environment);
    player->setWorkingDirectory(gameFolder);
    player->start(QStringLiteral(LUMETTO_PROGRAM), {});
    return player;
}

TEST(SingleInstance, SecondPlayerShowsTheMessageAndEndsWhileTheFirstRuns) {
    const test_support::GameFolder game;
    game.writeProject({});
    const QString gamePath = QString::fromStdString(game.path().string());
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // The runtime folder is restricted to its owner before either player uses it.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    std::unique_ptr<QProcess> first(startPlayer(gamePath, runtime.path()));
    ASSERT_TRUE(first->waitForStarted(5000));
    const QString lock = runtime.filePath("PLumetto");
    // Polls at most 100 times at 50 ms each, so about 5 seconds, for the file the first player
    // leaves in the runtime folder. waitForFinished acts as the pause and returns early if the
    // player ends.
    for (int i = 0; i < 100 && !QFile::exists(lock); ++i) first->waitForFinished(50);
    // If the file never appears, the first player's stderr is printed to show why.
    ASSERT_TRUE(QFile::exists(lock)) << first->readAllStandardError().toStdString();

    std::unique_ptr<QProcess> second(startPlayer(gamePath, runtime.path()));
    // The second player must end by itself within ten seconds, with a nonzero exit code and the
    // message on stderr.
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_NE(second->exitCode(), 0);
    EXPECT_NE(second->readAllStandardError().toStdString().find("エラー: 二重起動はできません"),
              std::string::npos);

    EXPECT_EQ(first->state(), QProcess::Running);
    // The first player is stopped gently, killed if that takes over five seconds, and then waited
    // for again before its QProcess is deleted.
    first->terminate();
    if (!first->waitForFinished(5000)) first->kill();
    first->waitForFinished(5000);
}

}  // namespace
