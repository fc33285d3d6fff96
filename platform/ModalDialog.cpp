#include "platform/ModalDialog.h"

namespace platform {
namespace {

DialogRunner* replacedRunner = nullptr;

}  // namespace

std::optional<std::string> QtDialogRunner::run(ModalDialog& dialog) { return dialog.runModal(); }

DialogRunner& globalDialogRunner() {
    static QtDialogRunner realRunner;
    return replacedRunner ? *replacedRunner : realRunner;
}

ScopedDialogRunner::ScopedDialogRunner(DialogRunner& replacement) : previous_(replacedRunner) {
    replacedRunner = &replacement;
}

ScopedDialogRunner::~ScopedDialogRunner() { replacedRunner = previous_; }

std::optional<std::string> runDialog(ModalDialog& dialog, DialogRunner* windowRunner) {
    return (windowRunner ? *windowRunner : globalDialogRunner()).run(dialog);
}

}  // namespace platform
