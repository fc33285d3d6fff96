#include "editor/EditorApp.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "editor/MyWindow.h"
#include "editor/StderrMessageBoxes.h"
#include "platform/MessageBoxes.h"
#include "platform/SingleInstance.h"

namespace editor {

int runEditor(int& argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("Corvane ver 1.23");
        return 0;
    }
    QApplication application(argc, argv);
    // The program's icon (MYICON); absent when the windows are built into a test program.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/corvane.png")));
    // The project named on the command line (Qt's own options are gone by now), taken before
    // anything moves the current directory.
    std::optional<std::filesystem::path> projectFile;
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.size() >= 2) {
        std::error_code error;
        projectFile =
            std::filesystem::absolute(QFile::encodeName(arguments.last()).toStdString(), error);
    }
    StderrMessageBoxes stderrBoxes;
    std::optional<platform::ScopedMessageBoxes> unattended;
    if (qEnvironmentVariableIsSet(StderrMessageBoxes::kEnvironmentVariable))
        unattended.emplace(stderrBoxes);

    // Without a runtime folder the lock cannot be taken; the editor then runs unguarded
    // rather than not at all.
    const platform::SingleInstance instance("PCorvane");
    if (instance.state() == platform::SingleInstance::State::HeldByAnother) {
        platform::showMessage({"二重起動はできません", "エラー"});
        return 1;
    }

    TMyWindow window;
    window.show();
    if (projectFile) window.openProjectFile(*projectFile);
    return application.exec();
}

}  // namespace editor
