// The main window's handlers of the notifications of the palette and the command dialogs, and
// the carrying out of the script editor's outcome. Each handler runs synchronously inside the
// sender's emit: the dialogs' fields are read before the script editor acts.
#include <QTimer>

#include "editor/MyWindow.h"
#include "editor/SceneView.h"
#include "editor/core/PreviewUpdate.h"
#include "editor/dialogs/CommandDialogs.h"
#include "editor/dialogs/CommandPalette.h"

namespace editor {

void TMyWindow::onPaletteNotify() {
    takeBrowserSelection();
    takeDialogValues();
    apply(script_.onPalette(palette_->request, palette_->selectedLine));
}

void TMyWindow::onDialogNotify(int index) {
    CommandDialog* dialog = commandDialogs()[static_cast<std::size_t>(index)];
    takeBrowserSelection();
    takeDialogValues();
    const EditOutcome outcome =
        script_.onDialog(kindAtPaletteIndex(index), dialog->request, palette_->selectedLine);
    apply(outcome);
    // The dialog hides itself after its OK; a refused OK shows it again with what was typed.
    if (outcome.keepDialogOpen) QTimer::singleShot(0, dialog, [dialog] { dialog->show(); });
}

void TMyWindow::apply(const EditOutcome& outcome) {
    const std::int32_t requestBefore = palette_->request;
    if (outcome.hideDialogs) hideCommandDialogs();
    if (outcome.loadedDialog >= 0) giveDialogValues(outcome.loadedDialog);
    if (outcome.paletteRequest) {
        if (*outcome.paletteRequest >= 0) {
            palette_->selectKind(*outcome.paletteRequest);
        } else {
            palette_->request = *outcome.paletteRequest;
        }
    }
    if (outcome.showDialog >= 0 && outcome.showDialog < static_cast<int>(commandDialogs().size()))
        commandDialogs()[static_cast<std::size_t>(outcome.showDialog)]->show();
    if (outcome.rebuildList) palette_->refill(*outcome.rebuildList);
    if (outcome.redrawPageMap) {
        sceneView_->setCurrentPage(data_.currentPageNumber());
        sceneView_->redraw();
    }
    if (outcome.resetPageMapScroll) sceneView_->resetScrollBars();
    if (outcome.setPictureDialog >= 0) setPicture(outcome.setPictureDialog, 0, 0);
    if (!deferPreview_) {
        updatePreview(outcome, preview_, data_, script_, operations_.projectFolder(), requestBefore,
                      mouse_.mode());
    }
    refreshMenuStates();
}

void TMyWindow::onPageMapNotify() {
    const std::int32_t action = sceneView_->action;
    const std::int32_t first =
        action == SceneView::kGoToPage ? sceneView_->currentPage() : sceneView_->pressedPage();
    apply(script_.onPageMap(action, first, sceneView_->dropPage));
}

}  // namespace editor
