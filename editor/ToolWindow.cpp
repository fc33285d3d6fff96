#include "editor/ToolWindow.h"

#include <QCloseEvent>

#include "editor/core/ProjectOperations.h"
#include "platform/MessageBoxes.h"

namespace editor {

ToolWindow::ToolWindow(const QString& title, const QRect& frame) : QWidget(nullptr, Qt::Window) {
    setWindowTitle(title);
    // The editor ends when its main window closes, whatever tool windows are still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(frame.topLeft());
    resize(frame.size());
}

void ToolWindow::closeWithEditor() {
    editorEnding_ = true;
    close();
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    if (editorEnding_) {
        event->accept();
        return;
    }
    event->ignore();
    platform::showMessage({"このウィンドウは閉じないで下さい。", std::string(kEditorCaption)});
}

}  // namespace editor
