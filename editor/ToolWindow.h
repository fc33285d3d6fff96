#pragma once

#include <QWidget>

namespace editor {

// A tool window of the editor (the image browser, the page map): a top-level window of its
// own that the user cannot close. Closing it by the title bar or Alt+F4 only shows
// "このウィンドウは閉じないで下さい。"; it closes with the main window, through closeWithEditor.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    // Closes the window for good when the editor ends.
    void closeWithEditor();

protected:
    // A window titled `title` whose outer frame is `frame` on the screen.
    ToolWindow(const QString& title, const QRect& frame);

    void closeEvent(QCloseEvent* event) override;

private:
    bool editorEnding_ = false;
};

}  // namespace editor
