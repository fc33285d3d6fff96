#include "editor/core/PictureCache.h"

#include <utility>

namespace editor {

namespace fs = std::filesystem;

bool PictureCache::load(surface::Surface& pictures, int slot, const fs::path& path) {
    if (!borrow(pictures, slot, path)) {
        return false;
    }
    surface::Slot picture = pictures.slot(slot);
    giveBack(pictures, slot);
    pictures.slot(slot) = std::move(picture);
    return true;
}

bool PictureCache::borrow(surface::Surface& pictures, int slot, const fs::path& path) {
    if (!pictures.validSlot(slot) || lending_) {
        return false;
    }
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t fileSize = fs::file_size(path, sizeError);
    const fs::file_time_type modified = fs::last_write_time(path, timeError);
    const std::string key = path.string();
    const bool known = !sizeError && !timeError;
    const auto found = entries_.find(key);
    if (known && found != entries_.end() && found->second.fileSize == fileSize &&
        found->second.modified == modified) {
        std::swap(pictures.slot(slot), found->second.picture);
        lent_ = key;
        lending_ = true;
        return true;
    }
    if (found != entries_.end()) {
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
    if (bytes_ + size > kMaxBytes) {
        clear();
    }
    bytes_ += size;
    entries_[key] = Entry{fileSize, modified, std::move(previous)};
    lent_ = key;
    lending_ = true;
    return true;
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
    lending_ = false;
}

}  // namespace editor
