// The main window's handlers of the notifications of the palette and the command dialogs.
// Each runs synchronously inside the sender's emit and reads the sender's public fields.
#include "editor/MyWindow.h"

#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"
#include "story/CommandKind.h"

namespace editor {

void TMyWindow::onPaletteNotify() {
    std::int32_t kind = palette_->request;
    const std::int32_t line = palette_->selectedLine;
    const bool realLine = line >= 0 && line + 1 < static_cast<std::int32_t>(data_.lines.size());
    if (kind == CommandPalette::kEditLine) {
        if (!realLine) return;
        const int index =
            paletteIndexOf(story::commandKindOf(data_.lines[static_cast<std::size_t>(line)]));
        if (index >= 0) {
            kind = index;
            palette_->selectKind(kind);
        }
    }
    hideCommandDialogs();
    if (kind >= 0 && kind < static_cast<std::int32_t>(commandDialogs().size()))
        commandDialogs()[static_cast<std::size_t>(kind)]->show();
}

void TMyWindow::dropPendingEdit(const CommandDialog& dialog) {
    if (dialog.request == CommandDialog::kCancel) palette_->request = CommandPalette::kNoRequest;
}

void TMyWindow::onBackgroundNotify() { dropPendingEdit(*background_); }

void TMyWindow::onOverlayNotify() { dropPendingEdit(*overlay_); }

void TMyWindow::onTextNotify() { dropPendingEdit(*text_); }

void TMyWindow::onNextPageNotify() { dropPendingEdit(*nextPage_); }

// Cancelling the music and sound dialogs leaves the palette's request as it is.
void TMyWindow::onMusicNotify() {}

void TMyWindow::onSoundNotify() {}

void TMyWindow::onChoiceNotify() { dropPendingEdit(*choice_); }

void TMyWindow::onVariableNotify() { dropPendingEdit(*variable_); }

void TMyWindow::onBranchNotify() { dropPendingEdit(*branch_); }

void TMyWindow::onPauseNotify() { dropPendingEdit(*pause_); }

}  // namespace editor
