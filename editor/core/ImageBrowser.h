#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/BrowserGeometry.h"
#include "editor/core/PictureFolder.h"
#include "editor/core/ProjectOperations.h"
#include "editor/core/Thumbnails.h"

namespace editor {

// The image browser's logic: the listed pictures of the picture folder, their thumbnails
// (made on worker threads), the grid and the selection. The window gives it its client
// size, clicks and scroll codes, paints from it, and turns the thread-safe notification
// into a repaint on its own thread.
class ImageBrowser {
public:
    // The name selected while the folder holds no usable picture.
    static constexpr const char* kNoFile = "NoFile";
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr std::uint32_t kHighlight = 0xFF0000FFu;  // blue, COLORREF 0xFF0000
    static constexpr std::uint32_t kNameColour = 0xFF000000u;
    static constexpr std::uint32_t kSelectedNameColour = 0xFFFFFFFFu;

    // `folder` is the picture folder (the project's "img", relative to the current folder
    // when the scan runs). `messages` shows the messages, always on the caller's thread.
    explicit ImageBrowser(std::filesystem::path folder = "img", MessageBoxSink messages = {},
                          int threads = 2);

    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // Called on a worker thread whenever a thumbnail is ready or a picture failed.
    void setThumbnailNotify(ThumbnailMaker::Notify notify);

    // Release everything, list the folder again, start the thumbnails, reset the scroll
    // range. The selected name becomes the first usable name (or "NoFile"); the selected
    // index is kept.
    void rescan();
    // Shows each picture failure's message once (call on the window's thread).
    void showNewFailures();

    // A left click: selects the file whose thumbnail holds the point strictly inside it.
    // A file whose name has no CP932 form is refused with a message and not selected.
    // Returns the file hit (or -1). The window notifies the main window after every click.
    std::int32_t click(std::int32_t px, std::int32_t py);
    void resize(std::int32_t clientWidth, std::int32_t clientHeight);
    // Returns whether the first row changed.
    bool scroll(std::int32_t code, std::int32_t thumbPosition = 0);

    // Paints the grid's pixels (white, the highlight, the thumbnails; white cells where no
    // thumbnail is ready) into a 32-bit 0xFFRRGGBB buffer of the client size. The names go
    // on top with the window's font, at each visible cell's name position.
    void paint(std::uint32_t* pixels, std::int32_t width, std::int32_t height,
               std::int32_t pixelsPerRow) const;

    std::int32_t fileCount() const { return static_cast<std::int32_t>(pictures_.size()); }
    const ListedPicture& picture(std::int32_t index) const {
        return pictures_.at(static_cast<std::size_t>(index));
    }
    // CP932 bytes, the name the picture command takes.
    const std::string& selectedName() const { return selectedName_; }
    std::int32_t selectedIndex() const { return selectedIndex_; }
    const BrowserGeometry& geometry() const { return geometry_; }
    std::shared_ptr<const Thumbnail> thumbnail(std::int32_t index) const {
        return maker_.thumbnail(index);
    }
    bool thumbnailsFinished() const { return maker_.finished(); }
    void waitForThumbnails() const { maker_.waitUntilFinished(); }

private:
    void prioritiseVisible();

    std::filesystem::path folder_;
    MessageBoxSink messages_;
    std::vector<ListedPicture> pictures_;
    std::string selectedName_ = kNoFile;
    std::int32_t selectedIndex_ = 0;
    BrowserGeometry geometry_;
    ThumbnailMaker maker_;
};

}  // namespace editor
