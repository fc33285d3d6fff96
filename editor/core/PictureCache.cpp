/*
 * Keeps decoded pictures by path string, with the file size and write time they were decoded from,
 * and lends them to a Surface slot by swapping Slot objects. borrow swaps the cached pixels into
 * the slot and parks the slot's old content in the entry; giveBack swaps them back. lending_ and
 * lent_ allow one loan at a time, and load is a borrow followed at once by giveBack. prefetch
 * decodes missing pictures on two threads and keeps them. bytes_ counts cached pixels, and
 * dropping every entry is the only way room is made.
 */
#include "editor/core/PictureCache.h"

#include <atomic>
#include <set>
#include <thread>
#include <utility>

namespace editor {

namespace fs = std::filesystem;

bool PictureCache::load(surface::Surface& pictures, int slot, const fs::path& path) {
    if (!borrow(pictures, slot, path)) {
        return false;
    }
    // The lent picture is taken before giveBack swaps the cached pixels back into the entry and
    // the old content into the slot. Assigning it afterwards leaves the picture in the slot with
    // nothing on loan.
    surface::Slot picture = pictures.slot(slot);
    giveBack(pictures, slot);
    pictures.slot(slot) = std::move(picture);
    return true;
}

bool PictureCache::borrow(surface::Surface& pictures, int slot, const fs::path& path) {
    // A second borrow before giveBack fails, since the first loan's entry holds that slot's
    // earlier content.
    if (!pictures.validSlot(slot) || lending_) {
        return false;
    }
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t fileSize = fs::file_size(path, sizeError);
    const fs::file_time_type modified = fs::last_write_time(path, timeError);
    const std::string key = path.string();
    const bool known = !sizeError && !timeError;
    if (known && holds(key, fileSize, modified)) {
        // On a hit the slot and the entry trade contents: the slot gets the pixels, and the entry
        // holds the slot's old content until giveBack.
        std::swap(pictures.slot(slot), entries_.find(key)->second.picture);
        lent_ = key;
        lending_ = true;
        return true;
    }
    // An entry of a file that changed is dropped and its bytes uncounted before the file is loaded
    // again.
    if (const auto found = entries_.find(key); found != entries_.end()) {
        bytes_ -= found->second.picture.bits.size();
        entries_.erase(found);
    }
    // The slot's old content comes back with giveBack, as on a hit, and stays when the file
    // cannot be read.
    surface::Slot previous = std::exchange(pictures.slot(slot), surface::Slot{});
    if (!pictures.Load(slot, path.empty() ? "" : key.c_str())) {
        pictures.slot(slot) = std::move(previous);
        return false;
    }
    const std::size_t size = pictures.slot(slot).bits.size();
    if (!known || size > kMaxBytes) {
        return true;  // shown once, never kept; giveBack leaves it in the slot
    }
    // Room is made by dropping every entry, not the oldest. Example: with 250 MiB cached, a 10 MiB
    // picture empties the cache and leaves bytes_ at 10 MiB.
    if (bytes_ + size > kMaxBytes) {
        clear();
    }
    bytes_ += size;
    // bytes_ counts the new picture even though the entry holds the slot's previous content until
    // giveBack swaps them.
    entries_[key] = Entry{fileSize, modified, std::move(previous)};
    lent_ = key;
    lending_ = true;
    return true;
}

void PictureCache::prefetch(const std::vector<fs::path>& paths) {
    struct Job {
        std::string key;
        std::uintmax_t fileSize = 0;
        fs::file_time_type modified;
        surface::Slot picture;
    };
    // No prefetch during a loan: clearing or replacing entries could drop the entry that holds the
    // borrowed slot's old content.
    if (lending_) {
        return;
    }
    std::vector<Job> jobs;
    std::set<std::string> listed;
    for (const fs::path& path : paths) {
        std::error_code sizeError;
        std::error_code timeError;
        const std::uintmax_t fileSize = fs::file_size(path, sizeError);
        const fs::file_time_type modified = fs::last_write_time(path, timeError);
        std::string key = path.string();
        // A file whose size or time cannot be read, one already cached as it is, or one listed
        // twice makes no job.
        if (sizeError || timeError || holds(key, fileSize, modified) || !listed.insert(key).second)
            continue;
        jobs.push_back({std::move(key), fileSize, modified, {}});
    }
    if (jobs.size() < 2) {
        return;  // one picture gains nothing from a second thread
    }
    // The decoded pictures are held until both threads are done, so they stop taking files
    // once the cache's worth has been decoded; the rest is read when it is used.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> decodedBytes{0};
    const auto decode = [&jobs, &next, &decodedBytes] {
        surface::Surface decoder;
        // Each thread decodes into its own one-slot Surface with no window.
        decoder.Init(nullptr, 1);
        // next++ is atomic, so each job goes to one thread only. The byte limit is checked before
        // each decode, so the total can pass kMaxBytes by the pictures in flight.
        for (std::size_t i = next++; i < jobs.size() && decodedBytes < kMaxBytes; i = next++) {
            if (decoder.Load(0, jobs[i].key.c_str())) {
                decodedBytes += decoder.slot(0).bits.size();
                jobs[i].picture = std::move(decoder.slot(0));
            }
            decoder.slot(0) = surface::Slot{};
        }
    };
    std::thread helper(decode);
    decode();
    // join makes each thread's writes to its jobs visible before they are kept.
    helper.join();
    // This page's pictures take the place of older ones rather than each other's.
    if (bytes_ + decodedBytes > kMaxBytes) clear();
    for (Job& job : jobs) {
        // This check stops keep from clearing out pictures this loop has just kept.
        if (!job.picture.empty() && bytes_ + job.picture.bits.size() <= kMaxBytes)
            keep(job.key, job.fileSize, job.modified, std::move(job.picture));
    }
}

bool PictureCache::holds(const std::string& key, std::uintmax_t fileSize,
                         fs::file_time_type modified) const {
    const auto found = entries_.find(key);
    // Both the size and the write time must equal those the entry was decoded from.
    return found != entries_.end() && found->second.fileSize == fileSize &&
           found->second.modified == modified;
}

void PictureCache::keep(const std::string& key, std::uintmax_t fileSize,
                        fs::file_time_type modified, surface::Slot picture) {
    const std::size_t size = picture.bits.size();
    if (size > kMaxBytes) {
        return;
    }
    if (const auto found = entries_.find(key); found != entries_.end()) {
        bytes_ -= found->second.picture.bits.size();
        entries_.erase(found);
    }
    if (bytes_ + size > kMaxBytes) {
        clear();
    }
    bytes_ += size;
    entries_[key] = Entry{fileSize, modified, std::move(picture)};
}

void PictureCache::giveBack(surface::Surface& pictures, int slot) {
    if (!lending_) {
        return;
    }
    lending_ = false;
    const auto found = entries_.find(lent_);
    if (found != entries_.end() && pictures.validSlot(slot)) {
        std::swap(pictures.slot(slot), found->second.picture);
    }
}

void PictureCache::clear() {
    entries_.clear();
    bytes_ = 0;
    // Clearing also ends any loan, so a later giveBack does nothing and the slot keeps the lent
    // pixels.
    lending_ = false;
}

}  // namespace editor
