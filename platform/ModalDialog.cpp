/*
 * Runs modal dialogs through the window's runner when one is given, else through the process-wide
 * one, whose real form calls the dialog's runModal.
 */
#include "platform/ModalDialog.h"

namespace platform {

std::optional<std::string> QtDialogRunner::run(ModalDialog& dialog) { return dialog.runModal(); }

DialogRunner& globalDialogRunner() {
    static QtDialogRunner realRunner;
    return ScopedDialogRunner::current(realRunner);
}

std::optional<std::string> runDialog(ModalDialog& dialog, DialogRunner* windowRunner) {
    return (windowRunner ? *windowRunner : globalDialogRunner()).run(dialog);
}

}  // namespace platform
