/*
 * Makes downscaled previews of picture files on worker threads. ReadThumbnail loads one file into
 * a private Surface, and MakeThumbnail averages a 3 x 3 grid of samples per thumbnail pixel, with
 * positions chosen by SamplePositions. ThumbnailMaker keeps a list of files and per-file states
 * under one mutex. Idle workers pick the next pending file from the priority index on, decode it
 * without the lock, and store the result only if start() has not replaced the list meanwhile, as
 * judged by the generation counter. Each finished file triggers the notify callback, then lowers
 * the remaining count that finished() and waitUntilFinished() watch.
 */
#include "editor/core/Thumbnails.h"

#include <algorithm>
#include <utility>

#include "editor/core/ProjectOperations.h"

namespace editor {

namespace {

constexpr std::int32_t kThumbnailSide = 100;

// Up to three picture positions spread evenly over the span [first, first + length) that one
// thumbnail pixel covers: their average keeps thin lines visible at a fraction of the cost
// of adding up every pixel (the decoder's time stays the larger part of a thumbnail).
constexpr std::int64_t kSamplesPerSide = 3;

// Example: a 250-pixel side to 100: thumbnail pixel 0 covers first 0, length 2, count 2, so its
// samples are 0 + 1*2/4 = 0, 0 + 3*2/4 = 1 and, repeated, 1. Each position stays below first +
// length, hence inside the picture. When enlarging, length is at least 1.
std::vector<std::int64_t> SamplePositions(std::int64_t pictureSize, std::int32_t thumbSize) {
    std::vector<std::int64_t> positions;
    positions.reserve(static_cast<std::size_t>(thumbSize * kSamplesPerSide));
    for (std::int64_t t = 0; t < thumbSize; ++t) {
        const std::int64_t first = t * pictureSize / thumbSize;
        const std::int64_t length =
            std::max<std::int64_t>(1, (t + 1) * pictureSize / thumbSize - first);
        const std::int64_t count = std::min(kSamplesPerSide, length);
        for (std::int64_t k = 0; k < kSamplesPerSide; ++k) {
            // Fewer distinct positions than samples repeat the last ones; the weights stay even.
            const std::int64_t sample = std::min(k, count - 1);
            positions.push_back(first + (2 * sample + 1) * length / (2 * count));
        }
    }
    return positions;
}

}  // namespace

// Example: 640 x 480 gives 100 x 75 (480 * 100 / 640). 1000 x 5 gives 100 x 1, since the truncated
// 0 is raised to 1.
ThumbnailSize ThumbnailSizeFor(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return {};
    if (width >= height) {
        const auto h = static_cast<std::int32_t>(static_cast<double>(height) * kThumbnailSide /
                                                 static_cast<double>(width));
        return {kThumbnailSide, std::max<std::int32_t>(1, h)};
    }
    const auto w = static_cast<std::int32_t>(static_cast<double>(width) * kThumbnailSide /
                                             static_cast<double>(height));
    return {std::max<std::int32_t>(1, w), kThumbnailSide};
}

Thumbnail MakeThumbnail(const surface::Slot& slot) {
    Thumbnail thumbnail;
    const ThumbnailSize size = ThumbnailSizeFor(slot.width, slot.height);
    if (slot.empty() || size.width == 0) return thumbnail;
    const std::int64_t needed = static_cast<std::int64_t>(slot.stride) * slot.height;
    // The stride must hold 3 bytes per pixel and the bits must cover every row; otherwise the
    // thumbnail stays empty instead of reading past the buffer.
    if (slot.stride < 3 * slot.width || static_cast<std::int64_t>(slot.bits.size()) < needed) {
        return thumbnail;
    }
    thumbnail.width = size.width;
    thumbnail.height = size.height;
    thumbnail.pixels.resize(static_cast<std::size_t>(size.width) * size.height);
    const std::vector<std::int64_t> columns = SamplePositions(slot.width, size.width);
    const std::vector<std::int64_t> rows = SamplePositions(slot.height, size.height);
    constexpr std::uint32_t kCount = kSamplesPerSide * kSamplesPerSide;
    for (std::int32_t ty = 0; ty < size.height; ++ty) {
        const std::uint8_t* sampleRows[kSamplesPerSide];
        for (std::int64_t k = 0; k < kSamplesPerSide; ++k) {
            const std::int64_t y = rows[static_cast<std::size_t>(ty * kSamplesPerSide + k)];
            // The slot's rows are stored bottom-up, so picture row y sits at height - 1 - y, while
            // the thumbnail is written top-down.
            sampleRows[k] = slot.bits.data() + slot.stride * (slot.height - 1 - y);
        }
        for (std::int32_t tx = 0; tx < size.width; ++tx) {
            std::uint32_t b = 0, g = 0, r = 0;
            for (const std::uint8_t* row : sampleRows) {
                for (std::int64_t k = 0; k < kSamplesPerSide; ++k) {
                    // Each pixel of the slot is 3 bytes in the order blue, green, red.
                    const std::uint8_t* p =
                        row + 3 * columns[static_cast<std::size_t>(tx * kSamplesPerSide + k)];
                    b += p[0];
                    g += p[1];
                    r += p[2];
                }
            }
            // Rounded average of the nine samples: a sum of 1000 gives (1000 + 4) / 9 = 111.
            b = (b + kCount / 2) / kCount;
            g = (g + kCount / 2) / kCount;
            r = (r + kCount / 2) / kCount;
            thumbnail.pixels[static_cast<std::size_t>(ty) * size.width + tx] =
                0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    return thumbnail;
}

std::optional<Thumbnail> ReadThumbnail(const char* path, ThumbnailFailure& failure) {
    if (path == nullptr) {
        failure.text = "No File!!";
        failure.caption = std::string(kEditorCaption);
        return std::nullopt;
    }
    std::string text;
    std::string caption;
    surface::Surface picture;
    // Keeps only the first message the picture reader reports, together with its caption.
    picture.Init(nullptr, 1, [&](const std::string& t, const std::string& c) {
        if (text.empty()) {
            text = t;
            caption = c;
        }
    });
    const bool loaded = picture.Load(0, path);
    std::optional<Thumbnail> result;
    if (loaded && !picture.slot(0).empty()) result = MakeThumbnail(picture.slot(0));
    // Releases the full picture before returning, whether or not a thumbnail was made.
    picture.FreeAll();
    // A thumbnail of width 0 (bad stride or size) also counts as a failure.
    if (result && result->width > 0) return result;
    failure.text = text.empty() ? "Miss Load!!" : text;
    failure.caption = caption.empty() ? "error" : caption;
    return std::nullopt;
}

// Runs at least one worker even when `threads` is zero or negative; each one stays in work() until
// the destructor.
ThumbnailMaker::ThumbnailMaker(int threads, Notify notify) : notify_(std::move(notify)) {
    for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { work(); });
}

// A worker busy decoding finishes that picture first, and its notify may still run, before it sees
// stopping_ and returns.
ThumbnailMaker::~ThumbnailMaker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void ThumbnailMaker::setNotify(Notify notify) {
    const std::lock_guard lock(mutex_);
    notify_ = std::move(notify);
}

// Raising the generation makes results still being made for the old list be thrown away.
// remaining_ becomes the file count, so an empty list is finished at once; progress_ is woken for
// that case.
void ThumbnailMaker::start(std::vector<std::filesystem::path> files, std::int32_t priority) {
    {
        const std::lock_guard lock(mutex_);
        ++generation_;
        files_ = std::move(files);
        states_.assign(files_.size(), State::Pending);
        thumbnails_.assign(files_.size(), nullptr);
        failures_.clear();
        priority_ = priority;
        remaining_ = static_cast<std::int32_t>(files_.size());
    }
    wake_.notify_all();
    progress_.notify_all();
}

void ThumbnailMaker::clear() { start({}); }

// Only changes where the next pick starts; a file already being made is not interrupted.
void ThumbnailMaker::prioritise(std::int32_t index) {
    const std::lock_guard lock(mutex_);
    priority_ = index;
}

std::shared_ptr<const Thumbnail> ThumbnailMaker::thumbnail(std::int32_t index) const {
    const std::lock_guard lock(mutex_);
    if (index < 0 || index >= static_cast<std::int32_t>(thumbnails_.size())) return nullptr;
    return thumbnails_[static_cast<std::size_t>(index)];
}

std::vector<ThumbnailFailure> ThumbnailMaker::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

bool ThumbnailMaker::finished() const {
    const std::lock_guard lock(mutex_);
    return remaining_ == 0;
}

void ThumbnailMaker::waitUntilFinished() const {
    std::unique_lock lock(mutex_);
    progress_.wait(lock, [this] { return remaining_ == 0; });
}

// Called with the mutex held. Scans from the clamped priority to the end, then wraps around: with
// 5 files and priority 3 the order is 3, 4, 0, 1, 2. A priority past the end starts at 0.
std::int32_t ThumbnailMaker::nextPending() const {
    const auto count = static_cast<std::int32_t>(states_.size());
    const std::int32_t from = std::clamp<std::int32_t>(priority_, 0, count);
    for (std::int32_t i = from; i < count; ++i) {
        if (states_[static_cast<std::size_t>(i)] == State::Pending) return i;
    }
    for (std::int32_t i = 0; i < from; ++i) {
        if (states_[static_cast<std::size_t>(i)] == State::Pending) return i;
    }
    return -1;
}

void ThumbnailMaker::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        std::int32_t index = -1;
        // The predicate stores the picked index as it tests it.
        wake_.wait(lock, [&] { return stopping_ || (index = nextPending()) >= 0; });
        if (stopping_) return;
        states_[static_cast<std::size_t>(index)] = State::Working;
        const std::uint64_t generation = generation_;
        const std::string path = files_[static_cast<std::size_t>(index)].string();
        // Decoding runs without the lock, so other workers and callers are not held up.
        lock.unlock();

        ThumbnailFailure failure;
        failure.index = index;
        std::optional<Thumbnail> made = ReadThumbnail(path.c_str(), failure);
        std::shared_ptr<const Thumbnail> shared;
        if (made) shared = std::make_shared<const Thumbnail>(std::move(*made));

        lock.lock();
        // The list was replaced during decoding; states_ may have a new size, so nothing is
        // written.
        if (generation != generation_) continue;
        states_[static_cast<std::size_t>(index)] = State::Done;
        if (shared) {
            thumbnails_[static_cast<std::size_t>(index)] = std::move(shared);
        } else {
            failures_.push_back(std::move(failure));
        }
        // The result is visible before the notification, and waitUntilFinished() returns
        // only after the last notification.
        const Notify notify = notify_;
        // The callback runs unlocked, so it may call thumbnail() or takeFailures() without
        // deadlocking.
        lock.unlock();
        if (notify) notify();
        lock.lock();
        // start() may have run during the callback and reset remaining_, which must then not be
        // lowered.
        if (generation != generation_) continue;
        --remaining_;
        if (remaining_ == 0) progress_.notify_all();
    }
}

}  // namespace editor
