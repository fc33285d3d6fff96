#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "surface/Surface.h"

namespace editor {

// A thumbnail: the picture scaled to fit 100 x 100 with its proportions, as top-down rows of
// 0xFFRRGGBB pixels (the layout of a 32-bit RGB image). The rest of the 100 x 100 cell is
// white.
struct Thumbnail {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

struct ThumbnailSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const ThumbnailSize&) const = default;
};

// The size of a picture's thumbnail: 100 on its longer side, the other side proportional
// (truncated), at least 1 so that a thin picture still shows. Empty for an empty picture.
ThumbnailSize ThumbnailSizeFor(std::int32_t width, std::int32_t height);

// Scales a filled slot down (or up) to its thumbnail, each pixel the average of up to
// 3 x 3 picture pixels spread over the area it covers.
Thumbnail MakeThumbnail(const surface::Slot& slot);

// A picture that could not be read: its index in the list and the message, once.
struct ThumbnailFailure {
    std::int32_t index = 0;
    std::string text;
    std::string caption;
};

// Reads a picture through a private one-slot Surface and makes its thumbnail; the full
// picture is gone when this returns. On failure `failure` receives the picture reader's
// first message ("No File!!" for a null path, with the editor's caption; "Miss Load!!"
// when the decoder rejected the data without a message of its own).
std::optional<Thumbnail> ReadThumbnail(const char* path, ThumbnailFailure& failure);

// Makes the thumbnails of a list of pictures on worker threads, never on the caller's.
// Every call is thread-safe. A new start() drops the old list: work for it still running
// is thrown away when it ends, and nothing of it is reported.
class ThumbnailMaker {
public:
    // Called on a worker thread each time a thumbnail is ready or a picture failed.
    using Notify = std::function<void()>;

    explicit ThumbnailMaker(int threads = 2, Notify notify = {});
    ~ThumbnailMaker();
    ThumbnailMaker(const ThumbnailMaker&) = delete;
    ThumbnailMaker& operator=(const ThumbnailMaker&) = delete;

    void setNotify(Notify notify);
    // Starts making the thumbnails of these files, in order from `priority` on (the first
    // shown) and then the ones before it.
    void start(std::vector<std::filesystem::path> files, std::int32_t priority = 0);
    // Drops the list and the thumbnails made so far.
    void clear();
    // The files from this index on are made first (the rows scrolled into view).
    void prioritise(std::int32_t index);

    // The thumbnail of a file, or null while it is not ready (or when it failed).
    std::shared_ptr<const Thumbnail> thumbnail(std::int32_t index) const;
    // The failures not yet taken; each is given out once.
    std::vector<ThumbnailFailure> takeFailures();
    // Whether every file of the list has been made or has failed.
    bool finished() const;
    // Blocks until finished() (for tests and measurements).
    void waitUntilFinished() const;

private:
    enum class State : std::uint8_t { Pending, Working, Done };

    void work();
    std::int32_t nextPending() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable progress_;
    Notify notify_;
    std::uint64_t generation_ = 0;
    std::vector<std::filesystem::path> files_;
    std::vector<State> states_;
    std::vector<std::shared_ptr<const Thumbnail>> thumbnails_;
    std::vector<ThumbnailFailure> failures_;
    std::int32_t priority_ = 0;
    std::int32_t remaining_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace editor
