#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "editor/ToolWindow.h"
#include "editor/core/ImageBrowser.h"

class QScrollBar;

namespace editor {

// The image browser "絵": the pictures of the project's img folder (of the current
// directory) as 100 x 100 thumbnails in a grid of 120 x 120 cells with their names below,
// scrolled by a vertical bar. The logic is `ImageBrowser`'s; thumbnails are made on worker
// threads and the window repaints as they arrive.
class ImgView final : public ToolWindow {
    Q_OBJECT

public:
    // Made at (0, 50) to (200, 400) on the screen; scans the folder. Not shown yet.
    ImgView();

    // Reads the folder again (a right click, and the main window when it takes over a
    // project's settings): the selected name becomes the first picture's, the scroll range
    // is reset and the window repaints.
    void rescan();

    int fileCount() const { return browser_.fileCount(); }
    // The listed names as the file system gives them, in order.
    std::vector<std::string> fileNames() const;
    // The selected picture's name in CP932, as the picture commands take it.
    const std::string& selectedName() const { return browser_.selectedName(); }
    const ImageBrowser& browser() const { return browser_; }
    QScrollBar& scrollBar() const { return *scrollBar_; }
    // The part of the window the grid uses (the window less its scroll bar).
    int clientWidth() const;

signals:
    // After every left click, hit or not (WM_USER + 100); the main window then reads
    // selectedName().
    void notify();
    // Thumbnails arrived (or failed) and were painted; for tests that wait for them.
    void thumbnailsUpdated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onThumbnailsArrived();
    void onScrollAction(int action);
    void syncScrollBar();

    // Declared before the browser, so it outlives the browser's worker threads, which are
    // joined when the browser dies and may still set it until then.
    std::atomic<bool> repaintQueued_{false};
    ImageBrowser browser_;
    QScrollBar* scrollBar_ = nullptr;
};

}  // namespace editor
