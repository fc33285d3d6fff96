/*
 * Drives the image browser over a listed picture folder. rescan lists the pictures, picks the
 * first usable name and hands the paths to the thumbnail maker in list order, so a cell's index is
 * both the picture's and the thumbnail's. resize and scroll move the grid, then tell the maker
 * which index is now first on screen. click turns a point into a file and either selects it or
 * shows its refusal. paint composes white, the selection highlight and ready thumbnails into a
 * caller's buffer. Worker failures are kept until showNewFailures shows them on the caller's
 * thread.
 */
#include "editor/core/ImageBrowser.h"

#include <algorithm>
#include <system_error>

namespace editor {

namespace {

// Clips the rectangle to the buffer; pixelsPerRow is the row stride, which may exceed width. A
// rectangle wholly outside fills nothing, and when right lies left of left the fill range is empty
// rather than reversed.
void FillRect(std::uint32_t* pixels, std::int32_t width, std::int32_t height,
              std::int32_t pixelsPerRow, const CellRect& rect, std::uint32_t colour) {
    const std::int32_t left = std::max<std::int32_t>(0, rect.left);
    const std::int32_t right = std::min(width, rect.right);
    const std::int32_t top = std::max<std::int32_t>(0, rect.top);
    const std::int32_t bottom = std::min(height, rect.bottom);
    for (std::int32_t y = top; y < bottom; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pixelsPerRow;
        std::fill(row + std::max(left, 0), row + std::max(left, right), colour);
    }
}

}  // namespace

ImageBrowser::ImageBrowser(std::filesystem::path folder, MessageBoxSink messages, int threads)
    : folder_(std::move(folder)), messages_(std::move(messages)), maker_(threads) {}

void ImageBrowser::setThumbnailNotify(ThumbnailMaker::Notify notify) {
    maker_.setNotify(std::move(notify));
}

void ImageBrowser::rescan() {
    // The old thumbnails go first because their indices belong to the old list.
    maker_.clear();
    pictures_.clear();
    // Absolute paths, so that thumbnails still being made do not depend on the current
    // folder, which changes when a project is opened.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(folder_, error);
    // When no absolute path can be formed, the folder is scanned as given.
    if (error) folder = folder_;
    pictures_ = ScanPictureFolder(folder);
    selectedName_ = kNoFile;
    for (const ListedPicture& picture : pictures_) {
        if (picture.usable) {
            selectedName_ = picture.cp932;
            break;
        }
    }
    // The geometry learns the count before start, which reads the first visible index from it.
    geometry_.setFileCount(fileCount());
    std::vector<std::filesystem::path> files;
    files.reserve(pictures_.size());
    for (const ListedPicture& picture : pictures_) files.push_back(picture.path);
    maker_.start(std::move(files), geometry_.firstRow() * geometry_.columns());
}

void ImageBrowser::showNewFailures() {
    for (const ThumbnailFailure& failure : maker_.takeFailures()) {
        // Without a sink, failures are still taken and so dropped.
        if (messages_) messages_(failure.text, failure.caption);
    }
}

std::int32_t ImageBrowser::click(std::int32_t px, std::int32_t py) {
    const std::int32_t index = geometry_.hitTest(px, py);
    if (index < 0) return index;
    const ListedPicture& hit = picture(index);
    // An unusable file keeps the current name and index, yet its index is still returned.
    if (!hit.usable) {
        if (messages_) messages_(hit.refusal, std::string(kEditorCaption));
        return index;
    }
    selectedName_ = hit.cp932;
    selectedIndex_ = index;
    return index;
}

void ImageBrowser::resize(std::int32_t clientWidth, std::int32_t clientHeight) {
    geometry_.resize(clientWidth, clientHeight);
    prioritiseVisible();
}

bool ImageBrowser::scroll(std::int32_t code, std::int32_t thumbPosition) {
    const bool changed = geometry_.scroll(code, thumbPosition);
    if (changed) prioritiseVisible();
    return changed;
}

void ImageBrowser::prioritiseVisible() {
    // The first visible index is row times columns: first row 3 with 4 columns starts the maker at
    // 12.
    maker_.prioritise(geometry_.firstRow() * geometry_.columns());
}

void ImageBrowser::paint(std::uint32_t* pixels, std::int32_t width, std::int32_t height,
                         std::int32_t pixelsPerRow) const {
    // A null buffer, an empty size or a stride shorter than the width paints nothing.
    if (pixels == nullptr || width <= 0 || height <= 0 || pixelsPerRow < width) return;
    FillRect(pixels, width, height, pixelsPerRow, {0, 0, width, height}, kWhite);
    for (const BrowserCell& cell : geometry_.visibleCells()) {
        if (cell.index == selectedIndex_) {
            FillRect(pixels, width, height, pixelsPerRow, cell.highlight, kHighlight);
        }
        // Whitening the thumbnail area after the highlight leaves the highlight only where it lies
        // outside that area; a cell with no ready thumbnail stays white.
        FillRect(pixels, width, height, pixelsPerRow, cell.thumbnail, kWhite);
        const std::shared_ptr<const Thumbnail> thumb = maker_.thumbnail(cell.index);
        if (!thumb) continue;
        for (std::int32_t y = 0; y < thumb->height; ++y) {
            const std::int32_t dy = cell.thumbnail.top + y;
            if (dy < 0 || dy >= height) continue;
            const std::int32_t left = std::max<std::int32_t>(0, cell.thumbnail.left);
            const std::int32_t right = std::min(width, cell.thumbnail.left + thumb->width);
            if (left >= right) continue;
            // Starts past any pixels cut off at the left edge: with the thumbnail at left -5,
            // copying starts 5 pixels into the row and lands at column 0.
            const std::uint32_t* from = thumb->pixels.data() +
                                        static_cast<std::ptrdiff_t>(y) * thumb->width +
                                        (left - cell.thumbnail.left);
            std::copy(from, from + (right - left),
                      pixels + static_cast<std::ptrdiff_t>(dy) * pixelsPerRow + left);
        }
    }
}

}  // namespace editor
