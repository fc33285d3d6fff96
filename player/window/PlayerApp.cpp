#include "player/window/PlayerApp.h"

#include <optional>

#include <QApplication>
#include <QIcon>

#include "platform/MessageBoxes.h"
#include "platform/SingleInstance.h"
#include "platform/StderrMessageBoxes.h"
#include "player/window/MyWindow.h"

namespace lumetto {
namespace {

// Set: every message box goes to the standard error and is answered at once, so a run
// without a person never blocks.
constexpr const char* kMessagesToStderr = "LUMETTO_MESSAGES_TO_STDERR";

}  // namespace

int runPlayer(int& argc, char** argv) {
    // SDL, started for the audio, would otherwise take over SIGINT and SIGTERM and turn them
    // into quit events that nobody reads: the player could then not be ended by a signal.
    qputenv("SDL_NO_SIGNAL_HANDLERS", "1");
    QApplication application(argc, argv);
    // The program's icon (MYICON); absent when the window is built into a test program.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/lumetto.png")));
    platform::StderrMessageBoxes stderrBoxes;
    std::optional<platform::ScopedMessageBoxes> unattended;
    if (qEnvironmentVariableIsSet(kMessagesToStderr)) unattended.emplace(stderrBoxes);

    // Without a runtime folder the lock cannot be taken; the player then runs unguarded
    // rather than not at all.
    const platform::SingleInstance instance("PLumetto");
    if (instance.state() == platform::SingleInstance::State::HeldByAnother) {
        platform::showMessage({"二重起動はできません", "エラー"});
        return 1;
    }

    TMyWindow window;
    window.show();
    return application.exec();
}

}  // namespace lumetto
