// The preview's input: the image browser's pick and the left button on the preview, which
// places pictures, draws a new box and moves the selected line's box.
#include <QScopedValueRollback>

#include "editor/ImgView.h"
#include "editor/MyWindow.h"
#include "editor/PreviewPane.h"
#include "editor/dialogs/CommandPalette.h"

namespace editor {

namespace {
constexpr std::int32_t kFrameThickness = 2;
}  // namespace

PreviewView TMyWindow::previewState() const {
    return {palette_->request, mouse_.mode(), script_.previewAlpha(), script_.previewKey()};
}

void TMyWindow::takeBrowserSelection() {
    if (imgView_->selectedName() == browserName_) return;
    browserName_ = imgView_->selectedName();
    script_.setPictureName(browserName_);
}

void TMyWindow::onPicturePicked() {
    browserName_ = imgView_->selectedName();
    script_.setPictureName(browserName_);
    takeDialogValues();
    apply(script_.onPicturePicked(palette_->request, imgView_->fileCount()));
}

void TMyWindow::onPreviewPressed(QPoint at) {
    mouse_.press(data_, palette_->selectedLine, at.x(), at.y());
}

void TMyWindow::onPreviewMoved(QPoint at) {
    applyMouse(mouse_.move(data_, palette_->request, palette_->selectedLine, at.x(), at.y()));
}

void TMyWindow::onPreviewReleased() { applyMouse(mouse_.release()); }

// The dialog's edits notify as they take the new values (up to four of them per move); the
// preview is redrawn once after them, and the frame over it last so it shows during the drag.
void TMyWindow::applyMouse(const MouseOutcome& outcome) {
    const bool dialogCalled = outcome.call != MouseOutcome::Call::None;
    if (dialogCalled) {
        const QScopedValueRollback defer(deferPreview_, true);
        if (outcome.call == MouseOutcome::Call::SetPicture) {
            setPicture(outcome.dialog, outcome.x, outcome.y);
        } else {
            setBox(outcome.dialog, outcome.x, outcome.y, outcome.w, outcome.h);
        }
    }
    if (outcome.redrawPreview || dialogCalled) preview_.RedrawPreview(data_, previewState());
    if (outcome.drawFrame) {
        DrawBoxFrame(pane_->canvas(), outcome.x, outcome.y, outcome.w, outcome.h, kFrameThickness,
                     outcome.frameColour);
    }
}

}  // namespace editor
