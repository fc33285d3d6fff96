/*
 * Each queued step is a callable that gets the dialog and returns its answer. run records the
 * dialog's name, then takes and calls the oldest step, or cancels and counts the dialog when no
 * step is left.
 */
#include "platform/testing/ScriptedDialogRunner.h"

#include <utility>

namespace platform {

void ScriptedDialogRunner::answer(std::string chosen) {
    steps_.push_back([chosen = std::move(chosen)](ModalDialog&) { return std::optional(chosen); });
}

void ScriptedDialogRunner::cancel() {
    steps_.push_back([](ModalDialog&) { return std::optional<std::string>(); });
}

void ScriptedDialogRunner::answerWith(Step step) { steps_.push_back(std::move(step)); }

std::optional<std::string> ScriptedDialogRunner::run(ModalDialog& dialog) {
    // The name is recorded before the queue is checked, so dialogs that find no step are listed
    // too.
    dialogsRun_.push_back(dialog.dialogName());
    if (steps_.empty()) {
        ++unanswered_;
        return std::nullopt;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step(dialog);
}

}  // namespace platform
