/*
 * Runs the holder program, whose path comes from the SINGLE_INSTANCE_HOLDER macro, as child
 * processes with XDG_RUNTIME_DIR pointed at a fresh temporary directory, and reads the first line
 * each one prints to learn whether it got the lock. The process tests check three things: a second
 * holder of the same name is refused while the first runs, and other names get their own lock; the
 * lock is free again once the first exits; a lock file left by a killed holder is taken over. A
 * last test, run in this process, checks that the lock lasts exactly as long as the SingleInstance
 * object.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "platform/SingleInstance.h"

namespace platform {
namespace {

// Function-local statics build one QCoreApplication on the first call and keep it until the
// program ends; argc and argv are static too because Qt requires them to stay valid for the
// application's whole lifetime.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "platform_single_instance_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs holder processes that share one runtime directory of the test's own.
class SingleInstanceProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        // isValid() is false when the temporary directory could not be created, and then no holder
        // would have a runtime directory of its own.
        ASSERT_TRUE(runtimeDirectory_.isValid());
    }

    // Starts a holder and returns it once it said whether it got the lock.
    std::unique_ptr<QProcess> start(const char* name, QString* said) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeDirectory_.path());
        process->setProcessEnvironment(environment);
        process->start(SINGLE_INSTANCE_HOLDER, {name});
        // If the holder does not start within 5 s, *said is left untouched and the caller's
        // comparison fails.
        if (!process->waitForStarted(5000)) return process;
        // Waits until a whole line can be read or a 5 s wait passes with no data; if the holder
        // exits without printing, readLine gives nothing and *said becomes empty.
        while (!process->canReadLine() && process->waitForReadyRead(5000)) {
        }
        *said = QString::fromUtf8(process->readLine()).trimmed();
        return process;
    }

    QString attempt(const char* name = "PLumetto") {
        QString said;
        auto process = start(name, &said);
        // Closing the holder's standard input ends its read loop, so a holder that acquired the
        // lock exits and releases it; a refused holder has already exited.
        process->closeWriteChannel();
        process->waitForFinished(5000);
        return said;
    }

    QTemporaryDir runtimeDirectory_;
};

TEST_F(SingleInstanceProcesses, SecondIsRefusedWhileTheFirstRunsAndAdmittedAfterItEnds) {
    QString said;
    auto first = start("PLumetto", &said);
    ASSERT_EQ(said, "acquired");
    // The lock file takes the name given to the holder and sits directly in XDG_RUNTIME_DIR.
    EXPECT_TRUE(QFile::exists(runtimeDirectory_.filePath("PLumetto")));
    EXPECT_EQ(attempt(), "refused");
    EXPECT_EQ(attempt("PCorvane"), "acquired") << "each program has its own lock";

    first->closeWriteChannel();
    ASSERT_TRUE(first->waitForFinished(5000));
    EXPECT_EQ(attempt(), "acquired");
}

TEST_F(SingleInstanceProcesses, LockOfAKilledHolderIsStaleAndTakenOver) {
    QString said;
    auto first = start("PLumetto", &said);
    ASSERT_EQ(said, "acquired");
    first->kill();  // SIGKILL: the holder cannot remove its lock file
    ASSERT_TRUE(first->waitForFinished(5000));
    // The file still exists, so the following "acquired" shows that a stale lock is recognised
    // rather than that no file was there.
    ASSERT_TRUE(QFile::exists(runtimeDirectory_.filePath("PLumetto")));
    EXPECT_EQ(attempt(), "acquired");
}

TEST(SingleInstance, LockLivesAsLongAsTheObject) {
    application();
    QTemporaryDir runtimeDirectory;
    // The in-process SingleInstance reads this variable, as the lockFilePath expectation below
    // shows.
    qputenv("XDG_RUNTIME_DIR", runtimeDirectory.path().toUtf8());
    {
        SingleInstance instance("PCorvane");
        EXPECT_EQ(instance.state(), SingleInstance::State::Acquired);
        EXPECT_EQ(instance.lockFilePath(),
                  std::filesystem::path(runtimeDirectory.filePath("PCorvane").toStdString()));
        // A second object in the same process is refused as well, not only another process.
        EXPECT_EQ(SingleInstance("PCorvane").state(), SingleInstance::State::HeldByAnother);
    }
    // Destroying the object at the end of the block removes its lock file.
    EXPECT_FALSE(QFile::exists(runtimeDirectory.filePath("PCorvane")));
    EXPECT_EQ(SingleInstance("PCorvane").state(), SingleInstance::State::Acquired);
}

}  // namespace
}  // namespace platform
