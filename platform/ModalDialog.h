#pragma once

#include <optional>
#include <string>

#include "platform/GlobalSeam.h"

namespace platform {

/// A modal dialog that ends with a chosen text (OK) or with nothing (cancel):
/// the player's save-slot list, the editor's file and name dialogs.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    /// A short fixed name that tells the dialog apart in tests, e.g. "slots".
    virtual std::string dialogName() const = 0;
    /// Shows the dialog and waits; returns the chosen text, or nothing when cancelled.
    virtual std::optional<std::string> runModal() = 0;
};

/// Runs modal dialogs. Programs run every modal dialog through runDialog, so tests can
/// answer dialogs without a person.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    /// Returns the dialog's answer: the chosen text, or nothing when cancelled.
    virtual std::optional<std::string> run(ModalDialog& dialog) = 0;
};

/// The real runner: shows the dialog.
class QtDialogRunner final : public DialogRunner {
public:
    std::optional<std::string> run(ModalDialog& dialog) override;
};

/// The process-wide runner: a QtDialogRunner unless a ScopedDialogRunner replaced it.
DialogRunner& globalDialogRunner();

/// Replaces the process-wide runner while it lives; the previous one comes back after.
using ScopedDialogRunner = ScopedSeam<DialogRunner>;

/// Runs the dialog through the window's own runner when it has one, else the global one.
std::optional<std::string> runDialog(ModalDialog& dialog, DialogRunner* windowRunner = nullptr);

}  // namespace platform
