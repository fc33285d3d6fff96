#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModalDialog.h"

namespace platform {

/// Answers modal dialogs without a person, in order, from prepared steps. A step may
/// look at the dialog first (e.g. read the entries of its list) before it answers.
/// A dialog with no step left is cancelled and counted.
class ScriptedDialogRunner final : public DialogRunner {
public:
    using Step = std::function<std::optional<std::string>(ModalDialog&)>;

    /// Queues OK with the given chosen text.
    void answer(std::string chosen);
    /// Queues cancel.
    void cancel();
    /// Queues a step that inspects the dialog and returns its answer.
    void answerWith(Step step);

    std::optional<std::string> run(ModalDialog& dialog) override;

    /// The names of the dialogs run so far, oldest first.
    const std::vector<std::string>& dialogsRun() const { return dialogsRun_; }
    /// The number of dialogs that found no prepared step.
    int unanswered() const { return unanswered_; }
    /// The number of prepared steps not used yet.
    std::size_t pending() const { return steps_.size(); }

private:
    std::deque<Step> steps_;
    std::vector<std::string> dialogsRun_;
    int unanswered_ = 0;
};

}  // namespace platform
